// The inputs of the elongation calculation taken from stored conditions.
#include "conditions/elongation_inputs.h"

namespace conditions {

// Turns stored conditions into the same ElongationInputs that Form4::Nobikeisan gathers from its
// boxes, so the calculation needs no window; a UnitSystem or UpperLimitType other than 0 makes
// siUnits or factorRule false, as an unselected first option does there.
ElongationInputs ElongationInputsFrom(const record::TestConditions& conditions) {
    const auto& c = conditions;
    ElongationInputs in;
    in.initialLoad = c.InitialTestLoad.number();
    in.maxLoad = c.MaxTestLoad.number();
    in.freeLength = c.TendonFreeLength.number();
    in.bondLength = c.TendonBondLength.number();
    in.bodyLength = c.AnchorBodyLength.number();
    in.jackLength = c.JackExtraLength.number();
    in.modulus = c.ElasticModulus.number();
    in.tendonArea = c.TendonArea.number();
    in.tendonCount = c.TendonCount.number();
    in.siUnits = c.UnitSystem == 0;
    in.factorRule = c.UpperLimitType == 0;
    return in;
}

}  // namespace conditions
