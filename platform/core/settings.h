// The program's settings: Qt's INI settings Rilvanto/Rilvanto.ini, the
// user's file ($XDG_CONFIG_HOME/Rilvanto/Rilvanto.ini) over the
// installation's (/etc/xdg/Rilvanto/Rilvanto.ini).
#pragma once

#include <QString>
#include <optional>

namespace platform {

// A setting as it was found: its text and the file that holds it.
struct SettingValue {
    QString text;
    QString file;
};

class Settings {
public:
    virtual ~Settings() = default;
    // The value of a key ("Group/Name"): the user's files first, then the
    // installation's; empty when none holds the key.
    virtual std::optional<SettingValue> value(const QString& key) const = 0;
    // The value of a key in the installation's file alone; the user's files
    // are never read.
    virtual std::optional<QString> installationValue(const QString& key) const = 0;
    // The user's file, in which a setting can be made.
    virtual QString userFile() const = 0;
};

// The settings files of this computer, through QSettings.
class IniSettings : public Settings {
public:
    std::optional<SettingValue> value(const QString& key) const override;
    std::optional<QString> installationValue(const QString& key) const override;
    QString userFile() const override;
};

}  // namespace platform
