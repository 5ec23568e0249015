// The plan window's commands and the plan operations that other windows run
// on it: regeneration, count, diagram, current point, re-timing, deletion,
// the plan store, the finish, clear-all and the dropping of point edits.
#include <QApplication>

#include "loadplan/plan_diagram.h"
#include "loadplan/plan_edit.h"
#include "loadplan/plan_export_command.h"
#include "loadplan/plan_text.h"
#include "loadplan/plan_window.h"
#include "loadplan/point_editor_window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls.h"

namespace loadplan {

using app::WindowId;

namespace {
QColor ColorOf(std::uint32_t value) {
    return platform::ColorFromValue(value);
}
}  // namespace

// --- Operations ------------------------------------------------------------------

void Form3::RefreshSchedule() {
    if (!ui_) return;
    // With SuppressRebuild set the table stays as it is, but the count and the diagram still
    // follow. The count comes before the redraw because the total time is read from the row at
    // PointCount - 1.
    if (state_.SuppressRebuild == 0) Kakunou();
    CountPoints();
    RedrawScheduleDiagram();
}

// Regenerates the stage table from the boxes through the free function of the same name, which
// this member hides, hence the qualified call below. It neither counts the points nor draws; the
// callers do both afterwards.
void Form3::Kakunou() {
    if (!ui_) return;
    auto& record = shell_.record();
    // A plan edited point by point keeps its table: only the banner follows.
    if (record.plan.PlanEdited != 0) {
        applyBanner(BannerFor(record.plan.PlanEdited));
        return;
    }
    const GeneratorResult result = loadplan::Kakunou(boxes(), record.plan.PlanEdited, state_, record.stages);
    applyBanner(result.banner);
    // Without a rebuild only the banner changes; the speed boxes and the total label keep their
    // texts.
    if (!result.rebuilt) return;
    // Each speed box written raises its change.
    for (int s = 0; s < 2; ++s)
        if (ui_->Text16[s]->text() != result.speeds[s]) ui_->Text16[s]->setText(result.speeds[s]);
    ui_->Label6[0]->setText(result.totalLabel);
}

// Brings the stored count into line with the table, even when the controls are gone. A
// DataReadingCount of 0 stays 0; any other value is replaced by the new count.
void Form3::CountPoints() {
    auto& record = shell_.record();
    record.stages.PointCount = loadplan::CountPoints(record.stages);
    if (record.readings.DataReadingCount != 0) record.readings.DataReadingCount = record.stages.PointCount;
    if (ui_) ui_->Label6[1]->setText(QString::number(record.stages.PointCount));
}

// Holds nest through a counter: while one is alive, RedrawScheduleDiagram notes the request and
// updates the totals but does not paint.
Form3::DrawingHold::DrawingHold(Form3& form) : form_(form) {
    ++form_.drawingHeld_;
}

Form3::DrawingHold::~DrawingHold() {
    // The decrement comes first, so an inner hold just counts down. The outermost one goes on, and
    // only when a redraw was asked for meanwhile.
    if (--form_.drawingHeld_ > 0 || !form_.redrawPending_) return;
    form_.redrawPending_ = false;
    // The one redraw, on the scale the last redraw held back would have used.
    form_.shell_.record().stages.TotalTestTime = form_.pendingScale_;
    // The counter is 0 and the pending mark cleared by now, so this call really paints and then
    // sets TotalTestTime to the table's own total again.
    form_.RedrawScheduleDiagram();
}

// Paints with TotalTestTime as it stands on entry and stores the total of the last counted point
// only afterwards, so a changed total becomes the scale of the next redraw. Callers that alter the
// table must have PointCount up to date first.
void Form3::RedrawScheduleDiagram() {
    if (!ui_) return;
    auto& table = shell_.record().stages;
    applyBanner(BannerFor(shell_.record().plan.PlanEdited));
    if (drawingHeld_ > 0) {
        redrawPending_ = true;
        // Each held redraw overwrites the scale, so the last one counts. With TotalTestTime 100
        // and a last point at 80, 100 is kept here and the record goes to 80; the release puts 100
        // back, paints on it and ends at 80 again.
        pendingScale_ = table.TotalTestTime;
        const DiagramResult result = DiagramTotals(table);
        table.TotalTestTime = result.totalTestTime;
        ui_->Label6[0]->setText(result.totalLabel);
        return;
    }
    DiagramFrame frame;
    frame.margin = state_.PlanDiagramMargin;
    frame.left = state_.PlanDiagramLeft;
    frame.top = state_.PlanDiagramTop;
    frame.right = state_.PlanDiagramRight;
    frame.bottom = state_.PlanDiagramBottom;
    frame.pictureHeight = ui_->Picture1->heightTwips();
    const DiagramResult result = diagram_.draw(ui_->Picture1->imageSurface(), table, frame);
    // The copy is taken before the new total is stored below, so it holds the scale that was
    // painted.
    if (!shownTable_) shownTable_ = std::make_unique<record::LoadStageTable>();
    *shownTable_ = table;
    shownFrame_ = frame;
    table.TotalTestTime = result.totalTestTime;
    ui_->Label6[0]->setText(result.totalLabel);
}

// Repaints from the copy and frame of the last real drawing, not from the record. The returned
// totals are dropped: neither the record nor the label changes.
void Form3::redrawShownDiagram() {
    if (!ui_ || !shownTable_) return;
    diagram_.draw(ui_->Picture1->imageSurface(), *shownTable_, shownFrame_);
}

// Changes the times in the table and nothing else on screen; the caller has to count and redraw.
void Form3::RetimeSchedule() {
    const auto speeds = PlanSpeeds();
    loadplan::RetimeSchedule(shell_.record().stages, platform::LeadingNumber(speeds[0]),
                             platform::LeadingNumber(speeds[1]));
}

void Form3::SelectPreviousPoint() {
    MoveToPreviousPoint(shell_.record().stages);
    ShowCurrentPoint(MoveKind::Spin);
}

void Form3::SelectNextPoint() {
    MoveToNextPoint(shell_.record().stages);
    ShowCurrentPoint(MoveKind::Spin);
}

void Form3::Command8_Click() {
    MoveBackThree(shell_.record().stages);
    ShowCurrentPoint(MoveKind::Three);
}

void Form3::Command9_Click() {
    MoveForwardThree(shell_.record().stages);
    ShowCurrentPoint(MoveKind::Three);
}

// Common end of the moves: shows the current row in the plan window's boxes and in the editor's
// labels, then redraws so that the cross-hair follows. When no texts come back for the row, the
// old ones stay; without a kind name just the kind box keeps its text.
void Form3::ShowCurrentPoint(MoveKind move) {
    const auto& table = shell_.record().stages;
    const int row = table.CurrentPoint;
    if (ui_) {
        if (const auto texts = PointBoxesFor(table, row)) {
            ui_->Text18[0]->setText(texts->elapsed);
            ui_->Text18[1]->setText(texts->load);
            ui_->Text18[2]->setText(texts->hold);
            if (texts->kindName) ui_->Text18[3]->setText(*texts->kindName);
        }
    }
    // The point editor's labels, while it is linked and open.
    if (state_.Form5Linked == -1 && shell_.windowExists(WindowId::Form5)) {
        auto& editor = shell_.windowAs<Form5>(WindowId::Form5);
        if (const auto texts = PointLabelsFor(table, row, move)) {
            editor.setCurrentPointLabel(0, texts->elapsed);
            editor.setCurrentPointLabel(1, texts->load);
            editor.setCurrentPointLabel(2, texts->hold);
            if (texts->kindName) editor.setCurrentPointLabel(3, *texts->kindName);
        }
    }
    RedrawScheduleDiagram();
}

// Banner::Unchanged leaves text and colour alone. shownBanner_ must stay in step with the label,
// since an equal value skips the writing.
void Form3::applyBanner(Banner banner) {
    // Every change of a box asks for the banner again; it is written when it changes.
    if (!ui_ || banner == Banner::Unchanged || banner == shownBanner_) return;
    shownBanner_ = banner;
    ui_->Label10->setText(BannerText(banner));
    QPalette colors = ui_->Label10->palette();
    colors.setColor(QPalette::WindowText, ColorOf(BannerColor(banner)));
    ui_->Label10->setPalette(colors);
}

// --- The plan store and the finish ----------------------------------------------

void Form3::StorePlan() {
    // Without controls there is nothing to read, and the stored plan is kept.
    if (!ui_) return;
    auto& ui = *ui_;
    auto& plan = shell_.record().plan;
    for (int i = 0; i < record::kLevels; ++i) {
        plan.LevelLoads[i].store(ui.Text1[i]->text());
        for (int k = 0; k < record::kLevels; ++k)
            plan.LevelReadingTimes[k][i].store(ui.reading[k][i]->text());
        // Only a check value of exactly 1 is stored as 1; any other state gives 0.
        plan.ConfirmLoadFlags[i] = ui.Check1[i]->value() == 1 ? 1 : 0;
    }
    // When neither option of the pair is set, the stored mode stays; the unit option below works
    // the same way.
    if (ui.Option1[0]->value()) plan.IntervalMode = 0;
    if (ui.Option1[1]->value()) plan.IntervalMode = 1;
    for (int n = 0; n < record::kStepReadings; ++n) {
        plan.ReloadReadingTimes[n].store(ui.Text14[n]->text());
        plan.UnloadReadingTimes[n].store(ui.Text15[n]->text());
    }
    plan.LoadingSpeed.store(ui.Text16[0]->text());
    plan.UnloadingSpeed.store(ui.Text16[1]->text());
    if (ui.Option2[0]->value()) plan.PlanUnitOption = 0;
    if (ui.Option2[1]->value()) plan.PlanUnitOption = 1;
    plan.LoadUnitText.store(ui.Text17->text());
}

void Form3::Command12_Click() {
    // The first refresh may write generated speeds into the boxes, so it has to run before
    // StorePlan reads them. The automatic save comes after both, when record and table agree with
    // the boxes.
    RefreshSchedule();
    StorePlan();
    RefreshSchedule();
    shell_.AutoSaveTest();
    if (shell_.windowExists(WindowId::Form17) && shell_.window(WindowId::Form17).isVisible())
        shell_.window(WindowId::Form17).close(platform::CloseReason::Program);
    // Nothing after this touches the controls, which may be gone once the window is closed.
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
}

// --- Clear all and the point edits ---------------------------------------------

void Form3::Command11_Click() {
    const auto answer = shell_.services().messages.show(platform::MessageSpec{
        QStringLiteral("全ての設定をクリアーにしますか？"), QStringLiteral("設定クリアの確認"),
        platform::MsgButtons::YesNo, platform::MsgIcon::Information, 0});
    // The controls may have been destroyed while the question was open, so ui_ is tested again
    // before any box is used.
    if (!ui_) return;
    auto& record = shell_.record();
    if (answer == platform::MsgResult::Yes) {
        auto& table = record.stages;
        {
            // The boxes emptied here regenerate and redraw; the picture is
            // painted once, before the totals below are reset (which the
            // held redraw must not undo).
            DrawingHold hold(*this);
            for (std::size_t i = 0; i < record::kPoints; ++i) {
                table.PointLoad[i].store(u"");
                table.PointElapsedTime[i].store(u"");
                table.PointKind[i].store(u"");
                table.PointTimeStep[i].store(u"");
                table.PointHoldTime[i].store(u"");
            }
            for (int k = 0; k < record::kLevels; ++k) state_.ReadingsPerLevel[k] = 0;
            // The second option is set while the boxes are emptied and the first one afterwards,
            // so the window ends on the choice that StorePlan stores as IntervalMode 0.
            ui_->Option1[1]->setValue(true);
            for (int n = 0; n < record::kLevelReadings; ++n) {
                for (int k = 0; k < record::kLevels; ++k) ui_->reading[k][n]->setText(QString());
                ui_->Text1[n]->setText(QString());
                // Text14 and Text15 have fewer boxes than the reading rows, so the shared index
                // must be checked before they are touched.
                if (n < record::kStepReadings) {
                    ui_->Text14[n]->setText(QString());
                    ui_->Text15[n]->setText(QString());
                }
            }
            ui_->Option1[0]->setValue(true);
        }
        if (!ui_) return;
        // These resets must follow the end of the hold, whose redraw writes TotalTestTime. With
        // PointCount 0 the redraw below finds no last row, keeps the 0 and shows "0.0 分".
        table.TotalTestTime = 0;
        state_.LevelCount = 0;
        state_.ReloadReadingCount = 0;
        state_.UnloadReadingCount = 0;
        table.PointCount = 0;
        record.plan.PlanEdited = 0;
        // The banner and the total time of the cleared plan.
        RedrawScheduleDiagram();
    } else {
        RedrawScheduleDiagram();
    }
    // Set after either answer, not just after a clearing.
    ui_->Check2->setValue(1);
}

void Form3::Command13_Click() {
    // While PlanEdited is nonzero, the refresh keeps the point-by-point table, so the re-timed
    // edited plan is what gets counted and saved. Only after the save is the mark cleared, which
    // lets Kakunou rebuild the table from the boxes. Clearing it earlier would lose the edited
    // plan before the save.
    RetimeSchedule();
    RefreshSchedule();
    shell_.AutoSaveTest();
    shell_.record().plan.PlanEdited = 0;
    if (ui_) ui_->Check3->setValue(1);
    Kakunou();
    // The regenerated table is counted before it is drawn, so that the
    // count and the total time shown are those of the new plan.
    CountPoints();
    RedrawScheduleDiagram();
}

void Form3::Command4_Click() {
    auto& record = shell_.record();
    const auto speeds = PlanSpeeds();
    const DeleteOutcome outcome =
        DeletePoint(record.stages, record.plan.PlanEdited, state_, platform::LeadingNumber(speeds[0]),
                    platform::LeadingNumber(speeds[1]));
    // Any other outcome ends here, without a refresh or a move of the current point.
    if (outcome != DeleteOutcome::Deleted) return;
    RefreshSchedule();
    SelectPreviousPoint();
}

void Form3::Command5_Click() {
    auto& editor = shell_.window(WindowId::Form5);
    editor.load();
    StorePlan();
    editor.show();
    // The link must be set before the moves below, as ShowCurrentPoint fills the editor's labels
    // only when it is linked.
    state_.Form5Linked = -1;
    RefreshSchedule();
    // One step back and one forward: both pass through ShowCurrentPoint and so fill the labels of
    // the newly opened editor.
    SelectPreviousPoint();
    SelectNextPoint();
}

// --- The other buttons ----------------------------------------------------------

void Form3::Command2_Click() {
    // Each box written may ask for a redraw; the hold merges them into one at the end of the
    // method.
    DrawingHold hold(*this);
    for (int n = 0; n < record::kLevelReadings; ++n) {
        for (int k = 1; k < record::kLevels; ++k) {
            // Writing a box raises its change, so ui_ and LevelCount are looked at anew for every
            // box.
            if (!ui_) return;
            // Copies the first level's times to the other levels in use: with LevelCount 3, k = 1
            // and 2 are written; with 0 or 1, none.
            if (state_.LevelCount > k) ui_->reading[k][n]->setText(ui_->reading[0][n]->text());
        }
    }
}

void Form3::Command6_Click() {
    if (!ui_) return;
    DrawingHold hold(*this);
    ui_->Text16[0]->setText(QString());
    ui_->Text16[1]->setText(QString());
    const int levels = state_.LevelCount;
    // Guards the index into Text1: LevelCount 5 takes the load in Text1[4]. Outside the range both
    // speed boxes stay empty.
    if (levels > 0 && levels <= record::kLevels) {
        const auto speeds = DefaultSpeeds(platform::LeadingNumber(ui_->Text1[levels - 1]->text()));
        ui_->Text16[0]->setText(speeds[0]);
        ui_->Text16[1]->setText(speeds[1]);
    }
    // Set before the refresh, because the generator is handed state_ and should see the flag. The
    // refresh still runs under the hold, so the painting waits for the end of the method.
    state_.AutoSpeeds = -1;
    RefreshSchedule();
}

void Form3::Command14_Click() {
    // The save writes the plan as the boxes show it.
    StorePlan();
    // Must be in place before the save window is shown.
    shell_.state().run.OverwriteSaveFlag = -1;
    shell_.showWindow(WindowId::SaveForm);
}

void Form3::Command15_Click() {
    shell_.showWindow(WindowId::Form17);
}

void Form3::Command10_Click() {
    // Stored first, so that the record agrees with the boxes when the next window opens.
    StorePlan();
    shell_.showWindow(WindowId::Form14);
}

void Form3::Command16_Click() {
    ExportPlan(shell_);
}

void Form3::Image2_Click() {
    shell_.showWindow(WindowId::Calculator);
}

void Form3::Image3_Click() {
    Command16_Click();
}

}  // namespace loadplan
