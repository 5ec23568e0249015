// The system clipboard and the line-end rule of texts read from it.
#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

// Text goes to the clipboard unchanged and is adjusted only on the way back: text() sends what it
// reads through this one pass from left to right, which writes CR LF for each line end it meets.
// Thus "a\nb" becomes "a\r\nb\r\n", while empty text stays empty.
QString WithCrLfLineEnds(const QString& text) {
    QString result;
    result.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            result += QStringLiteral("\r\n");
            // Steps over the line feed of a CR LF pair, which would otherwise count as a second
            // line end and add an empty line.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            result += QStringLiteral("\r\n");
        } else {
            result += c;
        }
    }
    if (!result.isEmpty() && !result.endsWith(QStringLiteral("\r\n"))) result += QStringLiteral("\r\n");
    return result;
}

void SystemClipboard::setText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

std::optional<QString> SystemClipboard::text() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText()) return std::nullopt;
    return WithCrLfLineEnds(data->text());
}

}  // namespace platform
