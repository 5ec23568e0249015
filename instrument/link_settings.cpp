// The texts and presets of the link settings.
#include "instrument/link_settings.h"

#include <QStringList>
#include <cmath>

#include "platform/core/text.h"

namespace instrument {

// The parts are joined as they stand, in the order baud rate, parity, data bits, stop bits;
// nothing is checked or trimmed here.
QString LineSettingsText(const LinkSettings& link) {
    return link.BaudRate + QLatin1Char(',') + link.Parity + QLatin1Char(',') + link.DataBits +
           QLatin1Char(',') + link.StopBits;
}

QString PortName(const LinkSettings& link) {
    return QStringLiteral("Com%1").arg(link.CommPort);
}

QString ModelName(int model) {
    switch (model) {
        case TDS303:
            return QStringLiteral("TDS-303");
        case TDS302:
            return QStringLiteral("TDS-302");
        // TC31K and any number outside the enumeration share this name.
        default:
            return QStringLiteral("TC-31K");
    }
}

// The four values are option indexes of the link window, not the settings themselves. TC31K gets
// {2, 1, 1, 1}: even parity, eight data bits, two stop bits, Xon/Xoff. The other models get {2, 0,
// 0, 1}: even, seven, one, Xon/Xoff.
LinePreset PresetOf(int model) {
    if (model == TC31K) return {2, 1, 1, 1};
    return {2, 0, 0, 1};
}

namespace {

// Any letter besides "N" and "O" reads as even, the parity LinkSettings starts with.
QString ParityWord(const QString& parity) {
    if (parity == QStringLiteral("N")) return QStringLiteral("none");
    if (parity == QStringLiteral("O")) return QStringLiteral("odd");
    return QStringLiteral("even");
}

QString HandshakeWord(int mode) {
    switch (mode) {
        case 0:
            return QStringLiteral("none");
        case 1:
            return QStringLiteral("Xon/Xoff");
        case 2:
            return QStringLiteral("RTS/CTS");
        // Mode 3, and any value outside 0 to 3, reads as both.
        default:
            return QStringLiteral("両方");
    }
}

// A number as printed with the sign place of a non-negative number.
QString Signed(const QString& number) {
    return QLatin1Char(' ') + number;
}

// The line end follows the last line too, and an empty string in the list becomes a blank line.
// Callers therefore pass lines without their own CR LF.
QString Lines(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

}  // namespace

// Numbers go through Signed, so port 1 shows as "Com 1" here while PortName gives "Com1". Parity
// and handshake are words and take no sign place.
QString SettingsSummary(const LinkSettings& link) {
    const QString model = ModelName(link.InstrumentModel);
    return Lines({model + QStringLiteral("側を以下の設定にする必要があります。"), QString(),
                  QStringLiteral("Mater : ") + model,
                  QStringLiteral("PC Sirial Port : Com") + Signed(QString::number(link.CommPort)),
                  QStringLiteral("Baud Rate : ") + Signed(link.BaudRate),
                  QStringLiteral("Data Length : ") + Signed(link.DataBits),
                  QStringLiteral("Parity : ") + ParityWord(link.Parity),
                  QStringLiteral("Stop Bit : ") + Signed(link.StopBits),
                  QStringLiteral("Hand Shake : ") + HandshakeWord(link.HandshakeMode), QString(),
                  QStringLiteral("この設定でよろしいですか？")});
}

QString PowerTitle(const LinkSettings& link) {
    return ModelName(link.InstrumentModel) + QStringLiteral("電源の確認");
}

// The model name is looked up again from the link, so this text and PowerTitle name the same
// logger as long as both get the same settings.
QString PowerText(const LinkSettings& link) {
    return Lines({QStringLiteral("ここでRS232Cのコード接続後、") + ModelName(link.InstrumentModel) +
                      QStringLiteral(" の POWER を ON にして下さい。"),
                  QString(), QStringLiteral("（注意）"), QStringLiteral("コンピューターのシリアルポートに、"),
                  QStringLiteral("モデムなど既に取り付けてあった場合"),
                  QStringLiteral("正しく動作しない場合があります。"),
                  QStringLiteral("その場合、モデムをはずしてコンピューターを"),
                  QStringLiteral("再起動して下さい。"), QStringLiteral("その後 Rilvantoをもう一度起動し、"),
                  QStringLiteral("コンピューター側のシリアルポートに測定器専用の"),
                  QStringLiteral("RS232Cコードを接続して下さい。")});
}

std::optional<std::int16_t> GaugeCountOf(const QString& text) {
    const double value = platform::LeadingNumber(text);
    // A number that is not finite is refused before the conversion; one too large for 16 bits is
    // left to ToInt16. By the rounding to even, "2.5" counts as 2 and "3.5" as 4.
    if (!std::isfinite(value)) return std::nullopt;
    return platform::ToInt16(value);
}

}  // namespace instrument
