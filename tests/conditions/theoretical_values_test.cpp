// Nobikeisan's results, captions and scale proposal, and the unit switch's
// conversions.
#include <gtest/gtest.h>

#include "conditions/theoretical_values.h"
#include "conditions/unit_switch.h"
#include "platform/core/text.h"

namespace conditions {
namespace {

// An anchor of four tendons of 138.70 mm², E 200, free length 10 m and jack
// length 1 m, loaded from 50 to 500 kN: SI units, the factor rule.
ElongationInputs FourTendonAnchor() {
    // The loads are in kN, the lengths in m and the area in mm². The 44.61 mm expected below comes
    // from 450 kN over 11 m: 450 × 11 ÷ (1.387 × 200 × 4) × 10. A test that needs another case
    // changes a copy of this anchor, so a new value here moves nearly every Nobikeisan
    // expectation.
    ElongationInputs in;
    in.initialLoad = 50.0;
    in.maxLoad = 500.0;
    in.freeLength = 10.00;
    in.jackLength = 1.00;
    in.modulus = 200.0;
    in.tendonArea = 138.70;
    in.tendonCount = 4;
    return in;
}

// The five texts stand in the order the tests index them: δet, δet″, δet′, TR and TS. Swapping two
// arguments still compiles, as they are all of one type.
ResultCaptions Captions(const char16_t* a, const char16_t* b, const char16_t* c, const char16_t* d,
                        const char16_t* e) {
    return {QString::fromUtf16(a), QString::fromUtf16(b), QString::fromUtf16(c), QString::fromUtf16(d),
            QString::fromUtf16(e)};
}

TEST(Nobikeisan, FourTendonAnchorToTheDigit) {
    record::TheoreticalValues values;
    const auto result = Nobikeisan(FourTendonAnchor(), values);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->captions, Captions(u"44.61", u"49.07", u"40.15", u"125.0", u"425.0"));
    EXPECT_EQ(result->scale, (ScaleTexts{QStringLiteral("630.0"), QStringLiteral("63.0"),
                                         QStringLiteral("60"), QStringLiteral("6.0")}));

    // Single precision, with the single-precision factors 1.1, 0.9 and 0.15.
    const float dEt = static_cast<float>(450.0 * 11.0 / (138.70 / 100 * 200.0 * 4) * 10);
    // The comparisons are exact, so the order of rounding counts. δet is worked out in double and
    // narrowed once, and the upper and lower values are then taken from that narrowed float, not
    // from the double.
    EXPECT_EQ(values.DeltaEt, dEt);
    EXPECT_EQ(values.DeltaEtUpper, static_cast<float>(static_cast<double>(dEt) * static_cast<double>(1.1f)));
    EXPECT_EQ(values.DeltaEtLower, static_cast<float>(static_cast<double>(dEt) * static_cast<double>(0.9f)));
    // TR is To + 0.15 × Tt, here 50 + 75 = 125. TS fits To + 0.75 × Tt, here 50 + 375 = 425; the
    // cases with other initial loads and maximum loads below agree with it.
    EXPECT_EQ(values.LoadTR, static_cast<float>(50.0 + static_cast<double>(0.15f) * 500.0));
    EXPECT_EQ(values.LoadTS, 425.0f);
}

TEST(Nobikeisan, HalfLengthRule) {
    ElongationInputs in = FourTendonAnchor();
    in.factorRule = false;
    // Half of h is added to the free and jack lengths. With lsb 5 and la 6, h is 5, so 450 × (11 +
    // 2.5) ÷ 1109.6 × 10 = 54.75.
    in.bondLength = 5.00;
    in.bodyLength = 6.00;
    record::TheoreticalValues values;
    auto result = Nobikeisan(in, values);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->captions[1], QStringLiteral("54.75"));
    // The displacement axis follows the larger δet″, so this rule moves it from 60 to 70 although
    // δet itself is still 44.61.
    EXPECT_EQ(result->scale.yMax, QStringLiteral("70"));
    EXPECT_EQ(result->scale.yInterval, QStringLiteral("7.0"));

    // h is the smaller of lsb and la: lsb 0 gives δet″ = δet, a long bond
    // length uses half the body length.
    in.bondLength = 0;
    result = Nobikeisan(in, values);
    EXPECT_EQ(result->captions[1], result->captions[0]);
    in.bondLength = 9;
    result = Nobikeisan(in, values);
    EXPECT_EQ(result->captions[1], QStringLiteral("56.78"));  // 450 × (11 + 3) ÷ 1109.6 × 10
}

TEST(Nobikeisan, NoTsPointWhenToIsAQuarterOfTt) {
    struct Case {
        double initialLoad;
        const char16_t* dEt;
        const char16_t* tr;
        const char16_t* ts;
    };
    // With Tt 500 the TS load is To + 375. At To 125 it equals Tt and the caption turns to dashes;
    // at 124.9 it is 499.9, just below Tt, and is shown. The middle row pins the boundary as
    // belonging to the dashes.
    const Case cases[] = {
        {150.0, u"34.70", u"225.0", u"-----"},
        {125.0, u"37.18", u"200.0", u"-----"},
        {124.9, u"37.19", u"199.9", u"499.9"},
    };
    for (const Case& c : cases) {
        ElongationInputs in = FourTendonAnchor();
        in.initialLoad = c.initialLoad;
        record::TheoreticalValues values;
        const auto result = Nobikeisan(in, values);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->captions[0], QString::fromUtf16(c.dEt)) << c.initialLoad;
        EXPECT_EQ(result->captions[3], QString::fromUtf16(c.tr)) << c.initialLoad;
        EXPECT_EQ(result->captions[4], QString::fromUtf16(c.ts)) << c.initialLoad;
    }
}

TEST(Nobikeisan, GuardLeavesEverythingAsItWas) {
    const auto empty = [](ElongationInputs& in) { in.maxLoad = 0; };
    const auto equal = [](ElongationInputs& in) { in.maxLoad = in.initialLoad; };
    // The two lengths cancel to a sum of zero, though neither is zero itself, so the guard has to
    // look at the sum.
    const auto noLength = [](ElongationInputs& in) {
        in.freeLength = 2;
        in.jackLength = -2;
    };
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // three closures have different types and the braced list has no common element type.
    for (auto change : {+empty, +equal, +noLength}) {
        ElongationInputs in = FourTendonAnchor();
        change(in);
        // Five different non-zero values, so that a field which is cleared, overwritten or swapped
        // shows up in the comparison after the refused call.
        record::TheoreticalValues values{1, 2, 3, 4, 5};
        EXPECT_FALSE(Nobikeisan(in, values));
        EXPECT_EQ(values, (record::TheoreticalValues{1, 2, 3, 4, 5}));
    }
}

TEST(Nobikeisan, ZeroTendonDataKeepsTheDisplacementAndUpdatesTheRest) {
    // This record is shared by all the calls below on purpose: the first call stores a real δet,
    // and the later ones must find it still there.
    record::TheoreticalValues values;
    ASSERT_TRUE(Nobikeisan(FourTendonAnchor(), values));
    const float dEt = values.DeltaEt;
    for (int zero = 0; zero < 3; ++zero) {
        ElongationInputs in = FourTendonAnchor();
        (zero == 0 ? in.modulus : zero == 1 ? in.tendonArea : in.tendonCount) = 0;
        // A maximum load other than the first call's 500 makes the updated part visible: TR
        // becomes 50 + 60 = 110 and TS 50 + 300 = 350, while δet stays at the value found for 500.
        in.maxLoad = 400;
        const auto result = Nobikeisan(in, values);
        ASSERT_TRUE(result);
        EXPECT_EQ(values.DeltaEt, dEt);
        EXPECT_EQ(result->captions[1], QStringLiteral("49.07"));  // the factor rule on the kept δet
        EXPECT_EQ(result->captions[3], QStringLiteral("110.0"));
        EXPECT_EQ(result->captions[4], QStringLiteral("350.0"));
    }
    // The half-length rule keeps its previous δet″ too.
    ElongationInputs in = FourTendonAnchor();
    in.factorRule = false;
    in.modulus = 0;
    // 12.5 could not come from the factor rule on the kept δet, which gives 49.07, so the caption
    // shows that the stored δet″ was read and not recalculated.
    values.DeltaEtUpper = 12.5f;
    EXPECT_EQ(Nobikeisan(in, values)->captions[1], QStringLiteral("12.50"));
}

TEST(Nobikeisan, GravityUnitsAfterTheSwitch) {
    // The four-tendon anchor switched to gravity units: To 5.1, Tt 51.0, E 2.039.
    ElongationInputs in = FourTendonAnchor();
    in.siUnits = false;
    in.initialLoad = 5.1;
    in.maxLoad = 51.0;
    in.modulus = 2.039;
    record::TheoreticalValues values;
    // The formula runs without the SI rule's factor of ten: 45.9 × 11 ÷ (1.387 × 2.039 × 4) =
    // 44.63. The 0.02 above the SI result comes from the rounded inputs.
    EXPECT_EQ(Nobikeisan(in, values)->captions[0], QStringLiteral("44.63"));
}

TEST(ScaleProposal, LoadAndDisplacementAxes) {
    struct Case {
        double value;
        const char16_t* max;
        const char16_t* interval;
    };
    // The expected loads of 10 and more fit rounding to whole tens first, then taking 1.25 times
    // that and rounding again. So 14.9 is one ten and gives 10, 15 is two tens and gives 2.5,
    // rounded to 30, and 500 gives 62.5 tens, rounded to 630.
    const Case loads[] = {{9.9, u"12.0", u"1.2"},
                          {10, u"10.0", u"1.0"},
                          {14.9, u"10.0", u"1.0"},
                          {15, u"30.0", u"3.0"},
                          {500, u"630.0", u"63.0"}};
    for (const Case& c : loads) {
        QString interval;
        EXPECT_EQ(ProposedLoadMax(c.value, &interval), QString::fromUtf16(c.max)) << c.value;
        EXPECT_EQ(interval, QString::fromUtf16(c.interval)) << c.value;
    }
    // Here the expected values fit 1.25 times the value rounded once: 49.07 gives 61.3 and so 60.
    // The number of decimals changes at 10: below it the maximum has one and the interval none,
    // from it on the reverse.
    const Case displacements[] = {{9.99, u"12.0", u"1"},
                                  {10.00, u"10", u"1.0"},
                                  {3.00, u"4.0", u"0"},
                                  {49.07, u"60", u"6.0"},
                                  {5.6, u"7.0", u"1"}};
    for (const Case& c : displacements) {
        QString interval;
        EXPECT_EQ(ProposedDisplacementMax(c.value, &interval), QString::fromUtf16(c.max)) << c.value;
        EXPECT_EQ(interval, QString::fromUtf16(c.interval)) << c.value;
    }
}

TEST(ScaleProposal, ShishaGRoundsAHalfUp) {
    EXPECT_EQ(platform::ShishaG(1.49), 1);
    EXPECT_EQ(platform::ShishaG(1.5), 2);
    // Halves go towards plus infinity, neither to the even number nor away from zero: 2.5 gives 3
    // but -2.5 gives -2.
    EXPECT_EQ(platform::ShishaG(2.5), 3);
    EXPECT_EQ(platform::ShishaG(-2.5), -2);
}

TEST(UnitSwitch, ThereAndBackChangesTheValues) {
    struct Case {
        const char16_t* si;
        const char16_t* gravity;
        const char16_t* back;
        bool modulus;
    };
    // Each row is converted to gravity units and the rounded text is converted back, so the loss
    // is part of the expectation: 123.4 ÷ 9.80665 = 12.58, stored as 12.6, returns as 123.56 and
    // reads 124. An empty text counts as zero.
    const Case cases[] = {
        {u"500.0", u"51.0", u"500", false}, {u"123.4", u"12.6", u"124", false}, {u"", u"0.0", u"0", false},
        {u"200.0", u"2.039", u"200", true}, {u"205.0", u"2.090", u"205", true}, {u"", u"0.000", u"0", true},
    };
    for (const Case& c : cases) {
        const auto convert = c.modulus ? ConvertModulus : ConvertLoad;
        const QString gravity = convert(QString::fromUtf16(c.si), true).value_or(QString());
        EXPECT_EQ(gravity, QString::fromUtf16(c.gravity));
        EXPECT_EQ(convert(gravity, false), QString::fromUtf16(c.back));
    }
    EXPECT_EQ(ConvertLoad(QString(), false), QStringLiteral("0"));
    // The 8 characters of the record's fields: fewer decimals, or nothing.
    EXPECT_EQ(ConvertModulus(QStringLiteral("99999999"), true), QStringLiteral("1019716"));
    // The result just fits with eight digits. The two calls after it would need nine, and they
    // give no value instead of a cut-off number.
    EXPECT_EQ(ConvertLoad(QStringLiteral("10197161"), false), QStringLiteral("99999989"));
    EXPECT_FALSE(ConvertLoad(QStringLiteral("99999999"), false));
    EXPECT_FALSE(ConvertModulus(QStringLiteral("1019717"), false));
    EXPECT_EQ(CaptionsFor(true).load, QStringLiteral("tf"));
    // The blanks before the unit are part of the caption and are compared too.
    EXPECT_EQ(CaptionsFor(true).modulus, QStringLiteral("   kgf/c㎡"));
    EXPECT_EQ(CaptionsFor(false).modulus, QStringLiteral("kN/m㎡"));
}

}  // namespace
}  // namespace conditions
