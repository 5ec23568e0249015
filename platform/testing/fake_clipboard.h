// A clipboard double: holds a text or nothing, and reads it back with the
// same line-end rule as the system clipboard.
#pragma once

#include <optional>

#include "platform/ui/clipboard.h"

namespace platform::testing {

class FakeClipboard : public Clipboard {
public:
    void setText(const QString& text) override { held = text; }
    std::optional<QString> text() const override {
        if (!held) return std::nullopt;
        return WithCrLfLineEnds(*held);
    }
    // What is on the clipboard as it was put there; nothing: no plain text.
    std::optional<QString> held;
};

}  // namespace platform::testing
