// A files double: the files of the system (a test's own temporary folder)
// with writes and removals that can be made to fail, as a full disk or a
// file held by another program makes them fail, and the replacements in the
// background written at once.
#pragma once

#include "platform/core/files.h"

namespace platform::testing {

class FakeFiles : public SystemFiles {
public:
    bool remove(const QString& path) override { return !refuseRemove && SystemFiles::remove(path); }
    bool writeNew(const QString& path, std::string_view bytes) override {
        return !refuseWrites && SystemFiles::writeNew(path, bytes);
    }
    // Written before the call returns, so that a test reads what was asked.
    void replaceInBackground(const QString& path, std::string bytes) override {
        if (!refuseWrites) KeepFileAtomic(path, bytes);
    }
    void settle() override {}
    bool refuseRemove = false;
    bool refuseWrites = false;
};

}  // namespace platform::testing
