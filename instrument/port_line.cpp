// The logger's serial line and the messages of a port that fails.
#include "instrument/port_line.h"

namespace instrument {

// Turns the link settings into the serial line to open, and words the messages for a port that
// fails. Both message functions put the port's name into a first line and leave the further lines
// to WithLines.
platform::SerialLine PortLine(const LinkSettings& link) {
    platform::SerialLine line;
    line.portNumber = link.CommPort;
    line.settings = LineSettingsText(link);
    line.handshake = link.HandshakeMode;
    line.dropNul = true;
    return line;
}

namespace {
// Appends up to two lines to text: the error unless it is empty, then the device's origin when
// opening. The settings and port serve that last line only.
QString WithLines(const platform::Settings& settings, QString text, const QString& error, bool opening,
                  int port) {
    const QString crlf = QStringLiteral("\r\n");
    if (!error.isEmpty()) text += crlf + error;
    if (opening) text += crlf + platform::SerialDeviceOrigin(settings, port);
    return text;
}
}  // namespace

QString PortOpenFailureText(const platform::Settings& settings, const LinkSettings& link,
                            const QString& error) {
    return WithLines(settings, PortName(link) + QStringLiteral(" を開けません。"), error, true,
                     link.CommPort);
}

// With opening set, this text names the device too, as PortOpenFailureText does in every case.
QString PortFailureText(const platform::Settings& settings, const LinkSettings& link, const QString& error,
                        bool opening) {
    return WithLines(settings, PortName(link) + QStringLiteral(" で測定器と通信できません。"), error, opening,
                     link.CommPort);
}

}  // namespace instrument
