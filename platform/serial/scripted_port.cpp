// The scripted serial port of the tests.
#include "platform/serial/scripted_port.h"

namespace platform::testing {

// Plays a serial line against a clock: bytes are queued with a due time and become readable once
// the clock reaches it. A write is recorded and passed to the script, which can answer by queueing
// more bytes. Writing, reading and discarding first check whether the hang-up time has passed; if
// so, the port closes and keeps the text of that failure.
void ScriptedSerialPort::deliver(const QByteArray& bytes, std::int64_t afterMs) {
    pieces_.push_back({clock_.monotonicMs() + afterMs, bytes});
}

void ScriptedSerialPort::hangUp(std::int64_t afterMs) {
    hangUpAt_ = clock_.monotonicMs() + afterMs;
}

bool ScriptedSerialPort::open() {
    open_ = false;
    // Refused attempts are recorded too.
    opens << line_;
    // A negative hangUpAt_ means that no hang-up is planned.
    if (refuseOpen || (hangUpAt_ >= 0 && clock_.monotonicMs() >= hangUpAt_)) {
        error_ = SerialFaultText(SerialFault::NotFound, SerialDevicePath(settings_, line_.portNumber));
        return false;
    }
    if (!ParseLineSettings(line_.settings)) {
        error_ = SerialFaultText(SerialFault::Settings, SerialDevicePath(settings_, line_.portNumber),
                                 line_.settings);
        return false;
    }
    open_ = true;
    error_.clear();
    return true;
}

void ScriptedSerialPort::close() {
    open_ = false;
    pieces_.clear();
    error_.clear();
}

bool ScriptedSerialPort::usable() {
    if (open_ && hangUpAt_ >= 0 && clock_.monotonicMs() >= hangUpAt_) {
        open_ = false;
        error_ = SerialFaultText(SerialFault::Gone, SerialDevicePath(settings_, line_.portNumber));
        return false;
    }
    if (!open_) {
        if (error_.isEmpty())
            error_ = SerialFaultText(SerialFault::NotOpen, SerialDevicePath(settings_, line_.portNumber));
        return false;
    }
    return true;
}

QByteArray ScriptedSerialPort::arrived() {
    QByteArray bytes;
    const std::int64_t now = clock_.monotonicMs();
    for (auto it = pieces_.begin(); it != pieces_.end();) {
        // Pieces already due leave in queue order and the rest stay: of two due at 5 and 20, a
        // read at 10 takes the first.
        if (it->due <= now) {
            bytes += it->bytes;
            it = pieces_.erase(it);
        } else {
            ++it;
        }
    }
    if (line_.dropNul) bytes.replace('\0', QByteArray());
    return bytes;
}

bool ScriptedSerialPort::write(const QByteArray& bytes) {
    if (!usable()) return false;
    writes << bytes;
    if (onWrite) onWrite(*this, bytes);
    return true;
}

std::optional<int> ScriptedSerialPort::bytesWaiting() {
    if (!usable()) return std::nullopt;
    const QByteArray bytes = arrived();
    // Counting must not use the bytes up, so they go back to the front with a due time of 0.
    if (!bytes.isEmpty()) pieces_.push_front({0, bytes});
    return static_cast<int>(bytes.size());
}

std::optional<QByteArray> ScriptedSerialPort::readAll() {
    if (!usable()) return std::nullopt;
    return arrived();
}

bool ScriptedSerialPort::discardInput() {
    if (!usable()) return false;
    ++discards;
    // Only the pieces already due are dropped; later ones still arrive.
    arrived();
    return true;
}

}  // namespace platform::testing
