// The inputs of the elongation calculation taken from stored conditions
// rather than from the conditions window's boxes.
#pragma once

#include "conditions/theoretical_values.h"
#include "record/test_record.h"

namespace conditions {

// The leading number of each field that Nobikeisan reads; SI units when
// UnitSystem is 0, the factor rule (δet″ = δet × 1.1) when UpperLimitType is
// 0.
ElongationInputs ElongationInputsFrom(const record::TestConditions& conditions);

}  // namespace conditions
