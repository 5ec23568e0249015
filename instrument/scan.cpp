// The scan behind 「SCAN」: one exchange "ST" with the logger, the reply shown
// and listed, the head and reaction channels scaled into the readings of the
// current row, the row moved on and the automatic backup written.
#include <QPlainTextEdit>

#include "instrument/control_panel_window.h"
#include "instrument/readings_link.h"
#include "instrument/reply_record.h"
#include "platform/core/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"

namespace instrument {

using app::WindowId;

namespace {
constexpr int kLastReadingRow = 1000;
}

bool ControlPanel::pumpAlive() {
    shell_.services().pump.pump();
    return ui_ != nullptr && port_ != nullptr;
}

std::optional<QString> ControlPanel::exchangeScan() {
    auto& clock = shell_.services().clock;
    QString reply;
    for (int attempt = 0; attempt < ScanAttempts(session_->link.InstrumentModel); ++attempt) {
        ui_->Text1->clear();
        if (!port_->discardInput() || !port_->write("ST\r\n")) return std::nullopt;
        if (!pumpAlive()) return std::nullopt;
        // The reply's wait, without pumping: it ends when the record is
        // complete or nothing has come for the silence limit.
        std::int64_t lastArrival = clock.monotonicMs();
        while (!ScanReplyComplete(reply) && clock.monotonicMs() - lastArrival < kScanSilenceMs) {
            const auto bytes = port_->readAll();
            if (!bytes) return std::nullopt;
            if (bytes->isEmpty()) {
                clock.idle(1);
                continue;
            }
            reply += QString::fromLatin1(*bytes);
            lastArrival = clock.monotonicMs();
        }
        if (reply.contains(QLatin1Char('\''))) return FromStartMark(reply);
    }
    return std::nullopt;
}

void ControlPanel::storeScan(const QString& reply) {
    auto& record = shell_.record();
    ui_->Text1->setPlainText(reply);
    ui_->Combo1->addItem(reply);
    ui_->Combo1->setCurrentIndex(ui_->Combo1->count() - 1);
    if (record.stages.PointCount < 1) ++record.stages.PointCount;
    if (record.stages.CurrentPoint < 1) record.stages.CurrentPoint = 1;
    const int row = record.stages.CurrentPoint;
    const int head = std::clamp<int>(record.conditions.HeadGaugeCount, 0, record::kGauges);
    const int reaction = std::clamp<int>(record.conditions.ReactionGaugeCount, 0, record::kGauges);
    const int model = session_->link.InstrumentModel;
    const auto values = ChannelValues(reply, model, 1 + head + reaction);
    bool refused = false;
    for (int k = 1; k <= head + reaction && row <= kLastReadingRow; ++k) {
        auto& field = ChannelReading(record, k, head, row);
        // A channel the record does not hold, or without decimals chosen,
        // keeps its reading; so does one whose scaled value its field cannot
        // hold, with a beep.
        const auto places = decimals(k);
        if (!values[std::size_t(k)].isEmpty() && places) {
            if (const auto scaled =
                    ScaledReading(values[std::size_t(k)], ui_->Text3[std::size_t(k)]->text(), *places, model))
                field.store(*scaled);
            else
                refused = true;
        }
        ShowChannelReading(shell_, k, row, field);
        if (!ui_) return;
    }
    if (refused) shell_.services().beeper.beep();
    if (record.stages.CurrentPoint < INT16_MAX) ++record.stages.CurrentPoint;
}

void ControlPanel::scanFailed() {
    if (ui_) ui_->Command1->setEnabled(true);
    scanInProgress_ = false;
    platform::WaitSeconds(shell_.services().clock, 0.5, nullptr);
    if (ui_ && ui_->Option1->value()) ui_->Option2->setValue(true);
    checkLine();
}

void ControlPanel::Command1_Click() {
    scanOnce();
}

bool ControlPanel::scanOnce() {
    if (!ui_ || !port_ || scanInProgress_) return false;
    ui_->Command1->setEnabled(false);
    scanInProgress_ = true;
    // The monitors give the line to the scan and come back after it: the
    // second one with the restarted run when it was on now. Nothing switches
    // it on at a later start, so one the operator has turned off stays off.
    restoreSecond_ = ui_->Option3->value();
    const bool monitorWasOn = ui_->Option1->value();
    if (!ui_->Option2->value()) ui_->Option2->setValue(true);
    if (!ui_ || !port_) return false;
    platform::WaitSeconds(shell_.services().clock, 0.1, nullptr);
    shell_.state().run.EditingFlag = -1;
    const auto reply = exchangeScan();
    if (!ui_ || !port_) return false;
    if (!reply) {
        scanFailed();
        return false;
    }
    storeScan(*reply);
    if (!ui_) return true;
    monitorRunning_ = false;
    scanInProgress_ = false;
    // One new run of the monitor is started, never one inside another.
    if (monitorWasOn) ui_->Option1->setValue(true);
    if (!ui_) return true;
    ui_->Command1->setEnabled(true);
    shell_.AutoSaveTest();
    shell_.services().pump.pump();
    return true;
}

}  // namespace instrument
