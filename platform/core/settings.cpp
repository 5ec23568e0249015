// The settings files through QSettings: the files in the order QSettings
// looks them up in, each read on its own so that the file of a value is
// known.
#include "platform/core/settings.h"

#include <QSettings>

namespace platform {

namespace {

const QString kOrganisation = QStringLiteral("Rilvanto");
const QString kApplication = QStringLiteral("Rilvanto");

}  // namespace

std::optional<SettingValue> IniSettings::value(const QString& key) const {
    // The user's Rilvanto/Rilvanto.ini and Rilvanto.ini, then the
    // installation's.
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
        for (const QString& application : {kApplication, QString()}) {
            QSettings file(QSettings::IniFormat, scope, kOrganisation, application);
            file.setFallbacksEnabled(false);
            if (file.contains(key)) return SettingValue{file.value(key).toString(), file.fileName()};
        }
    }
    return std::nullopt;
}

std::optional<QString> IniSettings::installationValue(const QString& key) const {
    QSettings file(QSettings::IniFormat, QSettings::SystemScope, kOrganisation, kApplication);
    file.setFallbacksEnabled(false);
    if (!file.contains(key)) return std::nullopt;
    return file.value(key).toString();
}

QString IniSettings::userFile() const {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, kOrganisation, kApplication).fileName();
}

}  // namespace platform
