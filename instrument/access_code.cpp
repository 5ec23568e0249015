// Reading and checking the access code of the logger window's full view.
#include "instrument/access_code.h"

#include <cmath>

#include "platform/core/settings.h"
#include "platform/core/text.h"

namespace instrument {

std::optional<long long> HiddenModeAccessCode(const platform::Settings& settings) {
    const QString text = settings.installationValue(QStringLiteral("Logger/HiddenModeAccessCode"))
                             .value_or(QString())
                             .trimmed();
    // An unset value has been trimmed to nothing by now and fails here too.
    if (text.size() != 7) return std::nullopt;
    // isDigit also accepts the digits of other scripts, full-width ones among them; the second
    // test keeps the code to ASCII 0 to 9.
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > 0x7f) return std::nullopt;
    return text.toLongLong();
}

bool AccessCodeMatches(const QString& box, const std::optional<long long>& code) {
    if (!code || box.trimmed().isEmpty()) return false;
    const double value = platform::LeadingNumber(box);
    // Compared as numbers, so the code 0012345 is met by 12345 as well.
    return std::isfinite(value) && value == static_cast<double>(*code);
}

}  // namespace instrument
