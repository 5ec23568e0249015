// Form5: the point editor "データポイント編集ウィンドウ", a tool window over the
// plan window. This first form of it shows the plan window's current point
// (CurrentPointLabels, written by the plan window's moves while it is
// linked) and leads back to the plan window; the editing commands come with
// the point editor itself.
#pragma once

#include <array>
#include <memory>

#include "app/shell/shell.h"

namespace platform {
class CommandButton;
class Frame;
class Label;
}  // namespace platform

namespace loadplan {

class Form5 : public platform::Window {
    Q_OBJECT
public:
    explicit Form5(app::Shell& shell);
    ~Form5() override;

    void Command3_Click();  // 「戻る」 → unlinked, closed, plan window shown

    // CurrentPointLabels (0 elapsed time, 1 load, 2 holding time, 3 kind
    // name), written by the plan window while it is linked; nothing, and an
    // empty text read, while the editor is closed or for another index.
    void setCurrentPointLabel(int index, const QString& text);
    QString currentPointLabel(int index) const;

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    // The plan window's current point selected again (one back, one on).
    void reselectPoint();

    app::Shell& shell_;

    struct Controls {
        platform::Frame* Frame1 = nullptr;  // 「現在選択中のポイント位置情報」
        // CurrentPointLabels: elapsed time, load, holding time, kind name.
        std::array<platform::Label*, 4> Label2{};
        platform::CommandButton* Command3 = nullptr;  // 「戻る」
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace loadplan
