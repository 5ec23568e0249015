// The serial port on Qt SerialPort: raw mode, the line set before the open,
// every result checked.
#include "platform/serial/serial_port.h"

#include <QSerialPort>
#include <QStringList>

#include "platform/core/settings.h"

namespace platform {

// Opens the serial device behind a port number and turns its failures into texts that name the
// device. Opening parses the line settings, finds the device path in the program settings or takes
// a default, and sets the line before the port opens. After that the callers poll: a write hands
// its bytes to the device, while counting, reading and discarding all first pull what has arrived
// into one pending buffer. An error in use closes the port, and its text stays readable until the
// next open or close.
std::optional<LineParts> ParseLineSettings(const QString& settings) {
    // Blanks around the fields and the case of the parity letter do not matter: "9600, e,7,1"
    // gives 9600, 'E', 7 and 1. Three fields, or a baud rate of 0, give no value.
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    LineParts line;
    bool ok = false;
    line.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baud <= 0) return std::nullopt;
    const QString parity = parts[1].trimmed().toUpper();
    if (parity != QStringLiteral("N") && parity != QStringLiteral("O") && parity != QStringLiteral("E"))
        return std::nullopt;
    // Only N, O or E gets this far, so the first character is the whole field.
    line.parity = static_cast<char>(parity.at(0).unicode());
    line.dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || (line.dataBits != 7 && line.dataBits != 8)) return std::nullopt;
    line.stopBits = parts[3].trimmed().toInt(&ok);
    if (!ok || (line.stopBits != 1 && line.stopBits != 2)) return std::nullopt;
    return line;
}

QString SerialFaultText(SerialFault fault, const QString& device, const QString& settings) {
    switch (fault) {
        case SerialFault::NotFound:
            return QStringLiteral("%1 が見つかりません。").arg(device);
        case SerialFault::NoAccess:
            return QStringLiteral("%1 を使えません（使う権限がないか、ほかのプログラムが使用中です）。")
                .arg(device);
        case SerialFault::Gone:
            return QStringLiteral("%1 との接続が切れました。").arg(device);
        case SerialFault::Timeout:
            return QStringLiteral("%1 が時間内に応答しません。").arg(device);
        case SerialFault::Settings:
            // Both values go in with one call, so a percent sign inside the device name is not
            // taken for a place marker.
            return QStringLiteral("%1 に回線の設定 %2 は使えません。").arg(device, settings);
        case SerialFault::NotOpen:
            return QStringLiteral("%1 が開いていません。").arg(device);
        case SerialFault::Other:
            break;
    }
    // Reached for SerialFault::Other and for a value that the switch does not list.
    return QStringLiteral("%1 との通信で異常が起きました。").arg(device);
}

namespace {

QString PortKey(int portNumber) {
    return QStringLiteral("SerialPorts/Com%1").arg(portNumber);
}

}  // namespace

QString SerialDevicePath(const Settings& settings, int portNumber) {
    if (const auto chosen = settings.value(PortKey(portNumber))) return chosen->text;
    // Port numbers count from 1 and these devices from 0: Com1 is /dev/ttyS0 and Com3 is
    // /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

QString SerialDeviceSettingsFile(const Settings& settings, int portNumber) {
    const auto chosen = settings.value(PortKey(portNumber));
    // An empty name means that no setting chose the device, which SerialDeviceOrigin uses to tell
    // a chosen device from the default.
    return chosen ? chosen->file : QString();
}

QString SerialDeviceOrigin(const Settings& settings, int portNumber) {
    const QString device = SerialDevicePath(settings, portNumber);
    const QString file = SerialDeviceSettingsFile(settings, portNumber);
    if (!file.isEmpty())
        return QStringLiteral("Com%1 の装置 %2 は設定ファイル %3 の %4 で選ばれています。")
            .arg(portNumber)
            .arg(device, file, PortKey(portNumber));
    // With the default in use, the text names the user's settings file and the key by which
    // another device can be chosen.
    return QStringLiteral("Com%1 の装置は既定の %2 です（設定ファイル %3 の %4 で選べます）。")
        .arg(portNumber)
        .arg(device, settings.userFile(), PortKey(portNumber));
}

namespace {

// The fault behind an error of Qt SerialPort; `opening` tells an open that
// failed from a port that failed in use.
SerialFault FaultOf(QSerialPort::SerialPortError error, bool opening) {
    // One Qt error can mean two things: a ResourceError during the open is reported as a device
    // not found, and later as a lost connection.
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return opening ? SerialFault::NotFound : SerialFault::Gone;
        case QSerialPort::PermissionError:
            return SerialFault::NoAccess;
        case QSerialPort::ResourceError:
            return opening ? SerialFault::NotFound : SerialFault::Gone;
        // A line that hangs up fails its next read or write (a pseudo-
        // terminal's with "Inappropriate ioctl for device").
        case QSerialPort::ReadError:
        case QSerialPort::WriteError:
            return opening ? SerialFault::Other : SerialFault::Gone;
        case QSerialPort::TimeoutError:
            return SerialFault::Timeout;
        case QSerialPort::NotOpenError:
            return SerialFault::NotOpen;
        case QSerialPort::UnsupportedOperationError:
            // During the open this is put down to the line settings, so the message shows them.
            return opening ? SerialFault::Settings : SerialFault::Other;
        default:
            return SerialFault::Other;
    }
}

class QtSerialPort : public SerialPort {
public:
    explicit QtSerialPort(const Settings& settings) : settings_(settings) {}
    void setLine(const SerialLine& line) override { line_ = line; }
    const SerialLine& line() const override { return line_; }

    bool open() override {
        // Also clears the last error, so a port can be opened again without a close in between.
        close();
        const auto parts = ParseLineSettings(line_.settings);
        // Looked up before the settings are judged, because the message about bad settings names
        // the device too.
        device_ = SerialDevicePath(settings_, line_.portNumber);
        if (!parts) {
            error_ = SerialFaultText(SerialFault::Settings, device_, line_.settings);
            return false;
        }
        port_.setPortName(device_);
        // The line is set before opening: changing it on an open pseudo-
        // terminal can fail, and a real port opens straight into it.
        bool ok = port_.setBaudRate(parts->baud);
        // The setter stands before && ok so that it runs even when an earlier one failed; a single
        // failure still leaves ok false.
        ok = port_.setDataBits(parts->dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8) && ok;
        ok = port_.setParity(parts->parity == 'E'   ? QSerialPort::EvenParity
                             : parts->parity == 'O' ? QSerialPort::OddParity
                                                    : QSerialPort::NoParity) &&
             ok;
        ok = port_.setStopBits(parts->stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) && ok;
        // XON/XOFF alone, RTS/CTS alone; both together take the hardware
        // lines, which carry the XON/XOFF pauses of a logger as well.
        ok = port_.setFlowControl(line_.handshake == 1   ? QSerialPort::SoftwareControl
                                  : line_.handshake >= 2 ? QSerialPort::HardwareControl
                                                         : QSerialPort::NoFlowControl) &&
             ok;
        if (!ok) {
            error_ = SerialFaultText(SerialFault::Settings, device_, line_.settings);
            return false;
        }
        if (!port_.open(QIODevice::ReadWrite)) {
            error_ = SerialFaultText(FaultOf(port_.error(), true), device_, line_.settings);
            port_.close();
            return false;
        }
        port_.clear(QSerialPort::AllDirections);
        return true;
    }
    void close() override {
        if (port_.isOpen()) port_.close();
        error_.clear();
    }
    bool isOpen() const override { return port_.isOpen(); }

    bool write(const QByteArray& bytes) override {
        if (!usable()) return false;
        // Anything but the full count, -1 included, is treated as a failed line.
        if (port_.write(bytes) != bytes.size()) return failed();
        // Hands the bytes to the device now: the loops poll and never wait
        // for the port's own write notification.
        if (!port_.waitForBytesWritten(1000) && port_.bytesToWrite() > 0) return failed();
        // Also reached when the wait returned false but no bytes are left to send.
        return true;
    }
    std::optional<int> bytesWaiting() override {
        if (!pull()) return std::nullopt;
        // Counts the bytes without taking them, so they are still there for readAll.
        return static_cast<int>(pending_.size());
    }
    std::optional<QByteArray> readAll() override {
        if (!pull()) return std::nullopt;
        QByteArray taken;
        // The swap hands the bytes over and leaves pending_ empty in one step.
        taken.swap(pending_);
        return taken;
    }
    bool discardInput() override {
        // Pulls first, so that bytes still held by the device are dropped along with those already
        // in pending_.
        if (!pull()) return false;
        pending_.clear();
        return true;
    }
    QString errorText() const override { return error_; }

private:
    bool usable() {
        if (!port_.isOpen()) {
            // A port that failed keeps the text of its failure.
            if (error_.isEmpty())
                error_ = SerialFaultText(
                    SerialFault::NotOpen,
                    device_.isEmpty() ? SerialDevicePath(settings_, line_.portNumber) : device_);
            return false;
        }
        // A timeout is no failure here, because the zero wait in pull can leave one behind
        // whenever nothing has arrived. Other errors close the port.
        if (port_.error() != QSerialPort::NoError && port_.error() != QSerialPort::TimeoutError)
            return failed();
        return true;
    }
    bool failed() {
        // The error is read before the port is closed; afterwards error_ alone tells what went
        // wrong. The result is false in each case, so callers can return it directly.
        error_ = SerialFaultText(FaultOf(port_.error(), false), device_);
        port_.close();
        return false;
    }
    // Takes what the device holds without blocking; NULs are dropped when
    // the line asks for it.
    bool pull() {
        if (!usable()) return false;
        // The result is not checked, since false also means that there was simply nothing to read.
        port_.waitForReadyRead(0);
        if (port_.error() == QSerialPort::ResourceError) return failed();
        QByteArray bytes = port_.readAll();
        // Done before the bytes join pending_, so bytesWaiting does not count NULs that readAll
        // would not return.
        if (line_.dropNul) bytes.replace('\0', QByteArray());
        pending_ += bytes;
        return true;
    }

    const Settings& settings_;
    SerialLine line_;
    QSerialPort port_;
    QByteArray pending_;
    QString device_;  // the device of the last open
    QString error_;
};

}  // namespace

// The port keeps a reference to `settings` and looks the device up at each open, so the settings
// must outlive it.
std::unique_ptr<SerialPort> MakeSystemSerialPort(const Settings& settings) {
    return std::make_unique<QtSerialPort>(settings);
}

}  // namespace platform
