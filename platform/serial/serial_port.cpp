// The serial port on Qt SerialPort: raw mode, the line set before the open,
// every result checked.
#include "platform/serial/serial_port.h"

#include <QSerialPort>
#include <QSettings>
#include <QStringList>

namespace platform {

std::optional<LineParts> ParseLineSettings(const QString& settings) {
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    LineParts line;
    bool ok = false;
    line.baud = parts[0].trimmed().toInt(&ok);
    if (!ok || line.baud <= 0) return std::nullopt;
    const QString parity = parts[1].trimmed().toUpper();
    if (parity != QStringLiteral("N") && parity != QStringLiteral("O") && parity != QStringLiteral("E"))
        return std::nullopt;
    line.parity = static_cast<char>(parity.at(0).unicode());
    line.dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || (line.dataBits != 7 && line.dataBits != 8)) return std::nullopt;
    line.stopBits = parts[3].trimmed().toInt(&ok);
    if (!ok || (line.stopBits != 1 && line.stopBits != 2)) return std::nullopt;
    return line;
}

QString SerialDevicePath(int portNumber) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Rilvanto"),
                       QStringLiteral("Rilvanto"));
    const QString key = QStringLiteral("SerialPorts/Com%1").arg(portNumber);
    const QString fallback = QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
    return settings.value(key, fallback).toString();
}

namespace {

class QtSerialPort : public SerialPort {
public:
    void setLine(const SerialLine& line) override { line_ = line; }
    const SerialLine& line() const override { return line_; }

    bool open() override {
        close();
        const auto parts = ParseLineSettings(line_.settings);
        if (!parts) {
            error_ = QStringLiteral("回線の設定 %1 は使えません。").arg(line_.settings);
            return false;
        }
        port_.setPortName(SerialDevicePath(line_.portNumber));
        // The line is set before opening: changing it on an open pseudo-
        // terminal can fail, and a real port opens straight into it.
        bool ok = port_.setBaudRate(parts->baud);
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
        if (!ok || !port_.open(QIODevice::ReadWrite)) {
            error_ = port_.errorString();
            port_.close();
            return false;
        }
        port_.clear(QSerialPort::AllDirections);
        return true;
    }
    void close() override {
        if (port_.isOpen()) port_.close();
    }
    bool isOpen() const override { return port_.isOpen(); }

    bool write(const QByteArray& bytes) override {
        if (!usable()) return false;
        if (port_.write(bytes) != bytes.size()) return failed();
        // Hands the bytes to the device now: the loops poll and never wait
        // for the port's own write notification.
        if (!port_.waitForBytesWritten(1000) && port_.bytesToWrite() > 0) return failed();
        return true;
    }
    std::optional<int> bytesWaiting() override {
        if (!pull()) return std::nullopt;
        return static_cast<int>(pending_.size());
    }
    std::optional<QByteArray> readAll() override {
        if (!pull()) return std::nullopt;
        QByteArray taken;
        taken.swap(pending_);
        return taken;
    }
    bool discardInput() override {
        if (!pull()) return false;
        pending_.clear();
        return true;
    }
    QString errorText() const override { return error_; }

private:
    bool usable() {
        if (!port_.isOpen()) {
            error_ = QStringLiteral("ポートが開いていません。");
            return false;
        }
        if (port_.error() != QSerialPort::NoError && port_.error() != QSerialPort::TimeoutError) return failed();
        return true;
    }
    bool failed() {
        error_ = port_.errorString();
        port_.close();
        return false;
    }
    // Takes what the device holds without blocking; NULs are dropped when
    // the line asks for it.
    bool pull() {
        if (!usable()) return false;
        port_.waitForReadyRead(0);
        if (port_.error() == QSerialPort::ResourceError) return failed();
        QByteArray bytes = port_.readAll();
        if (line_.dropNul) bytes.replace('\0', QByteArray());
        pending_ += bytes;
        return true;
    }

    SerialLine line_;
    QSerialPort port_;
    QByteArray pending_;
    QString error_;
};

}  // namespace

std::unique_ptr<SerialPort> MakeSystemSerialPort() { return std::make_unique<QtSerialPort>(); }

}  // namespace platform
