// The system clipboard in plain-text form, behind an interface so that tests
// use a double. Texts read from it have their line ends made CR LF: a line
// feed alone or a carriage return alone becomes CR LF, and a text that does
// not end with a line end gets one, so that a column copied from any
// spreadsheet or editor arrives as lines the grids can paste.
#pragma once

#include <QString>
#include <optional>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empties the clipboard and puts the text on it.
    virtual void setText(const QString& text) = 0;
    // The plain text on the clipboard with CR LF line ends, or nothing when
    // it holds no plain text.
    virtual std::optional<QString> text() const = 0;
};

// The line-end rule above.
QString WithCrLfLineEnds(const QString& text);

// The system clipboard of the desktop.
class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
    std::optional<QString> text() const override;
};

}  // namespace platform
