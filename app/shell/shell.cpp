#include "app/shell/shell.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/shell/stand_in_window.h"

namespace app {

Shell::Shell(Services services, platform::WindowManager& windows, QString programFolder)
    : services_(services), windows_(windows), programFolder_(std::move(programFolder)) {
    // programFile joins by plain concatenation: "C:/data" becomes "C:/data/" here, or "a.txt"
    // would give "C:/dataa.txt".
    if (!programFolder_.endsWith(u'/')) programFolder_ += u'/';
}

Shell::~Shell() {
    // Windows go before the state they show.
    for (auto& [id, window] : objects_) window->destroyWithoutHandlers();
    objects_.clear();
}

void Shell::registerWindow(WindowId id, Factory factory) { factories_[id] = std::move(factory); }

platform::Window& Shell::window(WindowId id) {
    auto found = objects_.find(id);
    if (found != objects_.end()) return *found->second;
    std::unique_ptr<platform::Window> created;
    auto factory = factories_.find(id);
    if (factory != factories_.end()) {
        // The object enters the map only after the factory returns, so a factory must not ask for
        // its own kind: the lookup would miss again and recurse.
        created = factory->second(*this);
    } else {
        created = std::make_unique<StandInWindow>(*this, id);
    }
    // Taken before the move empties the pointer; it stays valid through later insertions because
    // the map holds the object by pointer.
    auto& ref = *created;
    objects_.emplace(id, std::move(created));
    return ref;
}

QString Shell::caption(WindowId id) {
    switch (id) {
        case WindowId::StartForm: return QStringLiteral("Rilvanto");
        case WindowId::Form1: return QStringLiteral("Rilvanto");
        case WindowId::Form3: return QStringLiteral("荷重管理（荷重段階）");
        case WindowId::Form4: return QStringLiteral("アンカー条件");
        case WindowId::Form6: return QStringLiteral("グラフ・データ編集");
        case WindowId::Form9: return QStringLiteral("ファイル操作");
        case WindowId::Form13: return QStringLiteral("ヘルプ");
        case WindowId::Form16: return QStringLiteral("バージョン情報");
        case WindowId::TDSForm2: return QStringLiteral("ｼﾘｱﾙﾎﾟｰﾄ設定");
        case WindowId::SaveForm: return QStringLiteral("データ保存");
        case WindowId::ReadForm: return QStringLiteral("データ読み込み");
        case WindowId::Calculator: return QStringLiteral("電卓");
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn when a
    // new kind lacks its caption.
    return {};
}

QString Shell::windowName(WindowId id) {
    switch (id) {
        case WindowId::StartForm: return QStringLiteral("StartForm");
        case WindowId::Form1: return QStringLiteral("Form1");
        case WindowId::Form3: return QStringLiteral("Form3");
        case WindowId::Form4: return QStringLiteral("Form4");
        case WindowId::Form6: return QStringLiteral("Form6");
        case WindowId::Form9: return QStringLiteral("Form9");
        case WindowId::Form13: return QStringLiteral("Form13");
        case WindowId::Form16: return QStringLiteral("Form16");
        case WindowId::TDSForm2: return QStringLiteral("TDSForm2");
        case WindowId::SaveForm: return QStringLiteral("SaveForm");
        case WindowId::ReadForm: return QStringLiteral("ReadForm");
        case WindowId::Calculator: return QStringLiteral("Calculator");
    }
    return {};
}

}  // namespace app
