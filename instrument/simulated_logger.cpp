// The simulated data logger on a pseudo-terminal.
#include "instrument/simulated_logger.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QStringList>

namespace instrument {

// Plays the logger's side of the serial line on a pseudo-terminal whose device path the program
// opens. A caller repeats service(), which collects input, cuts it into command lines and sends
// back what the replaceable answer or defaultAnswer returns. Values come from this formula, so a
// test can compute what it expects: record 1, channel 2 gives 1.25 + 0.02 - 3 = -1.73.
double SimulatedValue(int record, int channel) {
    return record * 1.25 + channel * 0.01 - 3;
}

SimulatedLogger::SimulatedLogger(int model_, int channels_) : model(model_), channels(channels_) {
    char name[256] = {};
    termios raw{};
    // Raw mode passes bytes unchanged; otherwise the terminal could echo the replies or translate
    // their CR and LF.
    cfmakeraw(&raw);
    if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    // service() reads until nothing is left, which would block on the last read without this flag.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
}

SimulatedLogger::~SimulatedLogger() {
    hangUp();
    // The slave side is held open until here, so the terminal outlasts the program closing and
    // reopening the device.
    if (slave_ >= 0) ::close(slave_);
}

void SimulatedLogger::hangUp() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
}

void SimulatedLogger::send(const QByteArray& bytes) {
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n =
            ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        // A write may take only part of the bytes, so the loop goes on from done. When the
        // terminal is full it waits up to 100 ms for room, then drops the rest; bytesSent counts
        // what was really written.
        if (n > 0) {
            done += n;
            bytesSent += n;
        } else {
            pollfd out{master_, POLLOUT, 0};
            if (::poll(&out, 1, 100) <= 0) return;
        }
    }
}

bool SimulatedLogger::service(int waitMs) {
    if (master_ < 0) return false;
    pollfd in{master_, POLLIN, 0};
    if (::poll(&in, 1, waitMs) > 0 && (in.revents & POLLIN)) {
        char buffer[512];
        ssize_t n;
        while ((n = ::read(master_, buffer, sizeof buffer)) > 0) input_.append(buffer, n);
    }
    qsizetype end;
    // Input after the last LF stays in input_ for the next call, so a command may arrive in
    // pieces.
    while ((end = input_.indexOf('\n')) >= 0) {
        QByteArray command = input_.left(end).trimmed();
        input_.remove(0, end + 1);
        commands.push_back(command);
        const QByteArray reply = answer ? answer(command) : defaultAnswer(command);
        send(reply);
    }
    return true;
}

QByteArray LoggerRecordReply(int model, int channels, int number) {
    // Header: "'", year, "/", month, day, time; 24 characters in all.
    QByteArray reply = "'26/1221 DAT 09:30:" + QByteArray::number(10 + number % 50).rightJustified(2, '0');
    reply = reply.leftJustified(24, ' ');
    for (int k = 0; k < channels; ++k) {
        QByteArray value = QByteArray::number(SimulatedValue(number, k), 'f', 2);
        value = model == 2 ? " " + value.rightJustified(7, ' ') : value.rightJustified(8, ' ');
        // CR and the label are the 4 characters that ChannelValues steps over to reach the next
        // line.
        reply += value + "\r" + "CH" + QByteArray::number(k);
    }
    return reply + "END\r\n";
}

QByteArray SimulatedLogger::defaultAnswer(const QByteArray& command) {
    if (command.startsWith("RD")) return recordReply(command.mid(2).toInt());
    if (command == "ST") return recordReply(0);
    if (command.startsWith("RC"))
        return "CARD " + command.mid(2) + " CH0 1.00\r\nNEXT\r\nCH1 2.00\r\nNEXT\r\nCH2 3.00\r\nEND\r\n";
    if (command.startsWith("LS")) return "MEMORY CH0\r\nNEXT\r\nMEMORY CH1\r\nEND\r\n";
    // The monitor queries: a channel's present value; a channel selection of
    // the TC-31K is acknowledged.
    if (command.startsWith("MQ") || command == "SQ") {
        // "MQ3" reads channel 3; a bare "MQ" or "SQ" reads channel 0.
        const int channel = command.size() > 2 ? command.mid(2).toInt() : 0;
        const QByteArray value = QByteArray::number(SimulatedValue(++monitorReads_, channel), 'f', 2);
        // The sign is always written, since MonitorValueText looks for it. The counter moves each
        // reading on by 1.25: the first of channel 0 is "000-1.75", the third "000+0.75".
        return (value.startsWith('-') ? value : "+" + value).rightJustified(8, '0') + "\r\n";
    }
    if (command.startsWith("MH")) return "OK\r\n";
    return {};
}

}  // namespace instrument
