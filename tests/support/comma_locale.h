// A desktop locale that writes decimals with a comma (de_DE.UTF-8) put on
// the C library for the life of the guard, as the application object puts
// the desktop's locale on it at start. Where the system lacks the locale it
// is made with localedef in a temporary folder (scripts/test makes it
// beforehand). The guard puts the locale the tests run under back.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace rilvanto_tests {

class CommaLocale {
public:
    CommaLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {
        if (!std::setlocale(LC_ALL, kName)) made();
        char written[16];
        std::snprintf(written, sizeof written, "%.2f", 0.25);
        active_ = std::string(written) == "0,25";
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, saved_.c_str());
        if (folder_) unsetenv("LOCPATH");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    // The C library writes 0.25 as "0,25" now.
    bool active() const { return active_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";

    void made() {
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid()) return;
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), folder_->filePath(QString::fromLatin1(kName))});
        if (!localedef.waitForFinished(60000)) return;
        setenv("LOCPATH", folder_->path().toLocal8Bit().constData(), 1);
        std::setlocale(LC_ALL, kName);
    }

    std::string saved_;
    std::unique_ptr<QTemporaryDir> folder_;
    bool active_ = false;
};

}  // namespace rilvanto_tests
