// The controls of the readings window Form6, with their captions and what
// they run.
#pragma once

#include <array>

#include "readings/reading_records.h"
#include "readings/readings_window.h"

class QAction;
class QMenu;

namespace readings {

struct Form6::Controls {
    platform::Grid* MSFlexGrid1 = nullptr;  // ReadingsGrid
    platform::CellEditor* Text1 = nullptr;  // ReadingsCellEditor over the current cell
    // Frame2 「選択中のセル以降の計算」
    platform::Frame* Frame2 = nullptr;
    std::array<platform::OptionButton*, 4> Option1{};  // ＋ － × ÷
    platform::TextBox* Text5 = nullptr;                // number; Enter → from-cell arithmetic
    platform::CommandButton* Command2 = nullptr;       // 「計算実行」 → from-cell arithmetic
    // Frame3 「選択範囲内の計算」
    platform::Frame* Frame3 = nullptr;
    std::array<platform::OptionButton*, 4> Option2{};
    platform::TextBox* Text4 = nullptr;           // number; Enter → range arithmetic
    platform::CommandButton* Command3 = nullptr;  // 「範囲内計算実行」 → range arithmetic
    // Frame4 「行編集」
    platform::Frame* Frame4 = nullptr;
    platform::CommandButton* Command11 = nullptr;  // 「現在位置へ１行挿入」 → row insert
    platform::CommandButton* Command12 = nullptr;  // 「現在位置を１行削除」 → row delete
    platform::Frame* Frame8 = nullptr;             // 「行の並び替え編集」
    platform::ComboBox* Combo1 = nullptr;          // 「全体を番号順に戻す」 → the sorts
    // Frame6 「クリープ係数（最大荷重時）」
    platform::TextBox* Text6 = nullptr;            // CreepCoefficientBox
    platform::CommandButton* Command17 = nullptr;  // 「クリープ係数設定」 → Form10
    // Frame5 「Enter ｷｰを押した時の移動方法」
    std::array<platform::OptionButton*, 2> Option3{};  // 「下に移動する」, 「右横に移動する」
    // The right-hand column and the bottom row.
    platform::CommandButton* Command4 = nullptr;   // 「平均値で編集する」 → Form8
    platform::CommandButton* Command18 = nullptr;  // 「摩擦損失量設定」 → friction loss
    platform::CommandButton* Command16 = nullptr;  // 「Excel データ送信」 → readings export
    platform::CommandButton* Command19 = nullptr;  // 「データ印刷」 → data sheet print
    platform::CommandButton* Command21 = nullptr;  // 「測定器ﾃﾞｰﾀ読込」 (disabled)
    platform::CommandButton* Command5 = nullptr;   // 「グラフ表示」 → OpenGraphWindow
    platform::CommandButton* Command24 = nullptr;  // 「ｸﾘｰﾌﾟ表」 → cycle and creep tables
    platform::CommandButton* Command22 = nullptr;  // 「上書き保存」 → save window
    platform::CommandButton* Command14 = nullptr;  // 「編集確定・終了」 → finish
    platform::CommandButton* Command23 = nullptr;  // 「BackUp読込」 → backup restore
    platform::CheckBox* Check1 = nullptr;          // lock of Command23
    platform::Label* Image1 = nullptr;             // graph icon → Command5
    platform::Label* Image2 = nullptr;             // calculator icon → Command15
    std::array<platform::Label*, 5> Image3{};      // icons → Command19, 21, 16, 4, 18
    // Outside the visible area.
    platform::CommandButton* Command15 = nullptr;  // 「電卓」 → calculator
    platform::CommandButton* Command1 = nullptr;   // 「Reflesh」 → BuildReadingsGrid
    platform::CommandButton* Command10 = nullptr;  // 「データ格納」 → StoreReadingsGrid
    platform::CommandButton* Command7 = nullptr;   // 「初期状態に戻す」 → RestoreReadingOrder
    platform::CommandButton* Command6 = nullptr;   // 「種類別にする」 → whole grid by kind
    platform::CommandButton* Command13 = nullptr;  // 「種類別にする」 → range by kind
    platform::CommandButton* Command9 = nullptr;   // 「荷重別にする」 → whole grid by load
    platform::CommandButton* Command8 = nullptr;   // 「番号順にする」 → range by number
    platform::CommandButton* Command20 = nullptr;  // row tool, locked with the others
    platform::TextBox* Text2 = nullptr;            // ReadingCountBox
    platform::TextBox* Text3 = nullptr;            // GaugeColumnCountBox
    // The grid's pop-up menu 「DataCliper」.
    QMenu* DataClips = nullptr;
    QAction* DataCopyA = nullptr;  // 「データのコピー」
    QAction* DataPastA = nullptr;  // 「データの貼り付け」
};

}  // namespace readings
