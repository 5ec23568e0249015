// The controls of the averages window Form8, shared by its source files.
#pragma once

#include <array>

#include "readings/averages_window.h"

namespace readings {

constexpr unsigned kDataBack = platform::draw::kPaleGreen;
constexpr unsigned kSortedReadingsBack = platform::draw::kWhite;

struct Form8::Controls {
    platform::Grid* MSFlexGrid1 = nullptr;             // AveragesGrid
    platform::Label* Label7 = nullptr;                 // 「※ Enter キーで確定。」
    platform::Frame* Frame2 = nullptr;                 // 「選択中のセル以下の計算」
    std::array<platform::OptionButton*, 4> Option1{};  // ＋ － × ÷ of Frame2
    platform::TextBox* Text5 = nullptr;                // the value of Frame2, Enter → Command2_Click
    platform::CommandButton* Command2 = nullptr;       // 「計算実行」 → the downward pass
    platform::Frame* Frame3 = nullptr;                 // 「選択範囲内の計算」
    std::array<platform::OptionButton*, 4> Option2{};  // ＋ － × ÷ of Frame3
    platform::TextBox* Text4 = nullptr;                // the value of Frame3, Enter → the block pass
    platform::CommandButton* Command3 = nullptr;       // 「範囲内計算実行」 → the block pass
    platform::CommandButton* Command5 = nullptr;       // 「グラフ表示」 → the graph window
    platform::Label* Image1 = nullptr;                 // graph icon → Command5_Click
    platform::CommandButton* Command13 = nullptr;      // 「電卓表示」 → the calculator
    platform::Label* Image2 = nullptr;                 // calculator icon → Command13_Click
    QPlainTextEdit* Text6 = nullptr;                   // the notice
    platform::CommandButton* Command14 = nullptr;      // 「上書き保存」 → the overwrite save
    platform::CommandButton* Command4 = nullptr;       // 「平均値編集終了」 → the finish
    platform::Label* Label8 = nullptr;                 // 「個別変位ウィンドウの列移動 ⇒」
    platform::UpDown* UpDown1 = nullptr;               // the column scroll of ReadingsGrid
    // Hidden beyond the right edge.
    platform::CommandButton* Command1 = nullptr;   // 「Reflesh」
    platform::CommandButton* Command10 = nullptr;  // 「データ更新」
    platform::CommandButton* Command11 = nullptr;  // 「OnceMore」
    platform::CommandButton* Command12 = nullptr;  // 「Command12」
    platform::TextBox* Text2 = nullptr;            // AverageRowCountBox
    platform::TextBox* Text3 = nullptr;            // AverageGaugeCountBox
    platform::Frame* Frame1 = nullptr;             // 「行の並び替え」
    platform::CommandButton* Command6 = nullptr;   // 「全てを種類別にする」
    platform::CommandButton* Command9 = nullptr;   // 「全てを荷重別にする」
    platform::CommandButton* Command8 = nullptr;   // 「範囲内を番号順にする」
    platform::CommandButton* Command7 = nullptr;   // 「初期状態に戻す」
    platform::TextBox* Text7 = nullptr;            // AveragesClipBuffer
    QMenu* DataClips = nullptr;                    // 「DataCliper」
    QAction* DataCopyA = nullptr;                  // 「データのコピー」
    QAction* DataPastA = nullptr;                  // 「データの貼り付け」
};

}  // namespace readings
