// The whole program with the file windows on file systems of the test's own:
// three "drives" in a temporary folder (A holds the home folder, B is a second
// disk, C is listed but cannot be opened), with free space and volume names
// that the test sets.
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>
#include <map>

#include "app/file_operations_window.h"
#include "app/file_window_parts.h"
#include "app/load_window.h"
#include "app/save_window.h"
#include "platform/ui/file_lists.h"
#include "record/record_file.h"
#include "shell_fixture.h"

namespace app::testing {

class FakeFileSystems : public platform::FileSystems {
public:
    QStringList drives() const override { return driveList; }
    std::optional<qint64> freeBytes(const QString& folder) const override {
        const auto found = free.find(driveOf(folder));
        if (found == free.end()) return qint64{1} << 30;
        return found->second;
    }
    QString volumeName(const QString& folder) const override {
        const auto found = volumes.find(driveOf(folder));
        return found == volumes.end() ? QString() : found->second;
    }
    QString homeFolder() const override { return home; }
    QString workingFolder() const override { return home; }
    QString documentsFolder() const override { return home; }

    QStringList driveList;
    // Per drive; a drive missing here has 1 GiB free, std::nullopt cannot be read.
    std::map<QString, std::optional<qint64>> free;
    std::map<QString, QString> volumes;
    QString home;
};

// Made before the shell that is given them (see OwnDoubles).
struct FileSystemsDouble {
    FakeFileSystems fs;
};

class FileWindowsTest : protected FileSystemsDouble, public ShellTest {
protected:
    FileWindowsTest() : ShellTest({.fileSystems = &fs}) {
        EXPECT_TRUE(disks.isValid());
        driveA = disks.path() + QStringLiteral("/A");
        driveB = disks.path() + QStringLiteral("/B");
        driveC = disks.path() + QStringLiteral("/C");  // never created
        home = driveA + QStringLiteral("/home/user");
        QDir().mkpath(home);
        QDir().mkpath(driveB);
        fs.driveList = {driveA, driveB, driveC};
        fs.home = home;
    }
    // The windows go before the file systems they were given.
    ~FileWindowsTest() override {
        shell.reset();
        QCoreApplication::processEvents();
    }

    // A test that differs from the empty record in every part a window shows.
    static std::unique_ptr<record::TestRecord> sampleTest(const QString& project) {
        auto test = std::make_unique<record::TestRecord>();
        auto& c = test->conditions;
        c.ProjectName1.store(project);
        c.ProjectName2.store(QStringLiteral("  第２工区  "));
        c.TestKind.store(QStringLiteral("多サイクル確認試験"));
        c.TendonType.store(QStringLiteral("SEEE F70TA"));
        c.UnitSystem = 1;
        c.HeadGaugeCount = 2;
        test->supervisor.SupervisorName.store(QStringLiteral("山田 太郎"));
        test->supervisor.HideSupervisorOnPrint = 1;
        test->stages.PointCount = 3;
        test->stages.PointLoad[1000].store(QStringLiteral("512.5"));
        test->readings.HeadDisplacement[3][1000].store(QStringLiteral("12.34"));
        test->analysis.FrictionSpare = 2.5f;
        return test;
    }
    static void writeTest(const QString& path, const QString& project) {
        ASSERT_TRUE(record::WriteTestRecord(*sampleTest(project), path));
    }
    static void writeBytes(const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    static std::unique_ptr<record::TestRecord> readTest(const QString& path) {
        auto test = std::make_unique<record::TestRecord>();
        if (!record::ReadTestRecord(*test, path)) return nullptr;
        return test;
    }
    static QStringList filesIn(const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // Clicks an entry of a list as the user does.
    void clickEntry(QListWidget* list, const QString& text) {
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
        QCoreApplication::processEvents();
    }
    // Opens a folder of a folder list by a double click on its entry.
    void openFolder(platform::DirListBox* list, const QString& folder) {
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row) {
            if (list->folderAt(row) != folder) continue;
            QListWidgetItem* entry = list->item(row);
            list->scrollToItem(entry);
            const QPoint at = list->visualItemRect(entry).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
            return;
        }
        ADD_FAILURE() << "no folder entry " << folder.toStdString();
    }
    // Types into a box as the user does, after selecting its text.
    void type(QWidget* box, const QString& text) {
        ASSERT_NE(box, nullptr);
        auto* edit = qobject_cast<QLineEdit*>(box);
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Delete);
            return;
        }
        // The test library types ASCII keys only; other characters come as
        // an input method would give them.
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, static_cast<char>(c.unicode()));
            else
                edit->insert(QString(c));
        }
    }

    void clearMessages() {
        messages.shown.clear();
        log.events.clear();
    }

    QTemporaryDir disks;
    QString driveA, driveB, driveC, home;
};

}  // namespace app::testing
