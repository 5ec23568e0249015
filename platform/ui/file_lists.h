// Drive, folder and file lists for the windows that save, load and delete
// files. A "drive" is a mounted file system, named by its mount point; the
// folder list shows the open folder with its parents up to the drive's mount
// point and its subfolders below it; the file list shows the files of one
// folder that match a pattern, without regard to letter case. Setting a list
// in code raises its change event just as the user's choice does.
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace platform {

// One line of the kernel's mount table.
struct MountEntry {
    QString device;
    QString mountPoint;
    QString type;
};

// Reads the lines of /proc/self/mounts; the octal escapes of blanks and
// backslashes ("\040") are decoded.
std::vector<MountEntry> ParseMountTable(const QByteArray& text);

// The mount points that the drive lists offer, in table order: real file
// systems (disks, removable media, network shares), not the kernel's own
// (proc, sysfs, cgroup, ...), not system runtime areas (/proc, /sys, /dev,
// /run, /snap) and memory file systems only at /tmp or /var/tmp. The root is
// always offered; a mount point mounted twice is offered once.
QStringList DataDrives(const std::vector<MountEntry>& mounts);

// folder + "/" + name, with a single separator in the root folder.
QString JoinPath(const QString& folder, const QString& name);

// A file name pattern such as "*.gaf" or "*.txt;*.csv" made ready once, for
// matching many names; letter case is not told apart.
class NamePattern {
public:
    explicit NamePattern(const QString& pattern);
    bool matches(const QString& name) const;

private:
    bool any_ = false;
    std::vector<QRegularExpression> parts_;
};

// The file systems as the lists see them.
class FileSystems {
public:
    virtual ~FileSystems() = default;
    // The drives offered, as mount points.
    virtual QStringList drives() const = 0;
    // The free bytes available on the file system that holds folder; empty
    // when they cannot be read.
    virtual std::optional<qint64> freeBytes(const QString& folder) const = 0;
    // The volume label of the file system that holds folder; may be empty.
    virtual QString volumeName(const QString& folder) const = 0;
    // The folder the data files default to.
    virtual QString homeFolder() const = 0;
    // The program's working folder.
    virtual QString workingFolder() const = 0;
    // The user's documents folder; empty when there is none.
    virtual QString documentsFolder() const = 0;

    // The offered drive that holds folder: the longest mount point that is
    // the folder or one of its parents; empty when none is.
    QString driveOf(const QString& folder) const;
    // The folder a drive opens at when it is chosen: the home folder when it
    // lies on that drive, otherwise the drive's mount point.
    QString startFolder(const QString& drive) const;
};

// The file systems of this computer (/proc/self/mounts and the storage
// queries of the system).
class SystemFileSystems : public FileSystems {
public:
    QStringList drives() const override;
    std::optional<qint64> freeBytes(const QString& folder) const override;
    QString volumeName(const QString& folder) const override;
    QString homeFolder() const override;
    QString workingFolder() const override;
    QString documentsFolder() const override;
};

// The drive list. Its text shows a mount point and, when there is one, the
// volume label in brackets; drive() is the mount point alone.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(FileSystems& fileSystems, QWidget* parent);
    QString drive() const;
    // Selects a drive of the list; raises Change when it differs from the
    // one shown. False, and nothing changes, when the list has no such drive.
    bool setDrive(const QString& drive);
    // Reads the drives again, keeping the one shown where it still exists.
    void refresh();
    void showPopup() override;

signals:
    void Change();

private:
    FileSystems& fileSystems_;
    bool filling_ = false;
};

// The folder list: the open folder, its parents up to the drive, and its
// subfolders. A double click on an entry opens that folder.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(FileSystems& fileSystems, QWidget* parent);
    // The open folder, "/" separated, without a trailing separator except
    // for the root itself.
    const QString& path() const { return path_; }
    // Opens a folder; raises Change when it differs from the open one. False,
    // and nothing changes, when the folder does not exist or cannot be read.
    bool setPath(const QString& folder);
    // Reads the subfolders again.
    void refresh();
    // The folder an entry stands for.
    QString folderAt(int row) const;

signals:
    void Change();

private:
    void fill();

    FileSystems& fileSystems_;
    QString path_;
};

// The file list: the files of a folder whose names match the pattern, sorted
// by name; hidden files (starting with ".") are left out.
class FileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    const QString& path() const { return path_; }
    // Shows the files of folder (read again even when it is the same one).
    void setPath(const QString& folder);
    const QString& pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    // Reads the folder again; a selected name that is still there stays
    // selected, without a Click.
    void refresh();
    QStringList fileNames() const;
    // The selected entry, -1 when none.
    int listIndex() const { return currentRow(); }

signals:
    // The user clicked an entry or moved the selection with the keyboard.
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    NamePattern matcher_{pattern_};
};

// A box that shows a path over several lines; it cannot be typed into, but
// its text can be selected and copied.
class PathBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PathBox(QWidget* parent);
    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
};

}  // namespace platform
