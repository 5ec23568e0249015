// Form17: the table editor "荷重段階数値編集" of the load-stage plan. It lists
// every point (elapsed time, holding time, load, kind), shows the selected
// point in its edit fields and kind options, makes it the plan window's
// current point, and changes, inserts and deletes points.
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "shell/shell.h"

namespace platform {
class CommandButton;
class Frame;
class Label;
class ListBox;
class OptionButton;
class TextBox;
}  // namespace platform

namespace loadplan {

class Form3;

class Form17 : public platform::Window {
    Q_OBJECT
public:
    explicit Form17(app::Shell& shell);
    ~Form17() override;

    void Command1_Click();           // 「再更新」 → list rebuilt, plan window refreshed
    void Command2_Click();           // 「上記内容に変更」 → change of the selected point
    void Command3_Click();           // 「追加する」 → new point after the selected one
    void Command4_Click();           // 「削除する」 → deletion of the selected point
    void Command6_Click();           // 「戻　る」 → closed, plan window shown
    void Command7_Click();           // hidden → RetimePlanTable
    void Command8_Click(int index);  // 1 「▲」 previous point, 0 「▼」 next point
    void List1_Click();              // selection of a point
    void Option1_Click(int index);   // kind option chosen

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields(QWidget& widget);
    void buildCommands(QWidget& widget);
    Form3* plan();
    std::array<double, 2> speeds();
    // Fills the list with one line per point.
    void BuildList();
    // The selected row, -1 when none is.
    int selectedRow() const;
    // Selects a row that the list holds; the selection runs when it changes.
    void selectRow(int row);
    // Label2 receives the selected point's code and the options follow it.
    void setKindHolder(const QString& code);
    // Whether every given box holds a number its field keeps; otherwise a
    // beep, and the first box that does not keeps the focus.
    bool typedNumbersFit(std::initializer_list<platform::TextBox*> boxes);

    app::Shell& shell_;

    struct Controls {
        platform::ListBox* List1 = nullptr;
        platform::Frame* Frame1 = nullptr;
        platform::TextBox* Text1 = nullptr;  // elapsed time
        platform::TextBox* Text2 = nullptr;  // holding time
        platform::TextBox* Text3 = nullptr;  // load
        platform::Frame* Frame3 = nullptr;   // 「ポイントの種別」
        std::array<platform::OptionButton*, 8> Option1{};
        platform::CommandButton* Command2 = nullptr;         // 「上記内容に変更」
        platform::CommandButton* Command1 = nullptr;         // 「再更新」
        platform::CommandButton* Command3 = nullptr;         // 「追加する」
        platform::CommandButton* Command4 = nullptr;         // 「削除する」
        std::array<platform::CommandButton*, 2> Command8{};  // 「▼」, 「▲」
        platform::CommandButton* Command6 = nullptr;         // 「戻　る」
        // Hidden holders beyond the right edge.
        platform::Label* Label1 = nullptr;            // elapsed time of the selected line
        platform::Label* Label2 = nullptr;            // kind code of the selected point
        platform::Label* Label5 = nullptr;            // kind code the change and insertion store
        platform::CommandButton* Command7 = nullptr;  // → RetimePlanTable
    };
    std::unique_ptr<Controls> ui_;
    // Which of Text1, Text2 and Text3 were typed into (or reset by the
    // 「新規荷重START」 option) since the last selection.
    std::array<bool, 3> edited_{};
};

}  // namespace loadplan
