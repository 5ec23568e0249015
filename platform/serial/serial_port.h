// The serial port of an instrument window: a small set of operations on one
// line, opened with the settings the link window chose. Reception is polled;
// every operation on a port that is closed, gone or failed reports an error
// to the caller instead of doing nothing.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

class Settings;

// The line as the program asks for it, all set before the port is opened.
struct SerialLine {
    int portNumber = 1;                               // "Com1" .. "Com4"
    QString settings = QStringLiteral("9600,E,8,2");  // baud,parity,data,stop
    int handshake = 0;                                // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    bool dropNul = true;                              // received NUL characters are discarded
    bool operator==(const SerialLine&) const = default;
};

// The parts of a settings text "baud,parity,data,stop"; empty when the text
// is not of that form (parity N, O, E; data 7 or 8; stop 1 or 2).
struct LineParts {
    int baud = 0;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
};
std::optional<LineParts> ParseLineSettings(const QString& settings);

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Takes effect at the next open.
    virtual void setLine(const SerialLine& line) = 0;
    virtual const SerialLine& line() const = 0;

    // Opens the port with the line set before; false (with errorText) when
    // the device cannot be opened or refuses the settings. Opening an open
    // port closes it first.
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Writes the bytes in one piece; false when the port is closed or fails.
    virtual bool write(const QByteArray& bytes) = 0;
    // The number of bytes received and not yet read; empty when the port is
    // closed, gone or failed.
    virtual std::optional<int> bytesWaiting() = 0;
    // Everything received so far, without blocking; empty on error.
    virtual std::optional<QByteArray> readAll() = 0;
    // Throws away what was received; false on error.
    virtual bool discardInput() = 0;

    // What went wrong last, in Japanese with the device's path, for the
    // message that names the port (see SerialFaultText).
    virtual QString errorText() const = 0;
};

// What can go wrong on a port, as the messages tell the engineer.
enum class SerialFault {
    NotFound,  // no such device
    NoAccess,  // no permission, or held by another program
    Gone,      // the device went away or hung up while in use
    Timeout,   // the device did not take or give bytes in time
    Settings,  // the line settings cannot be used
    NotOpen,   // the port is not open
    Other,
};

// The Japanese text of a fault of the device at `device`; `settings` is the
// line settings text that a Settings fault names.
QString SerialFaultText(SerialFault fault, const QString& device, const QString& settings = {});

// Makes the port of an instrument window.
using SerialPortFactory = std::function<std::unique_ptr<SerialPort>()>;

// The device a port number stands for: the key SerialPorts/ComN of the
// settings file Rilvanto/Rilvanto.ini (the user's over the installation's),
// by default /dev/ttyS0 .. /dev/ttyS3.
QString SerialDevicePath(const Settings& settings, int portNumber);

// Which settings file chose the device of a port number: the first of the
// user's and the installation's files whose key SerialPorts/ComN names it;
// empty when none does and the default stands.
QString SerialDeviceSettingsFile(const Settings& settings, int portNumber);

// The line for the message of a port that cannot be opened: the device the
// port number stands for and the settings file that chose it, or, for the
// default device, the user's file in which it can be chosen.
QString SerialDeviceOrigin(const Settings& settings, int portNumber);

// A port on a real serial device, through Qt SerialPort, on the device the
// settings name for its port number.
std::unique_ptr<SerialPort> MakeSystemSerialPort(const Settings& settings);

}  // namespace platform
