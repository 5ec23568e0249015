// What the conditions window shows of its results, unit captions and
// switches, as the conditions sheet print reads them back at its time.
#pragma once

#include <QString>

#include "conditions/theoretical_values.h"

namespace conditions {

struct ConditionsResultLabels {
    ResultCaptions results;      // Label3(0) to Label3(4)
    QString displacementUnit;    // Label5(0)
    QString diameterUnit;        // Label6(3)
    QString lengthUnit;          // Label6(4)
    QString angleUnit;           // Label6(8)
    QString countUnit;           // Label6(11)
    QString loadUnit;            // Label6(12)
    QString resultLoadUnit;      // Label6(20)
    bool noLimitCurves = false;  // Check1(0) ticked
    bool noTrTsPoints = false;   // Check1(2) ticked
    bool factorRule = true;      // Option1(0) selected
    bool siUnits = true;         // Option3(0) selected
};

}  // namespace conditions
