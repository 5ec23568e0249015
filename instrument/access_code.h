// HiddenModeAccessCode: the code that opens the logger window's full view, a
// setting of the installation only.
#pragma once

#include <QString>
#include <optional>

namespace platform {
class Settings;
}

namespace instrument {

// Logger/HiddenModeAccessCode of the installation's settings file
// Rilvanto/Rilvanto.ini (the system XDG config folders, /etc/xdg by default),
// never the user's: a 7-digit number; empty when unset or not such a number.
std::optional<long long> HiddenModeAccessCode(const platform::Settings& settings);

// Whether the access box opens the full view: its leading number equals the
// code. An empty box never matches, nor does any box without a code.
bool AccessCodeMatches(const QString& box, const std::optional<long long>& code);

}  // namespace instrument
