// The interval measurement of the control panels: it asks for the load of the
// first point, then takes every reading of the plan when it falls due and asks
// for every change of load, counting down the seconds on the panel. Due times
// are kept on the monotonic clock, so a measurement across midnight goes on.
#include "instrument/control_panel_window.h"
#include "platform/ui/controls.h"

namespace instrument {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {
constexpr int kTurnIdleMs = 20;  // a turn gives the processor away this long
}

QString ControlPanel::countdown() const {
    return ui_ ? ui_->Label12->text() : QString();
}

bool ControlPanel::askLoad(LoadPrompt prompt, int point) {
    const auto& record = shell_.record();
    const QString text =
        LoadPromptText(prompt, PointLoadOf(record.stages, point), record.plan.LoadUnitText.toQString());
    const MsgResult answer = shell_.services().messages.show(
        {text, QStringLiteral("インターバル計測"), MsgButtons::OKCancel, MsgIcon::Information});
    return answer == MsgResult::OK;
}

void ControlPanel::showCountdown() {
    if (!ui_ || nextScanMs_ == 0) return;
    const QString text = CountdownText(shell_.services().clock.monotonicMs(), nextScanMs_);
    if (!text.isEmpty()) ui_->Label12->setText(text);
}

bool ControlPanel::due() const {
    return shell_.services().clock.monotonicMs() >= nextScanMs_;
}

void ControlPanel::schedule(double fromMinutes, double toMinutes) {
    nextScanMs_ = shell_.services().clock.monotonicMs() + IntervalMs(fromMinutes, toMinutes);
    if (nextScanMs_ == 0) nextScanMs_ = 1;
}

// A scan of the measurement. A failed one is shown in the status line, which
// both panels show, until a scan succeeds; no box stops the measurement.
bool ControlPanel::intervalScan() {
    const bool wasConnected = shownConnected_;
    const bool ok = scanOnce();
    if (!ui_) return ok;
    // A line lost in this scan shows the panel not connected instead.
    if (!ok && !(wasConnected && !shownConnected_)) {
        ui_->Label4->setText(QStringLiteral("SCAN失敗 再試行します"));
    } else if (lastIntervalScanFailed_) {
        showConnection(portOpen());
    }
    lastIntervalScanFailed_ = !ok;
    return ok;
}

void ControlPanel::Command3_Click() {
    auto& idle = shell_.state().instrument.IntervalIdle;
    if (ui_) {
        ui_->Command5->setEnabled(true);
        ui_->Label12->clear();
    }
    intervalState_ = 1;
    nextScanMs_ = 0;
    idle = 1;
    shell_.services().pump.pump();
    if (!ui_) return;
    ui_->Label12->clear();
    ui_->Command5->setEnabled(true);
}

void ControlPanel::Command5_Click() {
    if (!ui_ || !ui_->Command5->isEnabled()) return;
    nextScanMs_ = 0;
    ui_->Command5->setEnabled(false);
    intervalState_ = 1;
    // Also with the monitor on, the measurement runs here at once: the
    // monitor's passes go on in this loop's event pumps, and every scan of
    // the measurement stops the monitor and starts it again.
    if (layout_ == Layout::Standard)
        runStandardInterval();
    else
        runSmallInterval();
}

void ControlPanel::runStandardInterval() {
    auto& record = shell_.record();
    auto& stages = record.stages;
    auto& idle = shell_.state().instrument.IntervalIdle;
    if (stages.CurrentPoint < 0) stages.CurrentPoint = 0;
    if (askLoad(LoadPrompt::Start, stages.CurrentPoint == 0 ? 0 : stages.CurrentPoint - 1) && ui_) {
        idle = 0;
        intervalScan();
    } else {
        Command3_Click();
    }
    while (ui_ && idle != 1 && stages.CurrentPoint < stages.PointCount) {
        if (!pumpAlive() || idle == 1) break;
        showCountdown();
        if (due()) {
            const int point = stages.CurrentPoint - 1;  // the point due
            bool read = true;
            // With no point read last the reading is taken without a load
            // comparison; row 0 is never looked before.
            const LoadPrompt change =
                point >= 1 ? ChangeBetween(PointLoadOf(stages, point - 1), PointLoadOf(stages, point))
                           : LoadPrompt::Start;
            if (change != LoadPrompt::Start) {
                if (!askLoad(change, point)) break;
                if (!ui_) break;
            } else if (intervalState_ == 1) {
                read = false;  // the first turn: read at the start already
            }
            if (read) intervalScan();
            if (!ui_) break;
            if (!NextDueAtOnce(stages, change, point)) {
                const int last = stages.CurrentPoint - 2;  // the point just read
                schedule(PointHoldOf(stages, last), PointHoldOf(stages, last + 1));
            }
            intervalState_ = 2;
        }
        if (!pumpAlive() || idle == 1) break;
        shell_.services().clock.idle(kTurnIdleMs);
    }
    Command3_Click();
}

void ControlPanel::endSmallInterval() {
    if (ui_) {
        ui_->Label12->clear();
        ui_->Command5->setEnabled(true);
    }
    shell_.state().instrument.IntervalIdle = 1;
}

void ControlPanel::runSmallInterval() {
    auto& stages = shell_.record().stages;
    auto& idle = shell_.state().instrument.IntervalIdle;
    if (!askLoad(LoadPrompt::Start, stages.CurrentPoint <= 1 ? 0 : stages.CurrentPoint - 1) || !ui_)
        return endSmallInterval();
    idle = 0;
    intervalState_ = 2;
    if (stages.CurrentPoint <= 0) stages.CurrentPoint = 1;
    while (true) {
        if (!ui_ || idle == 1 || stages.CurrentPoint >= stages.PointCount) return endSmallInterval();
        if (!pumpAlive()) return endSmallInterval();
        showCountdown();
        if (intervalState_ != 1 && due()) {
            intervalState_ = 2;
            const int point = stages.CurrentPoint - 1;  // the point due
            const LoadPrompt change =
                ChangeBetween(PointLoadOf(stages, point), PointLoadOf(stages, point + 1));
            const bool readDue = intervalScan();  // the point due, at the present load
            if (!ui_) return endSmallInterval();
            bool dueAtOnce = false;
            // The new load is asked for only once the point due has its
            // reading: after a failed one the prompt would name the present
            // load and the next point would be read at the wrong load.
            if (change != LoadPrompt::Start && readDue) {
                const int newPoint = stages.CurrentPoint - 1;  // the point read at the new load
                if (!askLoad(change, newPoint) || !ui_) return endSmallInterval();
                intervalScan();
                if (!ui_) return endSmallInterval();
                dueAtOnce = NextDueAtOnce(stages, change, newPoint);
            }
            if (!dueAtOnce) {
                const int last = stages.CurrentPoint - 2;  // the point just read
                schedule(PointElapsedOf(stages, last), PointElapsedOf(stages, last + 1));
            }
            if (!pumpAlive()) return endSmallInterval();
        }
        if (idle == 1) return endSmallInterval();
        if (!pumpAlive()) return endSmallInterval();
        shell_.services().clock.idle(kTurnIdleMs);
    }
}

}  // namespace instrument
