// The friction-loss window's cursors: one step of the start or end cursor
// along the elastic curve with its marks on the canvas overlay, and the hold
// buttons that repeat steps while pressed.
#include <cmath>
#include <cstdint>

#include "analysis/friction_loss_window.h"
#include "platform/core/text.h"
#include "platform/draw/surface.h"
#include "platform/ui/controls.h"

namespace analysis {

namespace {

// The cursor load as its caption shows it, from its plain text read back.
QString LoadCaption(float load) {
    const float shown = platform::ParseSingle(platform::SingleNotation(load)).value_or(load);
    return platform::FormatPicture(shown, "####0.0");
}

}  // namespace

void Form12::startStep(bool up) {
    if (!ui_) return;
    auto* surface = canvas();
    if (surface) {
        surface->setLayer(platform::draw::Layer::Overlay);
        surface->clear();
    }
    const auto& conditions = shell_.record().conditions;
    cursor_.LoadCursor =
        StartCursorStep(cursor_.LoadCursor, cursor_.LoadCursorStep, up, conditions.InitialTestLoad.number(),
                        conditions.MaxTestLoad.number());
    if (const auto d = ElasticCurveLookup(shell_.state().elasticCurve, shell_.record().plan.ConfirmLoadFlags,
                                          cursor_.LoadCursor))
        cursor_.CursorDisplacement = *d;
    ui_->Label3->setText(platform::FormatPicture(cursor_.CursorDisplacement, "####0.00"));
    if (up) pumpEvents();
    if (!ui_) return;
    ui_->Label1[0]->setText(LoadCaption(cursor_.LoadCursor));
    // Another graph chosen during the events let through has the canvas to
    // itself.
    if (up) surface = surface ? canvas() : nullptr;
    if (!surface) return;
    const graphs::ElasticAxes axes = frameOn(*surface);
    if (up) pumpEvents();
    if (!ui_) return;
    if (up) surface = canvas();
    if (!surface) return;
    drawMark(*surface, axes, cursor_.LoadCursor, platform::LeadingNumber(ui_->Label3->text()),
             kStraightStartColour);
}

void Form12::endStep(bool up) {
    if (!ui_) return;
    using platform::LeadingNumber;
    if (!up && (LeadingNumber(ui_->Label1[0]->text()) == 0 || LeadingNumber(ui_->Label3->text()) == 0))
        decideStart(true);
    if (!ui_) return;
    auto* surface = canvas();
    if (surface) {
        surface->setLayer(platform::draw::Layer::Overlay);
        surface->clear();
    }
    auto& record = shell_.record();
    cursor_.LoadCursor =
        EndCursorStep(cursor_.LoadCursor, cursor_.LoadCursorStep, up,
                      record.conditions.InitialTestLoad.number(), record.conditions.MaxTestLoad.number());
    if (const auto d =
            ElasticCurveLookup(shell_.state().elasticCurve, record.plan.ConfirmLoadFlags, cursor_.LoadCursor))
        cursor_.CursorDisplacement = *d;
    ui_->Label4->setText(platform::FormatPicture(cursor_.CursorDisplacement, "####0.00"));
    pumpEvents();
    if (!ui_) return;
    ui_->Label1[1]->setText(LoadCaption(cursor_.LoadCursor));
    pumpEvents();
    if (!ui_) return;
    // Another graph chosen during the events let through has the canvas to
    // itself.
    surface = surface ? canvas() : nullptr;

    const graphs::StraightPart part = captionPart();
    // Equal displacements give no intercept: the stored one and the shown
    // friction loss stand.
    const auto intercept = WindowLoadAxisIntercept(part);
    if (intercept) record.analysis.LoadAxisIntercept = *intercept;
    const float p0 = record.analysis.LoadAxisIntercept;
    if (surface) {
        const graphs::ElasticAxes axes = frameOn(*surface);
        drawMark(*surface, axes, cursor_.LoadCursor, part.endDisplacement, kStraightEndColour);
        surface->line(axes.X(cursor_.LoadCursor), axes.Y(part.endDisplacement), axes.X(part.startLoad),
                      axes.Y(part.startDisplacement));
        graphs::DrawFrictionLossDimension(*surface, axes, part, p0, record.plan.LevelLoads[0].number());
    }
    if (intercept) ui_->Label7[0]->setText(FrictionLossLabel(p0, record.plan));
    if (record.analysis.ShowCalculatedFreeLength == 1)
        ui_->Label7[1]->setText(
            FreeLengthLabel(part, record.conditions, record.conditions.UnitSystem == 0).value_or(QString()));
}

void Form12::UpDown1_DownClick() {
    startStep(false);
}

void Form12::UpDown1_UpClick() {
    startStep(true);
}

void Form12::UpDown2_DownClick() {
    endStep(false);
}

void Form12::UpDown2_UpClick() {
    endStep(true);
}

// The hold buttons step once on their press and, held past a short delay,
// repeat at a fixed rate until the release: the start cursor fast, the end
// cursor (twice the step) slow.
void Form12::Command5_MouseDown(int index) {
    // The start buttons share AutoRepeatUp/Down with the correction window's
    // spin button, so a release there ends this hold too.
    auto& hold = shell_.state().holdRepeat;
    cursor_.LoadCursorStep = 0.1f;
    const bool up = index == 1;
    std::int16_t& flag = up ? hold.AutoRepeatUp : hold.AutoRepeatDown;
    flag = -1;
    hold_.press(
        platform::kFastHoldRate, [this, up] { startStep(up); }, [this, &flag] { return ui_ && flag != 0; });
}

void Form12::Command5_MouseUp(int) {
    cursor_.LoadCursorStep = 0.1f;
    shell_.state().holdRepeat.AutoRepeatUp = 0;
    shell_.state().holdRepeat.AutoRepeatDown = 0;
    hold_.stop();
}

void Form12::Command6_MouseDown(int index) {
    cursor_.LoadCursorStep = 0.2f;
    const bool up = index == 1;
    auto& hold = shell_.state().holdRepeat;
    std::int16_t& flag = up ? hold.EndCursorRepeatUp : hold.EndCursorRepeatDown;
    flag = -1;
    hold_.press(
        platform::kSlowHoldRate, [this, up] { endStep(up); }, [this, &flag] { return ui_ && flag != 0; });
}

void Form12::Command6_MouseUp(int) {
    cursor_.LoadCursorStep = 0.1f;
    shell_.state().holdRepeat.EndCursorRepeatUp = 0;
    shell_.state().holdRepeat.EndCursorRepeatDown = 0;
    hold_.stop();
}

}  // namespace analysis
