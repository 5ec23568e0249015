// Form3: the plan window "荷重管理（荷重段階）". The engineer enters the load
// levels, reading times, confirmation loads, history times, speeds and unit;
// the window keeps the LoadStageTable generated while they are typed, shows
// it as the load-time diagram with a current point, deletes single points,
// re-times an edited plan and hands the plan to the point editor, the table
// editor, the print dialog and the export.
#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>

#include "loadplan/cycle_chart.h"
#include "loadplan/plan_diagram.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/plan_state.h"
#include "loadplan/stage_generator.h"
#include "shell/shell.h"

class QLabel;
class QToolButton;

namespace platform {
class Canvas;
class CheckBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class PictureBox;
class TextBox;
class UpDown;
}  // namespace platform

namespace loadplan {

class Form3 : public platform::Window, public PlanChartSource {
    Q_OBJECT
public:
    explicit Form3(app::Shell& shell);
    ~Form3() override;

    // The working state shared with the point and table editors.
    LoadPlanState& planState() { return state_; }
    // PlanSpeedsBox: the texts of the loading and unloading speed boxes.
    std::array<QString, 2> PlanSpeeds() const;
    // The boxes and labels that the load-cycle chart prints, as shown; empty
    // texts while the window is closed.
    CycleChartBoxes ChartBoxes() const override;

    // --- Operations other windows run (each also the click of a control) --
    void RefreshSchedule();                 // hidden Command3 「変数へ格納」
    void CountPoints();                     // hidden Command1 「DataAdditem」
    void RetimeSchedule();                  // hidden Command17
    void RedrawScheduleDiagram() override;  // Command7 「再描画」
    void SelectPreviousPoint();             // UpDown1 down click
    void SelectNextPoint();                 // UpDown1 up click

    // Kakunou (store): regenerates the table from the boxes.
    void Kakunou();
    // The plan store: copies every input control into LoadPlanInput.
    void StorePlan();

    // --- Handlers --------------------------------------------------------
    void Command12_Click();  // 「荷重管理終了」 → finish: store, backup, main menu
    void Command11_Click();  // 「全てクリア」 → clear all, after a question
    void Command13_Click();  // 「編集を無くす」 → drop the point edits, regenerate
    void Command14_Click();  // icon 「上書き保存」 → store, save window over this one
    void Command15_Click();  // 「数値表編集」 → table editor
    void Command2_Click();  // 「1行目を全てにｺﾋﾟｰ」 → copy reading row 0 to the entered levels
    void Command6_Click();   // 「Auto」 → default speeds
    void Command4_Click();   // 「現在位置を削除」 → delete the current point
    void Command5_Click();   // 「追加・削除編集」 → store, point editor linked
    void Command8_Click();   // 「<<」 → three points back
    void Command9_Click();   // 「>>」 → three points forward
    void Command10_Click();  // 「簡易印刷する」 → store, plan print dialog
    void Command16_Click();  // hidden 「Excel データ送信」 → plan export
    void Image2_Click();     // calculator icon → Calculator
    void Image3_Click();     // Excel icon → Command16
    void Option1_Click();    // interval mode presets
    void Option2_Click(int index);
    void Check1_Click();     // a confirmation load
    void Check2_Click();     // lock of 「全てクリア」
    void Check3_Click();     // lock of 「編集を無くす」
    void InputBox_Change();  // level, reading and history boxes
    void Text16_Change();
    void Text16_GotFocus();
    void Text16_LostFocus();

protected:
    void build(QWidget& widget) override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload(platform::CloseReason reason) override;
    void onControlsDestroyed() override;
    void setControlsAside() override;
    void takeControlsBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a box stands in the keyboard order.
    enum class Group { Level, Reading, Reload, Unload, Speed };
    struct BoxRef {
        Group group = Group::Level;
        int row = 0;    // reading row k
        int index = 0;  // element of the box array
    };

    void buildInputs(QWidget& widget);
    void buildHistory(QWidget& widget);
    void buildDiagramAndCommands(QWidget& widget);
    void connectControls();

    void FirstActivation();
    void UnitCheck();
    void ShowCurrentPoint(MoveKind move);
    void ApplyIntervalMode(bool individual);
    void setReadingRowsEnabled(bool enabled);
    void applyBanner(Banner banner);
    // The canvas came onto a screen of another density: the diagram shown is
    // drawn again at once from what it was drawn of.
    void redrawShownDiagram();
    PlanBoxes boxes() const;
    bool individualRows() const;

    platform::TextBox* box(const BoxRef& ref) const;
    platform::TextBox* nextBox(const BoxRef& ref) const;      // Enter and the down arrow
    platform::TextBox* previousBox(const BoxRef& ref) const;  // the up arrow

    // While the window fills or empties many boxes in a row (opening, clear
    // all, the interval presets, the row copy, "Auto"), every change still
    // regenerates and counts, but the picture is painted once, when the last
    // box is written: the redraws in between could not be seen.
    class DrawingHold {
    public:
        explicit DrawingHold(Form3& form);
        ~DrawingHold();
        DrawingHold(const DrawingHold&) = delete;
        DrawingHold& operator=(const DrawingHold&) = delete;

    private:
        Form3& form_;
    };

    app::Shell& shell_;
    LoadPlanState state_;
    bool FirstActivationPending = false;
    int drawingHeld_ = 0;
    bool redrawPending_ = false;
    float pendingScale_ = 0;                  // TotalTestTime when the last held redraw began
    Banner shownBanner_ = Banner::Unchanged;  // the banner the window shows, once written
    // The diagram's points as last drawn: most redraws move the cross-hair alone.
    ScheduleDiagramCache diagram_;
    // The plan and the frame of the diagram shown.
    std::unique_ptr<record::LoadStageTable> shownTable_;
    DiagramFrame shownFrame_;

    struct Controls {
        // Frame2 「新規荷重」
        platform::Frame* Frame2 = nullptr;
        std::array<platform::TextBox*, record::kLevels> Text1{};    // level loads
        std::array<platform::CheckBox*, record::kLevels> Check1{};  // confirmation loads (1 to 10 shown)
        // Frame1 「新規荷重計測間隔（分後）」: reading box (k, n) is Text{k + 2}(n).
        platform::Frame* Frame1 = nullptr;
        std::array<std::array<platform::TextBox*, record::kLevelReadings>, record::kLevels> reading{};
        std::array<platform::OptionButton*, 2> Option1{};  // 「全て同じ間隔適用」, 「個別設定」
        platform::CommandButton* Command2 = nullptr;       // 「1行目を全てにｺﾋﾟｰ」
        // Frame6: history times, speeds, unit and icons.
        platform::Frame* Frame6 = nullptr;
        std::array<platform::TextBox*, record::kStepReadings> Text14{};  // reloading times
        std::array<platform::TextBox*, record::kStepReadings> Text15{};  // unloading times
        std::array<platform::TextBox*, 2> Text16{};                      // PlanSpeedsBox
        platform::CommandButton* Command6 = nullptr;                     // 「Auto」
        std::array<platform::OptionButton*, 2> Option2{};                // 「SI単位」, 「重力単位」
        platform::TextBox* Text17 = nullptr;                             // load unit
        platform::CommandButton* Command14 = nullptr;                    // 「上書き保存」
        platform::Label* Image2 = nullptr;                               // calculator icon
        platform::Label* Image3 = nullptr;                               // Excel icon, index 2
        // The banner strip.
        platform::PictureBox* Picture2 = nullptr;
        platform::Label* Label10 = nullptr;
        // Lock pairs.
        platform::CheckBox* Check3 = nullptr;
        platform::CommandButton* Command13 = nullptr;  // 「編集を無くす」
        platform::CheckBox* Check2 = nullptr;
        platform::CommandButton* Command11 = nullptr;  // 「全てクリア」
        // Frame7 「ポイント編集」
        platform::CommandButton* Command5 = nullptr;  // 「追加・削除編集」
        std::array<platform::TextBox*, 4> Text18{};   // elapsed time, load, holding time, kind name
        // The diagram and its labels.
        platform::Canvas* Picture1 = nullptr;
        std::array<platform::Label*, 2> Label6{};  // total time, number of points
        // Bottom row and right column.
        platform::CommandButton* Command7 = nullptr;   // 「再描画」
        platform::CommandButton* Command4 = nullptr;   // 「現在位置を削除」
        platform::CommandButton* Command8 = nullptr;   // 「<<」
        platform::UpDown* UpDown1 = nullptr;           // one point back / forward
        platform::CommandButton* Command9 = nullptr;   // 「>>」
        platform::CommandButton* Command15 = nullptr;  // 「数値表編集」
        platform::CommandButton* Command10 = nullptr;  // 「簡易印刷する」
        platform::CommandButton* Command12 = nullptr;  // 「荷重管理終了」
        // Outside the visible area.
        platform::CommandButton* Command3 = nullptr;   // 「変数へ格納」 → RefreshSchedule
        platform::CommandButton* Command1 = nullptr;   // 「DataAdditem」 → CountPoints
        platform::CommandButton* Command17 = nullptr;  // → RetimeSchedule
        platform::CommandButton* Command16 = nullptr;  // 「Excel データ送信」
        // The keyboard order of the input boxes.
        std::map<const QObject*, BoxRef> order;
    };
    std::unique_ptr<Controls> ui_;
    // The controls built ahead, until the first load takes them.
    std::unique_ptr<Controls> aside_;
};

}  // namespace loadplan
