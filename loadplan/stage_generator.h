// The load-stage table generator: from the plan window's boxes (load
// levels, reading times, confirmation ticks, history times and speeds) to
// the measurement points of the multi-cycle test.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "loadplan/plan_state.h"
#include "record/test_record.h"

namespace loadplan {

// The texts of the plan window's input boxes and the state of its ticks and
// interval options, as the generator reads them.
struct PlanBoxes {
    std::array<QString, record::kLevels> levels;  // Text1(k)
    // Reading box (k, n): row k is Text2 for k = 0 ... Text13 for k = 11.
    std::array<std::array<QString, record::kLevelReadings>, record::kLevels> readings;
    std::array<bool, record::kLevels> confirm{};        // Check1(k) ticked
    std::array<QString, record::kStepReadings> reload;  // Text14(n)
    std::array<QString, record::kStepReadings> unload;  // Text15(n)
    std::array<QString, 2> speeds;                      // Text16(0) loading, Text16(1) unloading
    bool individualRows = false;                        // "個別設定" selected
};

enum class Banner {
    Unchanged,
    Edited,     // "この荷重段階は、追加削除編集しています。" in red
    NotEdited,  // "この荷重段階は、追加削除編集していません。" in black
};

QString BannerText(Banner banner);
// Colour of the banner text, 0x00BBGGRR.
std::uint32_t BannerColor(Banner banner);
// The banner for a value of PlanEdited (1 edited, 0 not, others unchanged).
Banner BannerFor(std::int16_t planEdited);

struct GeneratorResult {
    Banner banner = Banner::Unchanged;
    // Whether the table was rebuilt (PlanEdited 0).
    bool rebuilt = false;
    // The speed boxes after the run (emptied and refilled with defaults as
    // the rules say); unchanged when the table was not rebuilt.
    std::array<QString, 2> speeds;
    // The text beside "総試験時間 :" when the table was rebuilt.
    QString totalLabel;
};

// The default speeds for a maximum load: a tenth of it per minute for
// loading, twice that for unloading, as "##0.0".
std::array<QString, 2> DefaultSpeeds(double maxLevelLoad);

// Whether a record's speeds were typed: one of them is not empty and differs
// from the default of the stored maximum load (the last entered level).
// Speeds equal to the defaults stay automatic.
bool HasTypedSpeeds(const record::LoadPlanInput& input);

// Kakunou (store): rebuilds the whole LoadStageTable from the boxes unless
// the plan is edited point by point (planEdited not 0), and updates the
// counts of `state`, MaxLoad (unless MaxLoadFixed is 1) and TotalTestTime.
// PointCount is left to CountPoints. Nothing is ever written past row 1000.
GeneratorResult Kakunou(const PlanBoxes& boxes, std::int16_t planEdited, LoadPlanState& state,
                        record::LoadStageTable& table);

// One box written by the interval-mode presets: reading box (row, column)
// takes `text`.
struct ReadingBoxEdit {
    int row = 0;
    int column = 0;
    QString text;
};
// The presets that selecting an interval mode writes into the reading
// boxes, in the order the plan window writes them (column ① of the entered
// levels, and ② in "個別設定" where it is empty). Edits that would leave a
// box as it is are left out.
std::vector<ReadingBoxEdit> IntervalPresetEdits(const PlanBoxes& boxes, bool individualRows);

// The boxes as the plan window shows them after opening a test with these
// inputs: every text trimmed, the interval mode selected and its presets
// written ("全て同じ間隔適用" is the design state and writes none).
PlanBoxes BoxesFromRecord(const record::LoadPlanInput& input);

// Builds the table that the plan window generates from a record's inputs:
// the boxes of BoxesFromRecord, the generator run as on a plan that is not
// edited point by point, then the count. With `automaticSpeeds` the speeds
// are the defaults of the maximum load (as after opening the plan window);
// otherwise the stored speeds are used, and empty ones get the defaults.
// `table` keeps its CurrentPoint. Returns the speed texts the table was
// built with.
std::array<QString, 2> BuildStageTable(const record::LoadPlanInput& input, bool automaticSpeeds,
                                       record::LoadStageTable& table);

}  // namespace loadplan
