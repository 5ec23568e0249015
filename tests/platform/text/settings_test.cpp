// The settings files as the program reads them: the user's file over the
// installation's, each value with the file that holds it, and the values of
// the installation alone. The files are put in a folder of the test's own.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/core/settings.h"

namespace platform {
namespace {

class IniSettingsTest : public ::testing::Test {
protected:
    IniSettingsTest() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           folder.path() + QStringLiteral("/user"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                           folder.path() + QStringLiteral("/system"));
    }
    void put(QSettings::Scope scope, const QString& application, const QString& key, const QString& value) {
        QSettings(QSettings::IniFormat, scope, QStringLiteral("Rilvanto"), application).setValue(key, value);
    }
    QTemporaryDir folder;
    IniSettings settings;
    const QString key = QStringLiteral("Logger/HiddenModeAccessCode");
};

TEST_F(IniSettingsTest, TheUsersFilesComeBeforeTheInstallations) {
    const QString user = folder.path() + QStringLiteral("/user/Rilvanto/Rilvanto.ini");
    const QString userOrganisation = folder.path() + QStringLiteral("/user/Rilvanto.ini");
    const QString system = folder.path() + QStringLiteral("/system/Rilvanto/Rilvanto.ini");
    EXPECT_EQ(settings.userFile(), user);
    EXPECT_FALSE(settings.value(key));

    put(QSettings::SystemScope, QStringLiteral("Rilvanto"), key, QStringLiteral("1234567"));
    ASSERT_TRUE(settings.value(key));
    EXPECT_EQ(settings.value(key)->text, QStringLiteral("1234567"));
    EXPECT_EQ(settings.value(key)->file, system);

    put(QSettings::UserScope, QString(), key, QStringLiteral("2345678"));
    EXPECT_EQ(settings.value(key)->file, userOrganisation);
    put(QSettings::UserScope, QStringLiteral("Rilvanto"), key, QStringLiteral("7654321"));
    EXPECT_EQ(settings.value(key)->text, QStringLiteral("7654321"));
    EXPECT_EQ(settings.value(key)->file, user);
    EXPECT_FALSE(settings.value(QStringLiteral("SerialPorts/Com1")));
}

TEST_F(IniSettingsTest, TheInstallationsValueNeverComesFromTheUser) {
    put(QSettings::UserScope, QStringLiteral("Rilvanto"), key, QStringLiteral("7654321"));
    put(QSettings::SystemScope, QString(), key, QStringLiteral("2345678"));  // not the program's own file
    EXPECT_FALSE(settings.installationValue(key));
    put(QSettings::SystemScope, QStringLiteral("Rilvanto"), key, QStringLiteral("1234567"));
    EXPECT_EQ(settings.installationValue(key), QStringLiteral("1234567"));
}

}  // namespace
}  // namespace platform
