// Drive, folder and file lists on the mounted file systems.
#include "platform/ui/file_lists.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The kernel's own file systems and read-only images, never a place for data.
const QSet<QString>& PseudoTypes() {
    // Built at the first call and shared afterwards. DataDrives looks up the type of a mount here
    // by its exact name.
    static const QSet<QString> types = {
        QStringLiteral("proc"),
        QStringLiteral("sysfs"),
        QStringLiteral("devtmpfs"),
        QStringLiteral("devpts"),
        QStringLiteral("cgroup"),
        QStringLiteral("cgroup2"),
        QStringLiteral("securityfs"),
        QStringLiteral("pstore"),
        QStringLiteral("efivarfs"),
        QStringLiteral("debugfs"),
        QStringLiteral("tracefs"),
        QStringLiteral("configfs"),
        QStringLiteral("fusectl"),
        QStringLiteral("mqueue"),
        QStringLiteral("hugetlbfs"),
        QStringLiteral("bpf"),
        QStringLiteral("autofs"),
        QStringLiteral("binfmt_misc"),
        QStringLiteral("rpc_pipefs"),
        QStringLiteral("nsfs"),
        QStringLiteral("selinuxfs"),
        QStringLiteral("squashfs"),
        QStringLiteral("overlay"),
        QStringLiteral("nfsd"),
        QStringLiteral("fuse.gvfsd-fuse"),
        QStringLiteral("fuse.portal"),
        QStringLiteral("fuse.snapfuse"),
        QStringLiteral("fuse.lxcfs"),
    };
    return types;
}

// Kept apart from PseudoTypes because DataDrives makes an exception for these: they stay in the
// list when mounted on /tmp or /var/tmp.
bool IsMemoryType(const QString& type) {
    return type == QStringLiteral("tmpfs") || type == QStringLiteral("ramfs");
}

// Matches an area itself and what lies below it, but not a name that merely begins alike:
// "/run/lock" is in "/run", "/runner" is not.
bool InSystemArea(const QString& mountPoint) {
    static const QStringList areas = {QStringLiteral("/proc"), QStringLiteral("/sys"), QStringLiteral("/dev"),
                                      QStringLiteral("/run"), QStringLiteral("/snap")};
    for (const QString& area : areas) {
        if (mountPoint == area || mountPoint.startsWith(area + u'/')) return true;
    }
    return false;
}

// "\040" and the like, as the mount table writes blanks, tabs, line feeds and
// backslashes.
QString DecodeMountField(const QByteArray& field) {
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // An escape needs three characters after the backslash. In "my\040disk" the digits "040"
        // give 32, a blank, and i moves on so that the next character read is "d".
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int code = digits.toInt(&ok, 8);
            // Three octal digits reach up to 511, but one byte ends at 255. An escape that fails
            // the test is kept as written, backslash included.
            if (ok && digits.size() == 3 && code < 256) {
                out += static_cast<char>(code);
                i += 3;
                continue;
            }
        }
        out += c;
    }
    // The bytes are converted only once all are decoded, because an escape stands for one byte,
    // which may be just a part of a UTF-8 character.
    return QString::fromUtf8(out);
}

// Works on the text of the path alone: "/home/a/../b/" becomes "/home/b", a relative path is taken
// from the working folder, and symbolic links are not followed.
QString CleanFolder(const QString& folder) {
    if (folder.isEmpty()) return {};
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool Holds(const QString& drive, const QString& folder) {
    // The root is tested apart because adding a slash to it would give "//". For other drives the
    // added slash keeps "/mnt/data" from holding "/mnt/data2".
    if (drive == QStringLiteral("/")) return folder.startsWith(u'/');
    return folder == drive || folder.startsWith(drive + u'/');
}

// Names that differ only in case are ordered by a second, case-sensitive comparison, so their
// order does not depend on how the file system lists them.
int CompareNames(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded : a.compare(b, Qt::CaseSensitive);
}

}  // namespace

std::vector<MountEntry> ParseMountTable(const QByteArray& text) {
    std::vector<MountEntry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // Fields are split first and decoded afterwards, so that an escaped blank inside a mount
        // point does not break it in two. Lines with fewer than three fields, such as the empty
        // one after the last line feed, are skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3) continue;
        entries.push_back(
            {DecodeMountField(fields[0]), DecodeMountField(fields[1]), DecodeMountField(fields[2])});
    }
    return entries;
}

// Keeps the order of the table and lists a repeated mount point once. For example, "/" and "/home"
// on ext4, "proc" on "/proc", and tmpfs on "/dev/shm" and "/tmp" give "/", "/home" and "/tmp".
QStringList DataDrives(const std::vector<MountEntry>& mounts) {
    QStringList drives;
    for (const MountEntry& mount : mounts) {
        const QString& point = mount.mountPoint;
        if (!point.startsWith(u'/') || drives.contains(point)) continue;
        // The root passes whatever its type, so a system whose root is an overlay still has its
        // "/".
        if (point != QStringLiteral("/")) {
            if (PseudoTypes().contains(mount.type) || InSystemArea(point)) continue;
            if (IsMemoryType(mount.type) && point != QStringLiteral("/tmp") &&
                point != QStringLiteral("/var/tmp"))
                continue;
        }
        drives << point;
    }
    if (!drives.contains(QStringLiteral("/"))) drives.prepend(QStringLiteral("/"));
    return drives;
}

// The root already ends with a slash: "/" and "etc" give "/etc", not "//etc".
QString JoinPath(const QString& folder, const QString& name) {
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

NamePattern::NamePattern(const QString& pattern) {
    for (QString part : pattern.split(u';', Qt::SkipEmptyParts)) {
        part = part.trimmed();
        // One such part makes every name match, even one without a dot, so the remaining parts
        // need not be read.
        if (part == QStringLiteral("*.*") || part == QStringLiteral("*")) {
            any_ = true;
            return;
        }
        // The wildcard must fit the whole name: "*.txt; *.csv" takes "A.TXT" but not "a.txt.bak".
        parts_.push_back(QRegularExpression::fromWildcard(part, Qt::CaseInsensitive));
    }
}

bool NamePattern::matches(const QString& name) const {
    if (any_) return true;
    return std::any_of(parts_.begin(), parts_.end(),
                       [&](const QRegularExpression& part) { return part.match(name).hasMatch(); });
}

// ---------------------------------------------------------------------------

QString FileSystems::driveOf(const QString& folder) const {
    const QString clean = CleanFolder(folder);
    QString best;
    for (const QString& drive : drives()) {
        // Mount points nest, so the longest one that holds the folder wins: "/home/data" lies in
        // both "/" and "/home" and belongs to "/home". If none holds it, the result is empty.
        if (Holds(drive, clean) && drive.size() > best.size()) best = drive;
    }
    return best;
}

// The home folder is the start only on its own drive; for another drive it is the drive's top
// folder. The drive must be spelled as drives() gives it, since the two are compared as text.
QString FileSystems::startFolder(const QString& drive) const {
    const QString home = CleanFolder(homeFolder());
    if (!home.isEmpty() && driveOf(home) == drive) return home;
    return drive;
}

QStringList SystemFileSystems::drives() const {
    QFile table(QStringLiteral("/proc/self/mounts"));
    QStringList result;
    if (table.open(QIODevice::ReadOnly)) result = DataDrives(ParseMountTable(table.readAll()));
    // DataDrives adds the root itself, so this serves the case where the mount table cannot be
    // opened.
    if (result.isEmpty()) result << QStringLiteral("/");
    // The drive of the home folder is always offered, whatever it is.
    const QString homeRoot = QStorageInfo(homeFolder()).rootPath();
    if (!homeRoot.isEmpty() && !result.contains(homeRoot)) result << homeRoot;
    return result;
}

std::optional<qint64> SystemFileSystems::freeBytes(const QString& folder) const {
    // Asked of the file system directly: the mount table that a storage
    // query reads first is not needed for the count.
    struct statvfs storage {};
    if (folder.isEmpty() || ::statvfs(QFile::encodeName(folder).constData(), &storage) != 0)
        return std::nullopt;
    // Counts the blocks open to ordinary users, in units of f_frsize: 1,000 blocks of 4,096 bytes
    // give 4,096,000. The count is widened before the multiplication so that a narrower type
    // cannot overflow.
    const auto bytes = static_cast<unsigned long long>(storage.f_bavail) * storage.f_frsize;
    // A larger count would turn negative in the cast, so it is reported as unknown.
    if (bytes > static_cast<unsigned long long>(std::numeric_limits<qint64>::max())) return std::nullopt;
    return static_cast<qint64>(bytes);
}

QString SystemFileSystems::volumeName(const QString& folder) const {
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.name() : QString();
}

QString SystemFileSystems::homeFolder() const {
    return QDir::homePath();
}

QString SystemFileSystems::workingFolder() const {
    return QDir::currentPath();
}

// The folder returned need not exist yet.
QString SystemFileSystems::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// ---------------------------------------------------------------------------

DriveListBox::DriveListBox(FileSystems& fileSystems, QWidget* parent)
    : QComboBox(parent), fileSystems_(fileSystems) {
    setEditable(false);
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        // Refilling the list moves the current index several times; filling_ keeps those moves
        // from being reported as a choice.
        if (!filling_) emit Change();
    });
}

// Read from the entry's data, because the caption may also carry the volume name.
QString DriveListBox::drive() const {
    return currentData().toString();
}

// Searches the list as last filled, so a drive mounted since then is refused until the next
// refresh(). A refusal leaves the choice as it was.
bool DriveListBox::setDrive(const QString& drive) {
    const int index = findData(drive);
    if (index < 0) return false;
    setCurrentIndex(index);  // raises Change when it differs
    return true;
}

void DriveListBox::refresh() {
    const QString shown = drive();
    QStringList drives = fileSystems_.drives();
    // A shown drive that is no longer mounted stays in the list, so that refreshing does not
    // silently move the choice to another one.
    if (!shown.isEmpty() && !drives.contains(shown)) drives << shown;
    filling_ = true;
    clear();
    for (const QString& drive : drives) {
        const QString volume = fileSystems_.volumeName(drive);
        addItem(volume.isEmpty() ? drive : drive + QStringLiteral(" [") + volume + u']', drive);
    }
    const int index = findData(shown);
    // At the first fill nothing is shown yet, so findData gives -1 and the first drive is chosen.
    setCurrentIndex(index >= 0 ? index : 0);
    filling_ = false;
}

void DriveListBox::showPopup() {
    // Media come and go: the list is read again each time it opens.
    refresh();
    QComboBox::showPopup();
}

// ---------------------------------------------------------------------------

DirListBox::DirListBox(FileSystems& fileSystems, QWidget* parent)
    : QListWidget(parent), fileSystems_(fileSystems) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The path is copied out of the item first, because setPath calls fill(), which deletes
        // the item.
        if (item) setPath(item->data(Qt::UserRole).toString());
    });
}

bool DirListBox::setPath(const QString& folder) {
    const QString clean = CleanFolder(folder);
    const QFileInfo info(clean);
    // Listing a folder needs the right to read it, and entering it the right to execute. A refused
    // folder leaves the path and the list unchanged.
    if (clean.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    // The folder already open is accepted without reading it again or raising Change; refresh()
    // reads it again.
    if (clean == path_) return true;
    path_ = clean;
    fill();
    // Raised after the fill, so that a receiver finds the new path and entries in place.
    emit Change();
    return true;
}

void DirListBox::refresh() {
    fill();
}

// A row outside the list gives an empty string.
QString DirListBox::folderAt(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toString() : QString();
}

// For "/home/data/old" on the drive "/home" the rows are "/home", "data" and "old", indented by 0,
// 2 and 4 blanks, then the subfolders of "old" by 6.
void DirListBox::fill() {
    clear();
    if (path_.isEmpty()) return;
    QString root = fileSystems_.driveOf(path_);
    if (root.isEmpty()) root = QStringLiteral("/");

    // The open chain: the drive, each folder down to the open one.
    QStringList chain{root};
    if (path_ != root) {
        // Cuts off the drive and the slash after it. The root is itself that slash, so one
        // character goes; for "/home" six go, and "data/old" remains.
        const QString rest = root == QStringLiteral("/") ? path_.mid(1) : path_.mid(root.size() + 1);
        QString folder = root;
        for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
            folder = JoinPath(folder, part);
            chain << folder;
        }
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString indent = QStringLiteral("  ");
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        const QString caption = depth == 0 ? folder : QFileInfo(folder).fileName();
        auto* entry = new QListWidgetItem(open, indent.repeated(depth) + caption, this);
        entry->setData(Qt::UserRole, folder);
        // Ends as the last folder of the chain, the open one. The chain holds at least the drive,
        // so this is not null after the loop.
        current = entry;
        ++depth;
    }
    // Hidden folders are left out, as the filter does not ask for them.
    QStringList subfolders = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(subfolders.begin(), subfolders.end(),
              [](const QString& a, const QString& b) { return CompareNames(a, b) < 0; });
    for (const QString& name : subfolders) {
        auto* entry = new QListWidgetItem(closed, indent.repeated(depth) + name, this);
        // The row's text is indented and holds only the name, so folderAt and the double click
        // take the full path from here.
        entry->setData(Qt::UserRole, JoinPath(path_, name));
    }
    setCurrentItem(current);
}

// ---------------------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemClicked, this, [this] { emit Click(); });
}

// The folder is not checked: one that cannot be read just gives an empty list.
void FileListBox::setPath(const QString& folder) {
    path_ = CleanFolder(folder);
    refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    pattern_ = pattern;
    matcher_ = NamePattern(pattern_);
    refresh();
}

void FileListBox::refresh() {
    const QListWidgetItem* selected = currentItem();
    // The name is copied before clear() deletes the item, and serves to find the same file again
    // after the refill, whatever its new row.
    const QString keep = selected ? selected->text() : QString();
    clear();
    if (path_.isEmpty()) return;
    QStringList names;
    for (const QFileInfo& info : QDir(path_).entryInfoList(QDir::Files, QDir::NoSort)) {
        const QString name = info.fileName();
        if (matcher_.matches(name)) names << name;
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return CompareNames(a, b) < 0; });
    addItems(names);
    if (!keep.isEmpty()) {
        const int row = static_cast<int>(names.indexOf(keep));
        // Raises no Click, which comes only from the mouse and the keyboard. A file that has gone,
        // or no longer fits the pattern, leaves the list without this selection.
        if (row >= 0) setCurrentRow(row);
    }
}

QStringList FileListBox::fileNames() const {
    QStringList names;
    for (int row = 0; row < count(); ++row) names << item(row)->text();
    return names;
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Compares the row before and after the key, so an arrow key at the end of the list raises
    // nothing, while a move from no row (-1) to the first (0) does.
    if (currentRow() != before && currentRow() >= 0) emit Click();
}

// ---------------------------------------------------------------------------

PathBox::PathBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A path may have no blank to break at, so lines break at any character; with the horizontal
    // scroll bar off, a long path would otherwise be cut.
    setWordWrapMode(QTextOption::WrapAnywhere);
    // Without this the editor would keep the Tab key instead of passing the focus on.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colors = palette();
    // Gives the text area the button colour, so that it looks like a label and not like a field to
    // type in.
    colors.setColor(QPalette::Base, colors.color(QPalette::Button));
    setPalette(colors);
    // Set on the viewport, since that is the widget under the mouse and has the text cursor of an
    // editor.
    viewport()->setCursor(Qt::ArrowCursor);
}

}  // namespace platform
