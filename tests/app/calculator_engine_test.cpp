#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "app/calculator_engine.h"

namespace app::testing {
namespace {

using Fault = CalculatorEngine::Fault;

// Works a sequence of inputs written as on the keypad: numbers ("125"),
// ".", the operators "+ - X / =", "%", "C", "CE", and the memory buttons
// "MS" (store), "MR" (recall), "MC" (clear). Returns the faults reported.
std::vector<Fault> Press(CalculatorEngine& engine, const QString& inputs,
                         CalculatorEngine::Source source = CalculatorEngine::Source::Button) {
    std::vector<Fault> faults;
    for (const QString& input : inputs.split(u' ', Qt::SkipEmptyParts)) {
        if (input == QStringLiteral("C")) {
            engine.Clear();
        } else if (input == QStringLiteral("CE")) {
            engine.ClearEntry();
        } else if (input == QStringLiteral("MS")) {
            engine.MemoryStore();
        } else if (input == QStringLiteral("MR")) {
            engine.MemoryRecall();
        } else if (input == QStringLiteral("MC")) {
            engine.MemoryClear();
        } else if (input == QStringLiteral(".")) {
            engine.DecimalPoint();
        } else if (input == QStringLiteral("%")) {
            engine.Percent();
        } else if (input.size() == 1 && QStringLiteral("+-X/=").contains(input)) {
            const Fault fault = engine.Operator(input[0].unicode(), source);
            if (fault != Fault::None) faults.push_back(fault);
        } else {
            for (const QChar digit : input) engine.Digit(digit.digitValue());
        }
    }
    return faults;
}

struct Case {
    const char* inputs;
    const char* display;
};

TEST(CalculatorEngine, ButtonSequencesShowTheirResults) {
    const Case cases[] = {
        {"12 + 3 =", "15."},         {"12 + 3 = =", "15."},  // "=" does not repeat the operation
        {"12 + 3 +", "15."},                                 // the second "+" computes the first
        {"12 + 3 + 4 =", "19."},                             // one after another, no precedence
        {"12 + X 3 =", "36."},                               // an operator after another replaces it
        {"12 + 3 = 4 =", "4."},                              // a number after "=" starts anew
        {"12 + 3 = X 2 =", "30."},                           // a result is the next first operand
        {"- 5 + 3 =", "-2."},                                // a leading sign
        {"5 + - 3 =", "2."},                                 // the sign of the second operand
        {"5 = - 2 =", "3."},                                 // after "=" the minus subtracts
        {"- - 5 =", "-5."},          {"+ 5 =", "5."},
        {"200 X 5 % =", "10."},      {"200 + 5 % =", "10."},  // the percent makes it a multiplication
        {"50 % =", "0.5"},           {"50 % + 2 =", "2.5"},
        {"200 + 5 % 3 =", "3."},  // a third operand computes nothing
        {"200 + 5 % 3 + 4 =", "4."}, {"1 / 3 =", "0.333333333333333"},
        {"1 . 0 5", "1.05"},         {"1 . 0", "1."},  // trailing zeros of an entry are not shown
        {"12 . . 5", "12.5"},                          // a second point changes nothing
        {"12 + 7 CE 3 =", "15."},                      // CE clears only the entry
        {"- . 5 =", "-0.5"},         {"2 . 5 X 4 =", "10."},
        {"0 - 12345 =", "-12345."},  {"200 + 5 % 3 = C 2 + 2 =", "4."},  // C ends the third operand
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        CalculatorEngine engine;
        EXPECT_TRUE(Press(engine, QString::fromUtf8(c.inputs)).empty());
        EXPECT_EQ(engine.display(), QString::fromUtf8(c.display));
    }
}

TEST(CalculatorEngine, EntryBuildsTheReadoutTextDigitByDigit) {
    CalculatorEngine engine;
    QStringList readouts;
    for (const char* step : {"1", "2", "5", ".", "5", "0", "3"}) {
        Press(engine, QString::fromLatin1(step));
        readouts << engine.readout();
    }
    EXPECT_EQ(readouts, (QStringList{QStringLiteral("1."), QStringLiteral("12."), QStringLiteral("125."),
                                     QStringLiteral("125."), QStringLiteral("125.5"),
                                     QStringLiteral("125.50"), QStringLiteral("125.503")}));
    Press(engine, QStringLiteral("+ -"));
    EXPECT_EQ(engine.readout(), QStringLiteral("-"));  // the sign waits for its number
    EXPECT_EQ(engine.display(), QStringLiteral("-"));
}

TEST(CalculatorEngine, DivisionByZeroKeepsTheFirstOperandAndGoesOn) {
    for (const char* inputs : {"8 / 0 =", "8 / 0 . ="}) {
        SCOPED_TRACE(inputs);
        CalculatorEngine engine;
        EXPECT_EQ(Press(engine, QString::fromLatin1(inputs)), std::vector<Fault>{Fault::DivisionByZero});
        EXPECT_EQ(engine.display(), QStringLiteral("8."));
        EXPECT_EQ(engine.numOps(), 1);
        EXPECT_EQ(engine.opFlag(), u'=');  // the operator just pressed is pending
        EXPECT_TRUE(Press(engine, QStringLiteral("+ 1 =")).empty());
        EXPECT_EQ(engine.display(), QStringLiteral("9."));
    }
}

// Results and entries too long for the 21 places of the display are written
// in exponent form and keep their value when used further.
TEST(CalculatorEngine, LongNumbersKeepTheirValueInExponentForm) {
    const Case cases[] = {
        {"10000000000 X 1000000000 =", "10000000000000000000."},  // 10^19 still fits
        {"10000000000 X 10000000000 =", "1E+20"},
        {"100000000000 X 100000000000 =", "1E+22"},
        {"0 - 10000000000 X 1000000000 =", "-1E+19"},
        {"99999999999 X 99999999999 =", "9.9999999998E+21"},
        {"99999999999 X 99999999999 = / 99999999999 =", "99999999999."},
        {"100000000000 X 100000000000 = X 3 =", "3E+22"},
        {"1 / 3000000 =", "3.33333333333333E-07"},
        {"1 / 3000000 = X 3000000 =", "0.999999999999999"},
        {"1 / 30000 =", "0.0000333333333333333"},  // 21 places: still in full
        {"2 / 3 / 10000000000000 / 10000000000000 =", "6.66666666666667E-27"},
        {"1234567890123456789012", "1.23456789012346E+21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        CalculatorEngine engine;
        EXPECT_TRUE(Press(engine, QString::fromLatin1(c.inputs)).empty());
        EXPECT_EQ(engine.display(), QString::fromLatin1(c.display));
        EXPECT_LE(engine.display().size(), CalculatorEngine::kDisplayWidth);
    }
    // The readout after a button holds what the display shows.
    CalculatorEngine engine;
    Press(engine, QStringLiteral("100000000000 X 100000000000 ="));
    EXPECT_EQ(engine.readout(), QStringLiteral("1E+22"));
}

TEST(CalculatorEngine, KeysLeaveThePlainTextOfAResult) {
    const struct {
        const char* inputs;
        const char* readout;
        const char* display;
    } cases[] = {
        {"12 + 3 =", "15", "15."},
        {"1 / 3 =", "0.333333333333333", "0.333333333333333"},
        {"100000000000 X 100000000000 =", "1E+22", "1E+22"},
        {"8 / 0 =", "8", "8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        CalculatorEngine engine;
        Press(engine, QString::fromLatin1(c.inputs), CalculatorEngine::Source::Key);
        EXPECT_EQ(engine.readout(), QString::fromLatin1(c.readout));
        EXPECT_EQ(engine.display(), QString::fromLatin1(c.display));
    }
}

// A result beyond the range of a real, a lone sign as an operand, an empty
// memory and endless operators after a third operand all leave a usable
// calculator with a defined result.
TEST(CalculatorEngine, UndefinedInputsGiveOrderlyResults) {
    {
        SCOPED_TRACE("overflow");
        CalculatorEngine engine;
        for (int i = 0; i < 200; ++i) engine.Digit(i == 0 ? 1 : 0);  // 10^199
        EXPECT_EQ(engine.display(), QStringLiteral("1E+199"));
        EXPECT_EQ(Press(engine, QStringLiteral("MS X MR =")), std::vector<Fault>{Fault::Overflow});
        EXPECT_EQ(engine.display(), QStringLiteral("1E+199"));  // the first operand stays
        EXPECT_TRUE(Press(engine, QStringLiteral("/ MR =")).empty());
        EXPECT_EQ(engine.display(), QStringLiteral("1."));
    }
    const Case cases[] = {
        {"-", "0."},
        {"X =", "0."},
        {"/ =", "0."},
        {"- X 5 =", "-5."},
        {"5 + - X 3 =", "-3."},  // the lone sign taken as first operand counts as 0
        {"MR", "0."},            // an empty memory recalls as 0
        {"MR 5 + 2 =", "7."},
        {"MR + 2 =", "2."},
        {"12 MS C MR 3 =", "123."},    // a recalled whole number takes further digits
        {"12 MS C MR . 5 =", "12.5"},  // and its decimals after the point
        {"1 . 5 MS C MR 2 =", "1.52"},
        {"10000000000 X 100000000000 = MS C MR 5", "5."},  // exponent form takes no digits
        {"10000000000 X 100000000000 = MS C MR . 5", "0.5"},
        {"MS MC MR", "0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inputs);
        CalculatorEngine engine;
        EXPECT_TRUE(Press(engine, QString::fromLatin1(c.inputs)).empty());
        EXPECT_EQ(engine.display(), QString::fromLatin1(c.display));
    }
    {
        SCOPED_TRACE("operators after a third operand");
        CalculatorEngine engine;
        Press(engine, QStringLiteral("200 + 5 % 3"));
        for (int i = 0; i < 40000; ++i) Press(engine, QStringLiteral("+ 1"));
        EXPECT_EQ(engine.numOps(), 3);
        EXPECT_EQ(engine.display(), QStringLiteral("1."));
        Press(engine, QStringLiteral("C 2 + 2 ="));
        EXPECT_EQ(engine.display(), QStringLiteral("4."));
    }
    {
        SCOPED_TRACE("an entry beyond the range of a real");
        CalculatorEngine engine;
        for (int i = 0; i < 400; ++i) engine.Digit(9);
        EXPECT_EQ(engine.readout().size(), 308 + 1);  // the nines that still read as a real
        EXPECT_EQ(engine.display(), QStringLiteral("1E+308"));
        EXPECT_TRUE(Press(engine, QStringLiteral("/ 10 =")).empty());
        EXPECT_EQ(engine.display(), QStringLiteral("1E+307"));
    }
}

TEST(CalculatorEngine, MemoryStoresTheLeadingNumberOfTheReadout) {
    CalculatorEngine engine;
    Press(engine, QStringLiteral("12"));
    EXPECT_TRUE(engine.MemoryStore());
    EXPECT_EQ(engine.memoryText(), QStringLiteral("12"));
    Press(engine, QStringLiteral("C"));
    EXPECT_FALSE(engine.MemoryStore());  // "0." stores 0
    EXPECT_EQ(engine.memoryText(), QStringLiteral("0"));
    engine.MemoryEnter(QStringLiteral("2.5"));
    EXPECT_EQ(engine.memoryText(), QStringLiteral("2.5"));
    engine.MemoryEnter(QStringLiteral("abc"));
    EXPECT_EQ(engine.memoryText(), QStringLiteral("0"));
    engine.MemoryClear();
    EXPECT_EQ(engine.memoryText(), QString());
    // C and CE keep the memory.
    engine.MemoryEnter(QStringLiteral("7"));
    Press(engine, QStringLiteral("3 CE C"));
    EXPECT_EQ(engine.memoryText(), QStringLiteral("7"));
}

}  // namespace
}  // namespace app::testing
