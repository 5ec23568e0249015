// The real message boxes, beep, document opener, screen and program end.
#include "platform/ui/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <clocale>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace platform {

namespace {

using ButtonSet = std::vector<std::pair<QMessageBox::StandardButton, MsgResult>>;

ButtonSet ButtonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK:
            return {{QMessageBox::Ok, MsgResult::OK}};
        case MsgButtons::OKCancel:
            return {{QMessageBox::Ok, MsgResult::OK}, {QMessageBox::Cancel, MsgResult::Cancel}};
        case MsgButtons::YesNo:
            return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
        case MsgButtons::YesNoCancel:
            return {{QMessageBox::Yes, MsgResult::Yes},
                    {QMessageBox::No, MsgResult::No},
                    {QMessageBox::Cancel, MsgResult::Cancel}};
    }
    return {{QMessageBox::Ok, MsgResult::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::None:
            return QMessageBox::NoIcon;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Whether a window of the application stays above the others.
bool AnyOnTopWindowShown() {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
    }
    return false;
}

MsgResult ShowMessageBox(const MessageSpec& spec, QWidget* owner) {
    // Parented to its owner: the box is a dialog of that window, modal,
    // centred over it and without a taskbar entry of its own.
    // The owner may be closed while the box is open; the box then goes with
    // it and the answer is the one of closing the box.
    QPointer<QMessageBox> guard(new QMessageBox(owner));
    QMessageBox& box = *guard;
    box.setFont(DefaultWindowFont());
    box.setWindowModality(Qt::ApplicationModal);
    if (AnyOnTopWindowShown()) box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setWindowTitle(spec.title);
    box.setIcon(IconOf(spec.icon));
    box.setTextFormat(Qt::PlainText);
    // Lines of the messages end in CR LF.
    QString text = spec.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    box.setText(text);

    const ButtonSet set = ButtonsOf(spec.buttons);
    std::vector<QPushButton*> buttons;
    for (const auto& entry : set) buttons.push_back(box.addButton(entry.first));
    const std::size_t chosen =
        spec.defaultButton >= 0 && static_cast<std::size_t>(spec.defaultButton) < set.size()
            ? static_cast<std::size_t>(spec.defaultButton)
            : 0;
    box.setDefaultButton(buttons[chosen]);
    // Closing the box answers Cancel where the set has it, else its last
    // button.
    std::size_t escape = set.size() - 1;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i].second == MsgResult::Cancel) escape = i;
    }
    box.setEscapeButton(buttons[escape]);

    box.exec();
    if (!guard) return set[escape].second;
    MsgResult result = set[escape].second;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (guard->clickedButton() == buttons[i]) result = set[i].second;
    }
    delete guard.data();
    return result;
}

class SystemBeeperImpl : public Beeper {
public:
    void beep() override { QApplication::beep(); }
};

// How long the desktop's opener may take to say whether it found an
// application; one still running then has started it.
constexpr int kOpenerAnswerMs = 3000;

class DesktopOpenerImpl : public DocumentOpener {
public:
    bool openFile(const QString& path) override {
        if (path.isEmpty() || !QFileInfo::exists(path)) return false;
        const QString file = QFileInfo(path).absoluteFilePath();
        // xdg-open tells by its exit status whether an application took the
        // file; QDesktopServices only whether xdg-open could be started.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
        auto* process = new QProcess(qApp);
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        QObject::connect(process, &QProcess::errorOccurred, process, &QObject::deleteLater);
        process->start(opener, {file});
        if (!process->waitForStarted()) return false;
        if (!process->waitForFinished(kOpenerAnswerMs)) return true;
        return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }
    bool openUrl(const QString& url) override {
        const QUrl address(url, QUrl::StrictMode);
        if (!address.isValid() || address.scheme().isEmpty()) return false;
        return QDesktopServices::openUrl(address);
    }
};

class PrimaryScreenImpl : public Screen {
public:
    QRect geometry() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry() : QRect();
    }
    QRect availableGeometry() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
};

}  // namespace

void InstallJapaneseTranslations(QCoreApplication& application) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    for (const QString& folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QStringLiteral("/usr/share/qt6/translations")}) {
        auto translator = std::make_unique<QTranslator>(&application);
        if (translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.release());
            return;
        }
    }
}

void UseCNumberFormats() {
    std::setlocale(LC_NUMERIC, "C");
}

Beeper& SystemBeeper() {
    static SystemBeeperImpl beeper;
    return beeper;
}

DocumentOpener& DesktopOpener() {
    static DesktopOpenerImpl opener;
    return opener;
}

Screen& PrimaryScreen() {
    static PrimaryScreenImpl screen;
    return screen;
}

MsgResult QtWindowMessageBoxes::show(const MessageSpec& spec) {
    QWidget* owner = nullptr;
    if (const Window* active = windows_.activeWindow(); active && active->isVisible())
        owner = active->widget();
    if (!owner) owner = QApplication::activeWindow();
    return ShowMessageBox(spec, owner);
}

void QtProgramControl::endProgram() {
    windows_.closeAllWithoutHandlers();
    QCoreApplication::exit(0);
}

}  // namespace platform
