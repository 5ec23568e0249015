// The conditions sheet: one portrait page with the anchor's test conditions,
// the calculation results as the conditions window shows them, the formulas
// behind them, the notes on SI and gravity units and, on request, the
// supervisor's name, with or without the creep coefficient.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "conditions/result_labels.h"
#include "platform/draw/printer.h"
#include "printing/sheet_text.h"
#include "record/test_record.h"

namespace printing {

// Families of number pictures of equal length: each picture has one leading
// blank fewer and one digit place more than the one before it.
inline constexpr std::array<std::string_view, 3> kAnglePictures{"   0.0", "  #0.0", " ##0.0"};
inline constexpr std::array<std::string_view, 4> kLengthPictures{"    0.00", "   #0.00", "  ##0.00",
                                                                 " ###0.00"};
inline constexpr std::array<std::string_view, 5> kSiLoadPictures{"    0.0", "   #0.0", "  ##0.0", " ###0.0",
                                                                 "####0.0"};
inline constexpr std::array<std::string_view, 4> kGravityLoadPictures{"   0.00", "  #0.00", " ##0.00",
                                                                      "###0.00"};

// PictureByMagnitude: the picture of the first band that holds the value
// (band 1 is 0 <= v < 10, band k is 10^(k-1) <= v < 10^k), chosen before
// rounding; nothing when no band holds it (negative, too large, not finite),
// in which case the item's line is left out.
std::optional<std::string_view> PictureByMagnitude(double value, std::span<const std::string_view> family);

// The number in a picture whose leading blanks are printed as they stand.
QString PictureText(double value, std::string_view picture);

// What the sheet reads of the conditions print dialog while it prints.
struct SupervisorLine {
    bool print = false;  // PrintSupervisorCheck ticked
    QString name;        // SupervisorNameBox, as typed
};

struct ConditionsSheetInputs {
    const record::TestConditions& conditions;          // as last stored
    const conditions::ConditionsResultLabels& window;  // the conditions window, as shown
    SupervisorLine supervisor;
};

// JyoukenPrints (conditions prints): the sheet without the creep-coefficient
// line, as one job that is ended before it returns. Pumps no events.
SheetPrint JyoukenPrints(platform::draw::Printer& printer, const ConditionsSheetInputs& inputs);
// JyoukenPrints2: the same sheet with the creep coefficient in bold on the
// line of the results heading.
SheetPrint JyoukenPrints2(platform::draw::Printer& printer, const ConditionsSheetInputs& inputs,
                          const record::Text8& creepCoefficient);

}  // namespace printing
