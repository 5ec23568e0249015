// The memory read behind 「読み込み開始」: a range of records taken apart into
// readings and list lines, or the raw text of the memory card or the whole
// memory split into the channel boxes; then the save question.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "instrument/command_window.h"
#include "instrument/logger_memory_window.h"
#include "instrument/port_line.h"
#include "instrument/readings_link.h"
#include "instrument/reply_record.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_box.h"

namespace instrument {

using app::WindowId;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Command1_Click runs one exchange per record number, or a single one for the card and the whole
// memory, and hands over to finishRead. The waiting loops pump events: a stop request reaches them
// as AbortRequest in the shared session, and a closed window as an empty ui_, after which no
// control may be touched. A stop or a port failure ends the read but keeps what has arrived, and
// the save question still follows.
constexpr int kLastReadingRow = 1000;

QString NowLoading() {
    return QStringLiteral("NowLoading");
}

}  // namespace

// Handlers run inside the pump and may take the controls away. On false the caller must leave
// without using ui_.
bool TDSForm1::pumpAlive() {
    shell_.services().pump.pump();
    return ui_ != nullptr;
}

bool TDSForm1::openPort() {
    if (!port_) port_ = shell_.services().ports();
    // The port object is reused between records, so it is closed before the line settings are
    // taken afresh from the session.
    port_->close();
    port_->setLine(PortLine(session_->link));
    return port_->open();
}

bool TDSForm1::send(const QString& command) {
    // Whatever came late for the previous record never lands on this one.
    if (!port_->discardInput()) return false;
    // An empty command sends nothing yet counts as success. When RangeRequest yields no request
    // for a number, waitForRecord then runs into its silence limit unless the read is stopped.
    return command.isEmpty() || port_->write(command.toLatin1());
}

void TDSForm1::reportPortFailure(bool opening) {
    // Taken before the port is closed, so that closing cannot change the text reported.
    const QString error = port_ ? port_->errorText() : QString();
    if (port_) port_->close();
    shell_.services().messages.show(
        {PortFailureText(shell_.services().settings, session_->link, error, opening),
         QStringLiteral("通信エラー"), MsgButtons::OK, MsgIcon::Exclamation});
}

// Returns the text gathered so far, possibly empty, when the end string arrives, the read is
// stopped, the line falls silent or the port fails. No value means only that the window has gone.
// portFailed is never reset here, so the caller passes it in as false.
std::optional<QString> TDSForm1::waitForRecord(bool& portFailed) {
    auto& clock = shell_.services().clock;
    const auto* commands = dynamic_cast<TDSForm4*>(&shell_.window(WindowId::TDSForm4));
    QString reply;
    // Counting starts before the first byte, so a logger that never answers also times out. Each
    // arrival restarts it, so a long reply may take longer than the limit as long as its gaps stay
    // short.
    std::int64_t lastArrival = clock.monotonicMs();
    while (true) {
        setStatus(NowLoading());
        const auto waiting = port_->bytesWaiting();
        if (!pumpAlive()) return std::nullopt;
        if (!waiting) {
            portFailed = true;
            break;
        }
        if (*waiting > 0) {
            const auto bytes = port_->readAll();
            if (!bytes) {
                portFailed = true;
                break;
            }
            reply += QString::fromLatin1(*bytes);
            lastArrival = clock.monotonicMs();
        }
        // The test runs on the gathered reply, not on the latest bytes, so an end string split
        // over two arrivals is still found.
        if (TailContains(reply, 13, commands->DataEndString())) break;
        setStatus(QString());
        if (session_->AbortRequest == 1) break;
        if (!pumpAlive()) return std::nullopt;
        if (clock.monotonicMs() - lastArrival >= kRangeSilenceMs) break;
        clock.idle(kPollIdleMs);
    }
    return reply;
}

void TDSForm1::storeRecord(const QString& reply, int row) {
    auto& conditions = shell_.record().conditions;
    const int head = std::clamp<int>(conditions.HeadGaugeCount, 0, record::kGauges);
    const int reaction = std::clamp<int>(conditions.ReactionGaugeCount, 0, record::kGauges);
    ui_->Text10->setText(reply);
    // CH0 takes index 0 and the gauges follow. With 4 head and 3 reaction gauges 8 values are
    // requested; the loop stores indexes 1 to 7, and index 0 reaches only the list line.
    const auto values = ChannelValues(reply, session_->link.InstrumentModel, 1 + head + reaction);
    // Rows beyond 1000 are not stored as readings, but their line is still added to the list.
    for (int k = 1; k <= head + reaction && row <= kLastReadingRow; ++k) {
        auto& field = ChannelReading(shell_.record(), k, head, row);
        field.store(values[std::size_t(k)]);
        ShowChannelReading(shell_, k, row, field);
        if (!ui_) return;
    }
    ui_->Combo1->addItem(ListLine(values, otherData(), HeaderTimeStamp(reply)));
}

// False means the window has gone. A stop or a reported port failure returns true while the window
// lives, so the caller goes on to the save question. There is no silence limit here.
bool TDSForm1::waitForBoxes() {
    auto& clock = shell_.services().clock;
    const auto* commands = dynamic_cast<TDSForm4*>(&shell_.window(WindowId::TDSForm4));
    QString pending;
    int stage = 0;
    while (true) {
        setStatus(NowLoading());
        if (!pumpAlive()) return false;
        const auto bytes = port_->readAll();
        if (!bytes) {
            reportPortFailure();
            return ui_ != nullptr;
        }
        pending += QString::fromLatin1(*bytes);
        const QString end = commands->DataEndString();
        for (const QString& box : channelText_)
            if (BoxEnds(box, end)) return true;
        setStatus(QString());
        if (!pumpAlive()) return false;
        if (session_->AbortRequest == 1) return true;
        if (stage <= 4) {
            // pending holds everything since the last separator, so the box is replaced, not
            // extended. With "," as separator, "12" and then "34," show "12" and then "1234,";
            // pending is emptied and the next box takes over.
            setChannelBox(stage, pending);
            if (channelText_[std::size_t(stage)].contains(commands->ItemSeparator(), Qt::CaseInsensitive)) {
                pending.clear();
                ++stage;
                if (stage <= 4) setChannelBox(stage, pending);
            }
        } else {
            // After five separators the rest belongs to the last box. It is extended on each pass,
            // which is why pending is emptied every time.
            setChannelBox(5, channelText_[5] + pending);
            if (TailContains(channelText_[5], 10, end)) return true;
            pending.clear();
        }
        // A reply whose end string already falls in the first box ends the wait without any
        // separator.
        if (TailContains(channelText_[0], 13, end)) return true;
        clock.idle(kPollIdleMs);
    }
}

void TDSForm1::Command1_Click() {
    if (!ui_) return;
    auto& services = shell_.services();
    shell_.state().run.EditingFlag = -1;
    services.beeper.beep();
    services.messages.show(
        {QStringLiteral("測定器(TC-31K除く)側の PRINT をオフにした後、OK ボタンを押して下さい。"),
         QStringLiteral("PRINTボタンの確認"), MsgButtons::OK, MsgIcon::Information});
    if (!ui_) return;
    const ReadSource mode = source();
    // These defaults let the loop below run once for the card and the whole memory, which have no
    // record range.
    int start = 1, end = 1;
    if (mode == ReadSource::Range) {
        // Numbers outside -1 .. 9999 are refused like an empty box.
        const auto first = RecordNumberOf(ui_->Text1->text());
        const auto last = RecordNumberOf(ui_->Text2->text());
        // Leaves before setBusy and before any reading is touched, so the user can correct the
        // numbers and start again.
        if (!first || !last) {
            setStatus(QStringLiteral("Please Read Number"));
            services.beeper.beep();
            services.messages.show({QStringLiteral("読み込み番号の開始と終了を設定して下さい。"),
                                    QStringLiteral("番号要求"), MsgButtons::OK, MsgIcon::Information});
            return;
        }
        start = *first;
        end = *last;
    }
    if (!ui_) return;
    ui_->Text3->setFocus();
    setBusy(true);
    // Clears a stop left from an earlier read, which would otherwise end the loop before its first
    // record.
    session_->AbortRequest = 0;
    // The end number may be -1 to 9999; the clamp turns -1 into 0 and 1200 into 1000, the last row
    // storeRecord fills.
    shell_.record().readings.DataReadingCount =
        static_cast<std::int16_t>(std::clamp(end, 0, kLastReadingRow));

    const auto* commands = dynamic_cast<TDSForm4*>(&shell_.window(WindowId::TDSForm4));
    // Rows count from 1 whatever the record numbers are: records 5 to 7 fill rows 1 to 3.
    int row = 1;
    for (int number = start; number <= end && session_->AbortRequest != 1; ++number) {
        if (!pumpAlive()) return;
        setStatus(NowLoading());
        if (!openPort()) {
            reportPortFailure(true);
            break;
        }
        QString command;
        if (mode == ReadSource::Range)
            command =
                RangeRequest(commands->RangeCommand(), commands->NumberFormat(), number).value_or(QString());
        else if (mode == ReadSource::Card)
            command = CommandLine(commands->CardCommand() + ui_->Text1->text().trimmed());
        else
            command = CommandLine(commands->AllMemoryCommand());
        if (!send(command)) {
            reportPortFailure();
            break;
        }
        if (mode != ReadSource::Range) {
            if (!waitForBoxes()) return;
            break;
        }
        bool portFailed = false;
        const auto reply = waitForRecord(portFailed);
        if (!reply) return;
        // The record in hand is stored from what arrived, also when the
        // port failed or the read was stopped.
        storeRecord(*reply, row);
        if (!ui_) return;
        if (portFailed) {
            reportPortFailure();
            break;
        }
        port_->close();
        if (!pumpAlive()) return;
        ++row;
    }
    if (ui_) finishRead();
}

void TDSForm1::finishRead() {
    setStatus(QStringLiteral("COMPLETE."));
    setBusy(false);
    const MsgResult answer = shell_.services().messages.show(
        {QStringLiteral("読み込みが完了。　データを保存しますか？"), QStringLiteral("保存の問い合わせ"),
         MsgButtons::YesNo, MsgIcon::Question});
    // Closed before the answer is examined, so the line is released after a No as well. After a
    // card or whole memory read it can still be open here.
    if (port_) port_->close();
    if (answer != MsgResult::Yes || !ui_) return;
    if (otherData()) {
        // Hidden rather than closed, because the text export takes its lines and channel texts
        // from this window.
        hide();
        shell_.showWindow(WindowId::FileSForm);
        return;
    }
    close();
    shell_.state().run.OverwriteSaveFlag = 0;
    shell_.showWindow(WindowId::SaveForm);
}

}  // namespace instrument
