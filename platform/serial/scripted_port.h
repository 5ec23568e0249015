// A serial port for tests: it records the line it was asked for and every
// write, and answers each write from a script with pieces of text that become
// readable at given times of a clock, so that chunked, late, missing and
// broken replies can be played without a device.
#pragma once

#include <QByteArray>
#include <QList>
#include <deque>
#include <functional>
#include <memory>

#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/serial/serial_port.h"

namespace platform::testing {

class ScriptedSerialPort : public SerialPort {
public:
    // Its messages name the device that the settings give its port number.
    ScriptedSerialPort(const Clock& clock, const Settings& settings) : clock_(clock), settings_(settings) {}

    // The answer to one write: the port calls it with the bytes written.
    std::function<void(ScriptedSerialPort& port, const QByteArray& written)> onWrite;
    // Makes bytes readable afterMs milliseconds from now.
    void deliver(const QByteArray& bytes, std::int64_t afterMs = 0);
    // The device goes away: every later operation fails.
    void hangUp(std::int64_t afterMs = 0);
    // Opening fails.
    bool refuseOpen = false;

    void setLine(const SerialLine& line) override { line_ = line; }
    const SerialLine& line() const override { return line_; }
    bool open() override;
    // What was on its way is lost with the line.
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override;
    std::optional<int> bytesWaiting() override;
    std::optional<QByteArray> readAll() override;
    bool discardInput() override;
    QString errorText() const override { return error_; }

    // What the program did, in order.
    QList<QByteArray> writes;
    QList<SerialLine> opens;  // the line at every open
    int discards = 0;

private:
    struct Piece {
        std::int64_t due;
        QByteArray bytes;
    };
    bool usable();
    QByteArray arrived();

    const Clock& clock_;
    const Settings& settings_;
    SerialLine line_;
    bool open_ = false;
    std::deque<Piece> pieces_;
    std::int64_t hangUpAt_ = -1;
    QString error_;
};

}  // namespace platform::testing
