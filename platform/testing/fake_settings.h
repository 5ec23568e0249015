// A settings double: the user's and the installation's file as two tables,
// under made-up file names.
#pragma once

#include <QString>
#include <map>

#include "platform/core/settings.h"

namespace platform::testing {

// Answers lookups from two in-memory maps that a test fills directly, searching the user's before
// the installation's, and returns with each value the name of the file it counts as coming from.
class FakeSettings : public Settings {
public:
    std::optional<SettingValue> value(const QString& key) const override {
        // Presence decides, not content: an empty text in the user's map still hides the
        // installation's value.
        if (const auto found = user.find(key); found != user.end())
            return SettingValue{found->second, userFile()};
        if (const auto found = installation.find(key); found != installation.end())
            return SettingValue{found->second, installationFile};
        return std::nullopt;
    }
    std::optional<QString> installationValue(const QString& key) const override {
        // The user's map is skipped, so a key set in both gives the installation's text here.
        const auto found = installation.find(key);
        if (found == installation.end()) return std::nullopt;
        return found->second;
    }
    QString userFile() const override { return userFileName; }

    std::map<QString, QString> user, installation;
    QString userFileName = QStringLiteral("/home/user/.config/Rilvanto/Rilvanto.ini");
    QString installationFile = QStringLiteral("/etc/xdg/Rilvanto/Rilvanto.ini");
};

}  // namespace platform::testing
