// The live monitors of the control panels: CH.0 shown continuously, a second
// channel beside it with its peak hold. One run at a time is driven by a
// timer, one pass per tick: a query, its reply as it arrives, the display.
// Starting the monitor while a run is under way restarts that run from its
// first query instead of nesting a second one.
#include <QPlainTextEdit>

#include "instrument/control_panel_window.h"
#include "instrument/monitor_protocol.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_box.h"

namespace instrument {

void ControlPanel::Option1_Click() {
    if (!ui_ || !ui_->Option1->value()) return;
    colour(0, true);
    if (ui_->Option3->value()) colour(1, true);
    startMonitorRun();
}

void ControlPanel::startMonitorRun() {
    scanInProgress_ = false;
    sendNext_ = true;
    awaiting_ = false;
    monitorState_ = -1;
    monitorRunning_ = true;
    if (!port_ || !port_->discardInput()) return monitorFailed();
    monitorActive_ = true;
    if (monitorTimer_ && !monitorTimer_->isEnabled()) monitorTimer_->setEnabled(true);
}

void ControlPanel::Option2_Click() {
    if (!ui_ || !ui_->Option2->value()) return;
    if (!ui_->Option4->value()) ui_->Option4->setValue(true);
    monitorRunning_ = false;
    lamps(false, false);
    shell_.services().pump.pump();
}

void ControlPanel::endMonitorRun() {
    monitorActive_ = false;
    awaiting_ = false;
    if (monitorTimer_) monitorTimer_->setEnabled(false);
    colour(0, false);
    colour(1, false);
    lamps(false, false);
}

void ControlPanel::monitorFailed() {
    monitorRunning_ = false;
    if (ui_ && ui_->Option1->value()) ui_->Option2->setValue(true);
    endMonitorRun();
    checkLine();
}

void ControlPanel::showFirst(const QString& valueText, bool withFactor) {
    const auto places = decimals(0);
    if (!ui_ || !places) return;
    const auto shown = ScaledValue(valueText, ui_->Text3[0]->text(), *places,
                                   withFactor ? int(session_->link.InstrumentModel) : int(TC31K));
    if (!shown) return;
    ui_->Label1[0]->setText(*shown);
    lamps(true, false);
}

void ControlPanel::UpdateSecondMonitor(const QString& valueText, bool withFactor) {
    const auto places = decimals(secondChannel_);
    if (!ui_ || !places) return;
    const auto shown = ScaledValue(valueText, ui_->Text3[std::size_t(secondChannel_)]->text(), *places,
                                   withFactor ? int(session_->link.InstrumentModel) : int(TC31K));
    if (!shown) return;
    ui_->Label5->setText(HeldPeak(ui_->Label5->text(), *shown, ui_->Option5[0]->value()));
    ui_->Label1[1]->setText(*shown);
    lamps(false, true);
}

void ControlPanel::monitorPass() {
    if (!ui_ || !port_ || !monitorActive_) return endMonitorRun();
    auto& clock = shell_.services().clock;
    const int model = session_->link.InstrumentModel;
    // A scan or the close action has the line: no exchange in this pass.
    if (!scanInProgress_) {
        if (!awaiting_) {
            lamps(false, false);
            received_.clear();
            // The first query's reply has come and nothing is asked in step
            // 4: the cycle goes on at once, also when the second monitor was
            // switched on meanwhile, instead of waiting for a reply to nothing.
            if (monitorState_ == 4) monitorState_ = 0;
            if (sendNext_) {
                if (monitorState_ == 0 && restoreSecond_) {
                    restoreSecond_ = false;
                    ui_->Option3->setValue(true);
                    if (!ui_ || !port_) return;
                }
                if (monitorState_ == 1) restoreSecond_ = false;
                const QString query =
                    MonitorQuery(monitorState_, model, layout_ == Layout::Small, secondChannel_) +
                    QStringLiteral("\r\n");
                if (!port_->write(query.toLatin1())) return monitorFailed();
            }
            awaiting_ = true;
            sendNext_ = false;
            lastArrivalMs_ = clock.monotonicMs();
        }
        const auto bytes = port_->readAll();
        if (!bytes) return monitorFailed();
        if (!bytes->isEmpty()) {
            received_ += QString::fromLatin1(*bytes);
            lastArrivalMs_ = clock.monotonicMs();
        }
        const bool complete = received_.endsWith(QStringLiteral("\r\n"));
        const bool silent = clock.monotonicMs() - lastArrivalMs_ >= kMonitorSilenceMs;
        if (!complete && !silent) return;  // the reply is still coming
        awaiting_ = false;
        const QString value = MonitorValueText(received_);
        if (complete && monitorState_ != 4) {
            monitorState_ = NextMonitorState(monitorState_);
            sendNext_ = true;
            const MonitorTarget target = CompleteReplyTarget(monitorState_, model);
            if (target == MonitorTarget::First) showFirst(value, true);
            if (target == MonitorTarget::Second) UpdateSecondMonitor(value, true);
        } else if (!complete) {
            // Nothing more came: what did is shown, without the TDS-302 factor.
            if (monitorState_ == 4 || monitorState_ == 1) {
                showFirst(value, false);
                if (monitorState_ == 4) monitorState_ = 0;
            } else if (monitorState_ == 3) {
                UpdateSecondMonitor(value, false);
            }
        }
        if (!ui_) return;
    }
    if (ui_->Option1->value()) monitorRunning_ = true;
    if (!monitorRunning_) return endMonitorRun();
    if (ui_->Option4->value()) monitorState_ = 0;
    if (!scanInProgress_ && !port_->discardInput()) return monitorFailed();
    if (!ui_->Command1->isEnabled() && !scanInProgress_) ui_->Command1->setEnabled(true);
}

void ControlPanel::Option3_Click() {
    if (!ui_ || !ui_->Option3->value()) return;
    secondOn_ = true;
    // The second monitor runs only beside the first.
    if (ui_->Option2->value()) {
        ui_->Option4->setValue(true);
        return;
    }
    if (portOpen() && secondOn_ && ui_->Option1->value()) colour(1, true);
    shell_.services().pump.pump();
}

void ControlPanel::Option4_Click() {
    if (!ui_ || !ui_->Option4->value()) return;
    secondOn_ = false;
    const bool firstWasOn = ui_->Option1->value();
    if (!portOpen()) return;
    colour(1, false);
    shell_.services().pump.pump();
    if (!ui_) return;
    if (!ui_->Option2->value()) {
        monitorRunning_ = false;
        lamps(false, false);
        ui_->Option2->setValue(true);
    }
    platform::WaitSeconds(shell_.services().clock, 0.7, &shell_.services().pump);
    if (!ui_) return;
    // The first monitor starts afresh from its first query.
    if (firstWasOn && !secondOn_) ui_->Option1->setValue(true);
    if (ui_) shell_.services().pump.pump();
}

void ControlPanel::Text2_LostFocus() {
    if (!ui_) return;
    if (const auto channel = SecondChannelOf(ui_->Text2->text())) {
        secondChannel_ = *channel;
        return;
    }
    shell_.services().messages.show(
        {QStringLiteral("2nd MONITER の CH.は、０～４までの数字を入力して下さい。"),
         QStringLiteral("Rilvanto"), platform::MsgButtons::OK, platform::MsgIcon::None});
    if (!ui_) return;
    ui_->Text2->setText(QStringLiteral("1"));
    secondChannel_ = 1;
    ui_->Text2->setFocus();
}

void ControlPanel::Command4_Click() {
    if (ui_) ui_->Label5->setText(QStringLiteral("0.00"));
}

}  // namespace instrument
