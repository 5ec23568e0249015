// Form4: the anchor test conditions window. The engineer types the gauge
// counts, project name, hole number, test date, lengths, angle, tendon data,
// test loads and the kind of test; the theoretical values follow the boxes,
// the preview graph shows them, the unit switch converts between SI and
// gravity units, and the leaving buttons store the window into the record.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "conditions/condition_boxes.h"
#include "conditions/preview_graph.h"
#include "conditions/result_labels.h"
#include "shell/shell.h"
#include "shell/window_links.h"

namespace platform {
class Canvas;
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class InputBox;
class Label;
class OptionButton;
class TextBox;
}  // namespace platform

namespace conditions {

class Form4 : public platform::Window, public app::ConditionsWindowLink {
    Q_OBJECT
public:
    explicit Form4(app::Shell& shell);
    ~Form4() override;

    void Form_Activate();    // the window fill
    void Command1_Click();   // 「完了」 → backup, store, main menu
    void Command3_Click();   // 「荷重段階設定」 → backup, store, load-stage plan
    void Command14_Click();  // 「上書き保存」 → store, save window over this one
    void Command5_Click();   // 「印刷」 → store, conditions print dialog over this one
    void Command2_Click();   // 「ｽｹｰﾙ」 → shows the scale frame
    void Command4_Click();   // 「OK」 → hides the scale frame
    void Combo1_Change();    // test kind → Text22
    void Check1_Click();     // 「管理限界曲線-無」, 「TR点 , TS点無効」
    void Option1_Click();    // upper-limit type
    void Option3_Click();    // unit switch: converts the modulus and the loads

    // The handlers of the 23 condition boxes.
    void Box_Change(Box box);
    void Box_LostFocus(Box box);
    void Box_Enter(Box box);
    void Box_KeyUp(Box box, int key);
    // The preview's scale boxes: Text18(0), Text18(1) (X maximum, interval),
    // Text19(0), Text19(1) (Y maximum, interval).
    void Text18_Change(int index);
    void Text19_Change(int index);
    void ScaleBox_Enter(int position);  // 0..3 in the order above
    void ScaleBox_LostFocus();

    // Nobikeisan (elongation calculation): results, record and proposed
    // scale from the boxes.
    void Nobikeisan();
    // MemoriSen (scale lines): redraws the preview at the scale in the scale
    // boxes.
    void MemoriSen();
    // ScaleNos (scale numbers): the proposed scale into the scale boxes, then
    // a redraw.
    void ScaleNos();
    // Kakunou (store): the window into TestConditions.
    void Kakunou() override;

    // What the conditions sheet print reads back from the window at its
    // time: the results as shown, the unit captions and the switches.
    ConditionsResultLabels resultLabels() const override;

protected:
    void build(QWidget& widget) override;
    void onActivate() override { Form_Activate(); }
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;

private:
    void buildPreview(QWidget& parent);
    // The canvas came onto a screen of another density: the preview shown is
    // drawn again at once.
    void redrawShownPreview();
    void buildAnchorItems(QWidget& parent);
    void connectControls();
    void fillFromRecord();
    void refuse(const QString& message);
    // The leaving buttons wait for the fill: a click while the fill waits is
    // kept and acts once the window is filled. They do nothing while a box
    // holds a value it refused, with one beep: the box's own when the click
    // took the focus from it, else the button's.
    bool buttonsBlocked(void (Form4::*click)(), const QWidget* button);
    void focusBox(Box box);
    platform::InputBox* box(Box b) const;
    bool gravityUnits() const;
    // Puts the unit option back on the unit in force, without a switch.
    void restoreUnit(bool gravity);
    // The box holds a text its leaving check refuses.
    bool holdsRefusedText(Box b) const;

    app::Shell& shell_;

    // The texts of the modulus and the four loads as they stood when the unit
    // switch began.
    QString RetunKE, RetunT0, RetunTt, RetunTd, RetunPt;
    // The preview's factors, kept between drawings.
    PreviewScale previewScale_;
    // What the preview shown was drawn of.
    std::optional<PreviewInputs> shownPreview_;
    bool filling_ = false;
    bool leaveRefused_ = false;
    // Where the focus went when a box last refused its value: a button
    // clicked from that box has been heard already.
    QPointer<QWidget> refusalHeardBy_;
    bool restoringUnit_ = false;
    bool unitFromRecord_ = false;
    void (Form4::*clickAfterFill_)() = nullptr;

    struct Controls {
        std::array<platform::InputBox*, kBoxCount> boxes{};  // by Box
        platform::TextBox* Text22 = nullptr;                 // test kind as stored, beneath Combo1
        platform::ComboBox* Combo1 = nullptr;                // test kind
        platform::ComboBox* Combo2 = nullptr;                // angle kind, the caption of the angle line
        std::array<platform::OptionButton*, 2> Option3{};    // 「S I 単位」, 「重力単位」
        std::array<platform::OptionButton*, 2> Option1{};    // 「δet × 1.1」, 「体長/2 考慮」
        std::array<platform::CheckBox*, 3> Check1{};  // (0) 「管理限界曲線-無」, (2) 「TR点 , TS点無効」
        std::array<platform::Label*, 2> Label2{};      // gauge-count captions
        std::array<platform::Label*, 5> Label3{};      // results δet, δet″, δet′, TR, TS
        std::array<platform::Label*, 3> Label5{};      // "㎜" of the displacement results
        std::array<platform::Label*, 23> Label6{};     // unit captions
        std::array<platform::Label*, 2> Label4{};      // "10" and "6" of 10⁶ kgf/cm²
        std::array<platform::Label*, 2> Label14{};     // proposed X scale: maximum, interval
        std::array<platform::Label*, 2> Label15{};     // proposed Y scale: maximum, interval
        platform::Canvas* Picture1 = nullptr;          // the preview
        platform::Frame* Frame8 = nullptr;             // the scale frame
        std::array<platform::InputBox*, 2> Text18{};   // X maximum, interval
        std::array<platform::InputBox*, 2> Text19{};   // Y maximum, interval
        platform::CommandButton* Command1 = nullptr;   // 「完了」
        platform::CommandButton* Command2 = nullptr;   // 「ｽｹｰﾙ」
        platform::CommandButton* Command3 = nullptr;   // 「荷重段階設定」
        platform::CommandButton* Command4 = nullptr;   // 「OK」
        platform::CommandButton* Command5 = nullptr;   // 「印刷」
        platform::CommandButton* Command14 = nullptr;  // 上書き保存 (floppy symbol)
    };
    std::unique_ptr<Controls> ui_;
};

}  // namespace conditions
