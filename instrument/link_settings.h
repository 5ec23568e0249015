// LinkSettings: the serial port, line and logger model of the run as the link
// settings window confirmed them, with the texts built from them (the line
// settings of a port, the two confirmation boxes) and the model presets.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace instrument {

enum Model : std::int16_t { TC31K = 0, TDS303 = 1, TDS302 = 2 };

struct LinkSettings {
    std::int16_t CommPort = 1;  // 1..4
    QString BaudRate = QStringLiteral("9600");
    QString Parity = QStringLiteral("E");    // N, O, E
    QString DataBits = QStringLiteral("8");  // 7, 8
    QString StopBits = QStringLiteral("2");  // 1, 2
    std::int16_t HandshakeMode = 1;          // 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both
    std::int16_t InstrumentModel = TC31K;    // 0 TC-31K, 1 TDS-303, 2 TDS-302
};

// "9600,E,8,2": the port's settings text.
QString LineSettingsText(const LinkSettings& link);
// "Com1" for port 1.
QString PortName(const LinkSettings& link);

QString ModelName(int model);

// The line options a model chooses in the link window.
struct LinePreset {
    int parityIndex;  // 0 none, 1 odd, 2 even
    int dataIndex;    // 0 seven, 1 eight
    int stopIndex;    // 0 one, 1 two
    int handshake;
};
LinePreset PresetOf(int model);

// The first confirmation box's text (eleven CR LF ended lines).
QString SettingsSummary(const LinkSettings& link);
// The second box: its title and text.
QString PowerTitle(const LinkSettings& link);
QString PowerText(const LinkSettings& link);

// A gauge count typed into a box: its leading number to the nearest whole
// number (an exact half to the even one); empty when it does not fit.
std::optional<std::int16_t> GaugeCountOf(const QString& text);

}  // namespace instrument
