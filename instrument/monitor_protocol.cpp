// The live monitors' exchange.
#include "instrument/monitor_protocol.h"

#include "instrument/link_settings.h"
#include "platform/core/text.h"

namespace instrument {

// Runs the live monitors' query cycle as pure functions, so the caller holds the current step and
// the held peaks. MonitorQuery gives the text to send for a step, and NextMonitorState gives the
// step that a complete reply leads to. CompleteReplyTarget must be given that new step, not the
// one that was queried.
QString MonitorQuery(int state, int model, bool smallPanel, int channel) {
    const QString ch = QString::number(channel);
    switch (state) {
        case -1:
            if (model == TDS303) return QStringLiteral("MQ0");
            if (model == TC31K && !smallPanel) return QStringLiteral("MH0");
            return QStringLiteral("MQ");
        case 0:
        case 2:
            return model == TDS303 ? QStringLiteral("MQ0") : QStringLiteral("MQ");
        case 1:
            if (model == TDS303) return QStringLiteral("MQ") + ch;
            if (model == TDS302) return QStringLiteral("SQ");
            return QStringLiteral("MH") + ch;
        case 3:
            if (model == TDS303) return QStringLiteral("MQ") + ch;
            if (model == TDS302) return QStringLiteral("SQ");
            return QStringLiteral("MH0");
        default:
            return {};
    }
}

int NextMonitorState(int state) {
    switch (state) {
        case -1:
            // Step 4 has no query and maps to itself below, so the move on to 0 is left to the
            // caller.
            return 4;
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 0;
        default:
            return state;
    }
}

QString MonitorValueText(const QString& received) {
    // A "+" wins even when a "-" stands before it. Fewer than 8 characters may follow the sign, so
    // "000-1.75" gives "-1.75".
    auto sign = received.indexOf(QLatin1Char('+'));
    if (sign < 0) sign = received.indexOf(QLatin1Char('-'));
    return sign < 0 ? received : received.mid(sign, 8);
}

MonitorTarget CompleteReplyTarget(int state, int model) {
    // A TC-31K selects a channel between two values: the "MQ" of step 0 advances to 1 and fills
    // First, the "MH" of step 1 advances to 2 and fills neither, the "MQ" of step 2 advances to 3
    // and fills Second.
    if (model == TC31K)
        return state == 1 ? MonitorTarget::First : state == 3 ? MonitorTarget::Second : MonitorTarget::None;
    if (state == 1 || state == 3) return MonitorTarget::First;
    if (state == 2 || state == 0) return MonitorTarget::Second;
    return MonitorTarget::None;
}

QString HeldPeak(const QString& held, const QString& shown, bool max) {
    const double h = platform::LeadingNumber(held), s = platform::LeadingNumber(shown);
    return (max ? h < s : h > s) ? shown : held;
}

std::optional<int> SecondChannelOf(const QString& box) {
    const QString text = box.trimmed();
    // The size test comes first so that at(0) is not reached on an empty box; " 3 " gives 3, "12"
    // gives nothing.
    if (text.size() != 1 || text.at(0) < QLatin1Char('0') || text.at(0) > QLatin1Char('4'))
        return std::nullopt;
    return text.at(0).unicode() - u'0';
}

}  // namespace instrument
