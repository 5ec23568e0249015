// The command-line tools some tests read a printed or exported file back
// with: pdftotext, pdfinfo, pdffonts and pdftoppm of poppler-utils, and
// unzip. scripts/setup installs their packages with the other test packages,
// so a test that finds one missing fails, naming the package, rather than
// passing over what it checks.
#pragma once

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QString>

namespace rilvanto_tests {

// The path of the tool, or empty after a failure of the running test that
// names the Debian package to install.
inline QString NeededTool(const char* tool, const char* package) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (path.isEmpty())
        ADD_FAILURE() << tool << " is not installed: install the Debian package " << package
                      << " (scripts/setup lists it with the test packages)";
    return path;
}

inline QString PopplerTool(const char* tool) {
    return NeededTool(tool, "poppler-utils");
}

}  // namespace rilvanto_tests
