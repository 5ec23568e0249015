// A simulated data logger on a pseudo-terminal, for the tests and for an
// engineer without a logger: it answers the memory-read commands (a record of
// the internal memory, a memory-card file, the whole memory), the scan
// request and the monitor queries as the loggers do. Replies can be replaced
// per command to play chunked, late, garbled or missing answers.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace instrument {

// A record of the internal memory, or a scan: header with the time stamp,
// then one line per channel with its 8-character value (the TDS-302's value
// has 7 characters after a blank), then the end string.
QByteArray LoggerRecordReply(int model, int channels, int number);

class SimulatedLogger {
public:
    // Opens a pseudo-terminal; ok() tells whether that worked.
    explicit SimulatedLogger(int model = 0, int channels = 9);
    ~SimulatedLogger();
    SimulatedLogger(const SimulatedLogger&) = delete;
    SimulatedLogger& operator=(const SimulatedLogger&) = delete;

    bool ok() const { return master_ >= 0; }
    // The device the program opens.
    const QString& devicePath() const { return path_; }

    // Reads what the program sent, waiting up to waitMs for it, and answers
    // every complete command line; false once the logger has hung up.
    bool service(int waitMs);
    // The line goes dead: the program's next read or write fails.
    void hangUp();

    // Replaces the answer to a command (without its CR LF); the default is
    // the logger's own reply. An empty answer is silence.
    std::function<QByteArray(const QByteArray& command)> answer;
    // The commands received, in order, and the bytes sent so far.
    std::vector<QByteArray> commands;
    std::int64_t bytesSent = 0;

    // The logger's own reply to a command.
    QByteArray defaultAnswer(const QByteArray& command);
    QByteArray recordReply(int number) const { return LoggerRecordReply(model, channels, number); }
    // Sends bytes to the program as the logger would.
    void send(const QByteArray& bytes);

    int model;
    int channels;

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QByteArray input_;
    int monitorReads_ = 0;
};

// The value the simulated logger reads on channel k of record n.
double SimulatedValue(int record, int channel);

}  // namespace instrument
