// A files double: the files of the system (a test's own temporary folder)
// with writes and removals that can be made to fail, as a full disk or a
// file held by another program makes them fail, and the replacements in the
// background written at once.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/files.h"

namespace platform::testing {

class FakeFiles : public SystemFiles {
public:
    bool remove(const QString& path) override { return !refuseRemove && SystemFiles::remove(path); }
    bool writeNew(const QString& path, std::string_view bytes) override {
        return !refuseWrites && SystemFiles::writeNew(path, bytes);
    }
    // Written before the call returns, so that a test reads what was asked;
    // the outcome is told at the next deliver(), as the event loop tells it
    // after the call.
    void replaceInBackground(const QString& path, std::string bytes, Replaced done) override {
        const bool written = !refuseWrites && KeepFileAtomic(path, bytes);
        if (done) untold_.push_back([done = std::move(done), written] { done(written); });
    }
    void settle() override {}
    // Tells every outcome not yet told.
    void deliver() {
        auto untold = std::move(untold_);
        untold_.clear();
        for (auto& tell : untold) tell();
    }
    bool refuseRemove = false;
    bool refuseWrites = false;

private:
    std::vector<std::function<void()>> untold_;
};

}  // namespace platform::testing
