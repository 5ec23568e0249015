// Form5: the point editor "データポイント編集ウィンドウ", a tool window over the
// plan window. It edits the plan at the plan window's current point: deletes
// it, gives it another kind and inserts a new load stage after it; the plan
// window's moves of the current point show it in CurrentPointLabels.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "loadplan/point_edits.h"
#include "shell/shell.h"

class QFrame;

namespace platform {
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
}  // namespace platform

namespace loadplan {

class Form3;

class Form5 : public platform::Window {
    Q_OBJECT
public:
    explicit Form5(app::Shell& shell);
    ~Form5() override;

    // CurrentPointLabels (0 elapsed time, 1 load, 2 holding time, 3 kind
    // name), written by the plan window while it is linked; nothing, and an
    // empty text read, while the editor is closed or for another index.
    void setCurrentPointLabel(int index, const QString& text);
    QString currentPointLabel(int index) const;

    void Command1_Click();   // 「追加実行」 → the confirmation panel
    void Command10_Click();  // 「キャンセル」 → panel hidden
    void Command9_Click();   // 「O　K」 → insertion after the current point
    void Command2_Click();   // 「現在位置を削除」 → the plan window's point deletion
    void Command4_Click();   // 「現在位置の種別変更」 → kind change (also run by the insertion)
    void Command5_Click(int index);  // 0 「▼」 next point, 1 「▲」 previous point
    void Command6_Click();           // 「数値表で編集する」 → unlinked, closed, table editor
    void Command3_Click();           // 「戻る」 → unlinked, closed, plan window shown

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKinds(QWidget& frame);
    void buildInsertion(QWidget& frame);
    void buildPanel(QWidget& frame);
    void buildCurrentPoint(QWidget& widget);
    // The plan window, when it is loaded.
    Form3* plan();
    // The plan window's current point selected again (one back, one on).
    void reselectPoint();
    // The first chosen kind option, if any.
    std::optional<int> chosenKind() const;
    // Unlinks the editor from the plan window and closes it.
    void leave();

    app::Shell& shell_;

    struct Controls {
        platform::Frame* Frame1 = nullptr;  // 「追加編集」
        platform::Frame* Frame3 = nullptr;  // 「現在位置のポイント種別変更」
        std::array<platform::OptionButton*, 8> Option1{};
        platform::CommandButton* Command4 = nullptr;  // 「現在位置の種別変更」
        QFrame* Shape1 = nullptr;
        platform::TextBox* Text1 = nullptr;                         // load to insert
        platform::CommandButton* Command1 = nullptr;                // 「追加実行」
        std::array<platform::TextBox*, kHoldingTimeBoxes> Text2{};  // holding times
        std::array<platform::CommandButton*, 2> Command5{};         // 「▼」, 「▲」
        platform::Frame* Frame4 = nullptr;                          // 「追加確認」
        platform::Label* Label5 = nullptr;                          // confirmation message
        platform::CommandButton* Command9 = nullptr;                // 「O　K」
        platform::CommandButton* Command10 = nullptr;               // 「キャンセル」
        platform::CommandButton* Command2 = nullptr;                // 「現在位置を削除」
        platform::CommandButton* Command6 = nullptr;                // 「数値表で編集する」
        platform::CommandButton* Command3 = nullptr;                // 「戻る」
        platform::Frame* Frame2 = nullptr;         // 「現在選択中のポイント位置情報」
        std::array<platform::Label*, 4> Label2{};  // CurrentPointLabels
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace loadplan
