// The channel scaling of the control panels.
#include "instrument/channel_scaling.h"

#include <cmath>

#include "instrument/link_settings.h"
#include "platform/core/field_text.h"
#include "platform/core/text.h"

namespace instrument {

namespace {

// Indexed by the decimals. Scaled refuses a value outside 0..2, so its two callers index this
// after that check.
const char* const kPictures[] = {"######0", "#####0.0", "#####0.00"};

std::optional<double> Scaled(const QString& valueText, const QString& coefficientText, int decimals,
                             int model) {
    static const double kFactors[] = {1, 0.1, 0.01};
    if (decimals < 0 || decimals > 2) return std::nullopt;
    // A typed coefficient beyond a double gives no reading.
    const auto coefficient = platform::FieldNumber(coefficientText, platform::kAnyWidth);
    if (!coefficient) return std::nullopt;
    // Both factors can be finite and their product still overflow, hence the isfinite test on the
    // result.
    double value = platform::LeadingNumber(valueText) * *coefficient;
    // The TDS302 value counts in units of the last decimal: 1234 with coefficient 1 and two
    // decimals becomes 12.34. For other models the decimals change the picture alone, not the
    // value.
    if (model == TDS302) value *= kFactors[decimals];
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<QString> ScaledValue(const QString& valueText, const QString& coefficientText, int decimals,
                                   int model) {
    const auto value = Scaled(valueText, coefficientText, decimals, model);
    if (!value) return std::nullopt;
    return platform::FormatPicture(*value, kPictures[decimals]);
}

std::optional<QString> ScaledReading(const QString& valueText, const QString& coefficientText, int decimals,
                                     int model) {
    const auto value = Scaled(valueText, coefficientText, decimals, model);
    if (!value) return std::nullopt;
    return platform::FieldText(*value, kPictures[decimals]);
}

bool ScanReplyComplete(const QString& reply) {
    if (!reply.contains(QLatin1Char('\''))) return false;
    // The second test adds the lower-case "e" near the end; a capital one has already passed.
    // Without the apostrophe neither counts.
    return reply.contains(QLatin1Char('E')) ||
           reply.right(13).contains(QLatin1Char('E'), Qt::CaseInsensitive);
}

int ScanAttempts(int model) {
    return model == TDS303 ? 1 : 3;
}

}  // namespace instrument
