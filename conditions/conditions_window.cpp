// The conditions window's handlers: the fill on becoming active, the store
// and the leaving buttons, the switches, the unit switch, the handling of the
// condition boxes and the preview's scale frame.
#include "conditions/conditions_window.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <utility>

#include "conditions/conditions_record.h"
#include "conditions/unit_switch.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/input_box.h"

namespace conditions {

using app::WindowId;
using platform::LeadingNumber;

// Fills the condition boxes from the record, keeps results and preview in step with edits, and
// stores the boxes when a leaving button is clicked. An edit runs Box_Change, from which
// Nobikeisan sets the result captions and the proposed scale, ScaleNos copies that scale into the
// scale boxes, and MemoriSen draws from what the controls then show. Writing to a control raises
// its handlers at once, so flags mark a waiting fill, a refused text and a unit option set by
// code. The controls can go while a wait or a message runs events, so ui_ is tested again after
// either.
Form4::Form4(app::Shell& shell)
    : platform::Window(shell.windowManager(), QStringLiteral("Form4")), shell_(shell) {}

Form4::~Form4() = default;

// With ui_ null the handlers return early and gravityUnits answers false. The kept preview goes
// too, so redrawShownPreview cannot paint the old inputs onto a canvas built later.
void Form4::onControlsDestroyed() {
    ui_.reset();
    shownPreview_.reset();
}

// Only a User close is turned down, so the close calls with CloseReason::Program in Command1_Click
// and Command3_Click still go through.
bool Form4::onQueryUnload(platform::CloseReason reason) {
    // The window has no close box: it is left through its buttons alone.
    return reason != platform::CloseReason::User;
}

// Uses ui_ without a test: callers check it first, and again after anything that may run events.
platform::InputBox* Form4::box(Box b) const {
    return ui_->boxes[IndexOf(b)];
}

bool Form4::gravityUnits() const {
    return ui_ && ui_->Option3[1]->value();
}

// Needs every control to exist already, since the pointers are used untested.
void Form4::connectControls() {
    auto& ui = *ui_;
    connect(ui.Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form4::Command3_Click);
    connect(ui.Command14, &QPushButton::clicked, this, &Form4::Command14_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Form4::Command5_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form4::Command4_Click);
    connect(ui.Combo1, &platform::ComboBox::Change, this, &Form4::Combo1_Change);
    connect(ui.Combo1, &platform::ComboBox::Click, this, &Form4::Combo1_Change);
    // Check1 has three places, but only 0 and 2 are read as switches.
    for (int i : {0, 2}) connect(ui.Check1[i], &platform::CheckBox::Click, this, &Form4::Check1_Click);
    for (auto* option : ui.Option1)
        connect(option, &platform::OptionButton::Click, this, &Form4::Option1_Click);
    for (auto* option : ui.Option3)
        connect(option, &platform::OptionButton::Click, this, &Form4::Option3_Click);
    for (int i = 0; i < kBoxCount; ++i) {
        // The lambdas below capture b by value because they outlive this turn of the loop.
        const Box b = BoxAt(i);
        auto* input = ui.boxes[i];
        connect(input, &platform::TextBox::Change, this, [this, b] { Box_Change(b); });
        connect(input, &platform::InputBox::LostFocus, this, [this, b] { Box_LostFocus(b); });
        connect(input, &platform::InputBox::EnterPressed, this, [this, b] { Box_Enter(b); });
        connect(input, &platform::InputBox::KeyUp, this,
                [this, b](int key, Qt::KeyboardModifiers) { Box_KeyUp(b, key); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(ui.Text18[i], &platform::TextBox::Change, this, [this, i] { Text18_Change(i); });
        connect(ui.Text19[i], &platform::TextBox::Change, this, [this, i] { Text19_Change(i); });
        connect(ui.Text18[i], &platform::InputBox::EnterPressed, this, [this, i] { ScaleBox_Enter(i); });
        // The Y boxes continue the numbering of the X boxes: 2 + i gives ScaleBox_Enter the
        // positions 2 and 3.
        connect(ui.Text19[i], &platform::InputBox::EnterPressed, this, [this, i] { ScaleBox_Enter(2 + i); });
        connect(ui.Text18[i], &platform::InputBox::LostFocus, this, &Form4::ScaleBox_LostFocus);
        connect(ui.Text19[i], &platform::InputBox::LostFocus, this, &Form4::ScaleBox_LostFocus);
    }
}

// ---------------------------------------------------------------------------
// The window fill and the store

void Form4::Form_Activate() {
    // The wait below pumps events, so another activation can arrive during it; filling_ turns that
    // one away instead of starting a second fill.
    if (!ui_ || filling_) return;
    ui_->Text22->setText(ui_->Combo1->text());
    // The window is painted and queued input handled before the boxes fill;
    // the leaving buttons wait for the fill.
    filling_ = true;
    platform::WaitSeconds(shell_.services().clock, 0.2, &shell_.services().pump);
    filling_ = false;
    // The kept click is taken out and cleared here, so it acts once, and it is dropped if the
    // window's controls went during the wait.
    const auto click = std::exchange(clickAfterFill_, nullptr);
    if (!ui_) return;
    fillFromRecord();
    // Run after the fill, so that the Kakunou inside the click stores the filled boxes and not the
    // empty ones.
    if (click && ui_) (this->*click)();
}

void Form4::fillFromRecord() {
    const record::TestConditions& stored = shell_.record().conditions;
    // All texts are taken from the record before any box is written, so the handlers raised during
    // the fill cannot change what is still to be filled in.
    const ConditionTexts texts = FilledTexts(stored);
    auto setDate = [&] {
        for (Box b : {Box::Text3_0, Box::Text3_1, Box::Text3_2}) box(b)->setText(texts.boxes[IndexOf(b)]);
    };
    setDate();
    // A record without any condition leaves the window in its initial state.
    // (Filling only while the head-gauge count is not 0 would let the next
    // store erase conditions that were typed or loaded without one.)
    if (!HoldsAnyCondition(stored)) return;

    // The switches first: their click handling may rewrite boxes, which are
    // filled afterwards and so show the stored texts unconverted.
    unitFromRecord_ = true;
    if (texts.unitSystem) ui_->Option3[*texts.unitSystem]->setValue(true);
    unitFromRecord_ = false;
    if (!ui_) return;
    if (texts.upperLimitType) ui_->Option1[*texts.upperLimitType]->setValue(true);
    if (texts.noLimitCurves) ui_->Check1[0]->setValue(*texts.noLimitCurves);
    if (texts.noTrTsPoints) ui_->Check1[2]->setValue(*texts.noTrTsPoints);

    // Each setText can set off a recalculation from half-filled boxes. The Nobikeisan and ScaleNos
    // calls further down settle the results once every box is written.
    for (int i = 0; i < kBoxCount; ++i) ui_->boxes[i]->setText(texts.boxes[i]);
    setDate();
    ui_->Combo1->setText(texts.testKind);
    ui_->Combo2->setText(texts.angleKind);
    Nobikeisan();
    ScaleNos();
    box(Box::Text20)->setFocus();
}

// Copies the controls as they stand, without checking them; the leaving buttons therefore ask
// buttonsBlocked before they call it.
void Form4::Kakunou() {
    if (!ui_) return;
    ConditionTexts texts;
    for (int i = 0; i < kBoxCount; ++i) texts.boxes[i] = ui_->boxes[i]->text();
    texts.testKind = ui_->Text22->text();
    texts.angleKind = ui_->Combo2->text();
    // With neither option chosen the result is empty, which StoreConditions can tell apart from 0,
    // the first option.
    auto selected = [](const std::array<platform::OptionButton*, 2>& pair) -> std::optional<int> {
        if (pair[0]->value()) return 0;
        if (pair[1]->value()) return 1;
        return std::nullopt;
    };
    texts.unitSystem = selected(ui_->Option3);
    texts.upperLimitType = selected(ui_->Option1);
    texts.noLimitCurves = ui_->Check1[0]->value();
    texts.noTrTsPoints = ui_->Check1[2]->value();
    StoreConditions(texts, shell_.record().conditions);
}

// ---------------------------------------------------------------------------
// The buttons

bool Form4::buttonsBlocked(void (Form4::*click)(), const QWidget* button) {
    if (ui_ && filling_) {
        // A later click during the wait replaces an earlier one, so only the last is carried out.
        clickAfterFill_ = click;
        return true;
    }
    if (!ui_) return true;
    if (!leaveRefused_) return false;
    // Box_LostFocus noted which widget took the focus. If it was this button, the box's own beep
    // has answered the click already. The note is cleared next, so a second click on the same
    // button does beep.
    if (refusalHeardBy_ != button) shell_.services().beeper.beep();
    refusalHeardBy_ = nullptr;
    return true;
}

void Form4::Command1_Click() {
    if (buttonsBlocked(&Form4::Command1_Click, ui_ ? ui_->Command1 : nullptr)) return;
    // Called before Kakunou, so the record's conditions are still those from before this window's
    // edits were stored.
    shell_.AutoSaveTest();
    // Must come before close: once the controls are gone, Kakunou returns without storing
    // anything.
    Kakunou();
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form1);
}

void Form4::Command3_Click() {
    if (buttonsBlocked(&Form4::Command3_Click, ui_ ? ui_->Command3 : nullptr)) return;
    shell_.AutoSaveTest();
    Kakunou();
    close(platform::CloseReason::Program);
    shell_.showWindow(WindowId::Form3);
}

// Unlike Command1_Click, this leaves the window open. The store comes first, so the record already
// holds the current texts when SaveForm is shown.
void Form4::Command14_Click() {
    if (buttonsBlocked(&Form4::Command14_Click, ui_ ? ui_->Command14 : nullptr)) return;
    Kakunou();
    shell_.state().run.OverwriteSaveFlag = -1;
    shell_.showWindow(WindowId::SaveForm);
}

void Form4::Command5_Click() {
    if (buttonsBlocked(&Form4::Command5_Click, ui_ ? ui_->Command5 : nullptr)) return;
    // Brings the record up to date before Form15 is shown. The window stays open behind it because
    // resultLabels reads the controls themselves.
    Kakunou();
    shell_.showWindow(WindowId::Form15);
}

void Form4::Command2_Click() {
    if (!ui_) return;
    ui_->Frame8->show();
    // Showing the frame does not change its place in the stacking order; raising it puts it above
    // its sibling widgets.
    ui_->Frame8->raise();
}

void Form4::Command4_Click() {
    if (ui_) ui_->Frame8->hide();
}

// ---------------------------------------------------------------------------
// Combos, switches and the unit switch

void Form4::Combo1_Change() {
    if (ui_) ui_->Text22->setText(ui_->Combo1->text());
}

void Form4::Check1_Click() {
    if (!ui_) return;
    const bool curvesOff = ui_->Check1[0]->value() == 1;
    // Label3[0], the δet result, stays visible. When the curves come back, all four labels are
    // shown first, and the redraw at the end of ScaleNos may then hide 3 and 4 again if Check1[2]
    // is set, so this loop has to precede it.
    for (int i = 1; i <= 4; ++i) ui_->Label3[i]->setVisible(!curvesOff);
    Nobikeisan();
    ScaleNos();
}

// The limit type changes the results, but the scale boxes keep their values: MemoriSen redraws
// without adopting the new proposal, where ScaleNos would overwrite a typed scale.
void Form4::Option1_Click() {
    Nobikeisan();
    MemoriSen();
}

void Form4::Option3_Click() {
    if (!ui_ || restoringUnit_) return;
    // The option has already changed when this runs, so toGravity names the unit being switched to
    // and restoreUnit(!toGravity) goes back to the previous one.
    const bool toGravity = gravityUnits();
    // The fill selects the stored unit before it overwrites every box: the
    // boxes then convert where they can, as nothing of them stays.
    if (!unitFromRecord_) {
        // A box that holds a text it refused is no value to convert.
        for (int i = 0; i < kBoxCount; ++i) {
            if (!holdsRefusedText(BoxAt(i))) continue;
            shell_.services().beeper.beep();
            restoreUnit(!toGravity);
            focusBox(BoxAt(i));
            return;
        }
        // Every box converts, or none does.
        for (const Box b : kConvertedBoxes) {
            // Nothing is written in this pass. The conversion is tried and its result dropped, so
            // a failure in a later box cannot leave earlier ones converted.
            if (ConvertedText(b, box(b)->text(), toGravity)) continue;
            restoreUnit(!toGravity);
            refuse(UnitSwitchMessage(b, toGravity));
            focusBox(b);
            return;
        }
    }
    // All five texts are saved before the first write, because a write runs Box_Change and so
    // possibly a recalculation on mixed units. The Nobikeisan call at the end replaces such
    // interim results.
    RetunKE = box(Box::Text10)->text();
    RetunT0 = box(Box::Text14)->text();
    RetunTt = box(Box::Text15)->text();
    RetunTd = box(Box::Text16)->text();
    RetunPt = box(Box::Text17)->text();
    // Each write raises the box's change handling at once.
    const auto put = [&](Box b, const QString& from) {
        if (!ui_) return;
        // During a fill no check has gone before, so a text that does not convert simply stays
        // until the fill overwrites it.
        if (const auto text = ConvertedText(b, from, toGravity)) box(b)->setText(*text);
    };
    put(Box::Text10, RetunKE);
    put(Box::Text14, RetunT0);
    put(Box::Text15, RetunTt);
    put(Box::Text16, RetunTd);
    put(Box::Text17, RetunPt);
    if (!ui_) return;
    const UnitCaptions captions = CaptionsFor(toGravity);
    ui_->Label6[9]->setText(captions.modulus);
    for (auto* factor : ui_->Label4) factor->setVisible(captions.showFactor);
    for (int index : {12, 13, 14, 15, 20, 21}) ui_->Label6[index]->setText(captions.load);
    Nobikeisan();
    ScaleNos();
}

// The flag is up only for the setValue call. That is enough because the click is handled inside
// the call, where Option3_Click sees the flag and returns.
void Form4::restoreUnit(bool gravity) {
    restoringUnit_ = true;
    ui_->Option3[gravity ? 1 : 0]->setValue(true);
    restoringUnit_ = false;
}

// Repeats the tests of Box_LostFocus without rewriting the text or moving the focus. The two must
// stay in step, or the unit switch and the leaving check would disagree about the same text.
bool Form4::holdsRefusedText(Box b) const {
    const QString text = box(b)->text();
    switch (RuleOf(b).check) {
        case Check::ProjectName:
            return ProjectNameTooLong(text);
        case Check::GaugeCount:
            return !CheckedGaugeCount(text);
        case Check::None:
            break;
    }
    const std::string_view picture = LeavingPicture(b, gravityUnits());
    // An empty picture means that the box has no format to fail, so its text counts as accepted.
    return !picture.empty() && !Reformatted(text, picture, FieldWidth(b));
}

// ---------------------------------------------------------------------------
// The condition boxes

void Form4::focusBox(Box b) {
    if (ui_) box(b)->setFocus(Qt::OtherFocusReason);
}

// Events can run while the message is up, so callers either test ui_ afterwards or continue
// through focusBox, which tests it itself.
void Form4::refuse(const QString& message) {
    auto& services = shell_.services();
    services.beeper.beep();
    platform::MessageSpec spec;
    spec.text = message;
    spec.title = RefusalTitle();
    spec.buttons = platform::MsgButtons::OK;
    spec.icon = platform::MsgIcon::Exclamation;
    services.messages.show(spec);
}

void Form4::Box_Change(Box b) {
    const BoxRule& rule = RuleOf(b);
    // Recalculating also adopts the proposed scale, so an edit in such a box overwrites a scale
    // typed into the scale boxes.
    if (rule.changeRecompute) {
        Nobikeisan();
        ScaleNos();
    }
    if (rule.changeRedraw) MemoriSen();
}

void Form4::Box_Enter(Box b) {
    if (!ui_) return;
    // Checked before the focus moves, so a name that is too long gets the message for the Enter
    // key. The other checks wait for Box_LostFocus, which the move below sets off.
    if (RuleOf(b).check == Check::ProjectName && ProjectNameTooLong(box(b)->text())) {
        refuse(ProjectNameMessage(true));
        focusBox(b);
        return;
    }
    focusBox(NextBox(b));
}

// The arrow keys check nothing themselves; moving the focus raises Box_LostFocus, which may refuse
// the text and bring the focus back.
void Form4::Box_KeyUp(Box b, int key) {
    if (key == Qt::Key_Up)
        focusBox(PreviousBox(b));
    else if (key == Qt::Key_Down)
        focusBox(NextBox(b));
}

void Form4::Box_LostFocus(Box b) {
    if (!ui_) return;
    // Each leaving starts afresh: the flag is set again only if this box refuses its text, so
    // buttonsBlocked goes by the latest check.
    leaveRefused_ = false;
    // Has to be read before a refusal calls focusBox, after which the focus widget would no longer
    // be the one clicked.
    refusalHeardBy_ = QApplication::focusWidget();  // where the focus goes
    platform::InputBox* input = box(b);
    const BoxRule& rule = RuleOf(b);
    if (rule.check == Check::ProjectName) {
        if (ProjectNameTooLong(input->text())) {
            refuse(ProjectNameMessage(false));
            leaveRefused_ = true;
            focusBox(b);
        }
        return;
    }
    if (rule.check == Check::GaugeCount) {
        const auto count = CheckedGaugeCount(input->text());
        if (!count) {
            refuse(GaugeCountMessage(b));
            if (!ui_) return;
            // A refused gauge count is removed, whereas a refused project name or number stays in
            // its box to be corrected.
            input->clear();
            leaveRefused_ = true;
            focusBox(b);
            return;
        }
        input->setText(*count);
        return;
    }
    const std::string_view picture = LeavingPicture(b, gravityUnits());
    // Boxes without a picture end here, so the leave flags of their rule are not consulted.
    if (picture.empty()) return;
    // A number its field cannot hold is refused: the box keeps the text,
    // with a beep, and keeps the focus until it is mended.
    const auto text = Reformatted(input->text(), picture, FieldWidth(b));
    if (!text) {
        shell_.services().beeper.beep();
        leaveRefused_ = true;
        focusBox(b);
        return;
    }
    input->setText(*text);
    // Runs before ScaleNos, which copies the proposed scale that this call has just written to
    // Label14 and Label15.
    if (rule.leaveRecompute) Nobikeisan();
    if (rule.leaveRedraw) MemoriSen();
    if (rule.leaveAdoptScale) ScaleNos();
}

// ---------------------------------------------------------------------------
// The preview's scale frame

void Form4::Text18_Change(int index) {
    if (!ui_) return;
    // The label follows the typed value, so a later ScaleNos copies that value back unless
    // Nobikeisan has put a new proposal there in between.
    ui_->Label14[index]->setText(ui_->Text18[index]->text());
    MemoriSen();
}

void Form4::Text19_Change(int index) {
    if (!ui_) return;
    ui_->Label15[index]->setText(ui_->Text19[index]->text());
    MemoriSen();
}

void Form4::ScaleBox_Enter(int position) {
    if (!ui_) return;
    switch (position) {
        case 0:
            ui_->Text18[1]->setFocus(Qt::OtherFocusReason);
            break;
        case 1:
            ui_->Text19[0]->setFocus(Qt::OtherFocusReason);
            break;
        case 2:
            ui_->Text19[1]->setFocus(Qt::OtherFocusReason);
            break;
        // Position 3, the Y interval, leads on to the condition box Text1_0.
        default:
            focusBox(Box::Text1_0);
            break;
    }
}

void Form4::ScaleBox_LostFocus() {
    leaveRefused_ = false;
    MemoriSen();
}

// ---------------------------------------------------------------------------
// Theoretical values and the preview

void Form4::Nobikeisan() {
    if (!ui_) return;
    auto number = [this](Box b) { return LeadingNumber(box(b)->text()); };
    ElongationInputs in;
    in.initialLoad = number(Box::Text14);
    in.maxLoad = number(Box::Text15);
    in.freeLength = number(Box::Text5);
    in.bondLength = number(Box::Text6);
    in.bodyLength = number(Box::Text23);
    in.jackLength = number(Box::Text8);
    in.modulus = number(Box::Text10);
    in.tendonArea = number(Box::Text11);
    in.tendonCount = number(Box::Text12);
    in.siUnits = ui_->Option3[0]->value();
    in.factorRule = ui_->Option1[0]->value();
    // The qualified name is needed: inside the class, a plain Nobikeisan would find this member
    // and not the free function. The record's theoretical values are handed over here, so they
    // follow the boxes without waiting for Kakunou.
    const auto result = conditions::Nobikeisan(in, shell_.record().theoretical);
    // Without a result, the previous captions and proposed scale stay on show.
    if (!result) return;
    for (int i = 0; i < 5; ++i) ui_->Label3[i]->setText(result->captions[i]);
    // This is only a proposal. MemoriSen reads Text18 and Text19, so the drawing takes it up once
    // ScaleNos has copied it over.
    ui_->Label14[0]->setText(result->scale.xMax);
    ui_->Label14[1]->setText(result->scale.xInterval);
    ui_->Label15[0]->setText(result->scale.yMax);
    ui_->Label15[1]->setText(result->scale.yInterval);
}

void Form4::MemoriSen() {
    if (!ui_) return;
    PreviewInputs in;
    in.xMax = ui_->Text18[0]->text();
    in.xInterval = ui_->Text18[1]->text();
    in.yMax = ui_->Text19[0]->text();
    in.yInterval = ui_->Text19[1]->text();
    in.initialLoad = box(Box::Text14)->text();
    in.maxLoad = box(Box::Text15)->text();
    // Results are read back from the captions, so the drawing agrees with the displayed figures
    // and changes only after Nobikeisan has set them.
    for (int i = 0; i < 5; ++i) in.results[i] = ui_->Label3[i]->text();
    in.loadTS = shell_.record().theoretical.LoadTS;
    in.noLimitCurves = ui_->Check1[0]->value() == 1;
    in.noTrTsPoints = ui_->Check1[2]->value() == 1;
    in.width = ui_->Picture1->widthTwips();
    in.height = ui_->Picture1->heightTwips();
    const auto showTrTs = DrawPreview(ui_->Picture1->surface(), in, previewScale_);
    shownPreview_ = in;
    // An empty answer means that the limit curves are off. Check1_Click governs the labels in that
    // case, so their visibility is left alone.
    if (showTrTs) {
        ui_->Label3[3]->setVisible(*showTrTs);
        ui_->Label3[4]->setVisible(*showTrTs);
    }
}

// Draws from the kept inputs instead of the controls, so the picture is repeated as it was last
// shown.
void Form4::redrawShownPreview() {
    if (ui_ && shownPreview_) DrawPreview(ui_->Picture1->surface(), *shownPreview_, previewScale_);
}

void Form4::ScaleNos() {
    if (!ui_) return;
    for (int i = 0; i < 2; ++i) {
        // Each write raises Text18_Change or Text19_Change, which redraws with a scale that may be
        // only partly replaced. The MemoriSen call after the loop draws with all four values in
        // place.
        ui_->Text18[i]->setText(ui_->Label14[i]->text());
        ui_->Text19[i]->setText(ui_->Label15[i]->text());
    }
    MemoriSen();
}

ConditionsResultLabels Form4::resultLabels() const {
    ConditionsResultLabels labels;
    // Without controls the caller receives default-constructed labels.
    if (!ui_) return labels;
    for (int i = 0; i < 5; ++i) labels.results[i] = ui_->Label3[i]->text();
    labels.displacementUnit = ui_->Label5[0]->text();
    labels.diameterUnit = ui_->Label6[3]->text();
    labels.lengthUnit = ui_->Label6[4]->text();
    labels.angleUnit = ui_->Label6[8]->text();
    labels.countUnit = ui_->Label6[11]->text();
    labels.loadUnit = ui_->Label6[12]->text();
    labels.resultLoadUnit = ui_->Label6[20]->text();
    labels.noLimitCurves = ui_->Check1[0]->value() == 1;
    labels.noTrTsPoints = ui_->Check1[2]->value() == 1;
    labels.factorRule = ui_->Option1[0]->value();
    labels.siUnits = ui_->Option3[0]->value();
    return labels;
}

}  // namespace conditions
