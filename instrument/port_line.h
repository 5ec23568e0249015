// The serial line of the logger's port as the link settings choose it, and
// the messages of a port that fails.
#pragma once

#include <QString>

#include "instrument/link_settings.h"
#include "platform/serial/serial_port.h"

namespace instrument {

// The line of a port opened for the logger: port, settings, handshake, NULs
// dropped.
platform::SerialLine PortLine(const LinkSettings& link);

// The messages of a port that fails: "Com1 を開けません。" or "Com1 で測定器と
// 通信できません。", then the port's own account of the fault; a port that
// cannot be opened also names its device and the settings file that chose it.
QString PortOpenFailureText(const platform::Settings& settings, const LinkSettings& link,
                            const QString& error);
QString PortFailureText(const platform::Settings& settings, const LinkSettings& link, const QString& error,
                        bool opening);

}  // namespace instrument
