// The calculator's arithmetic, without widgets: the readout, the two operands,
// the pending operator and the memory, worked one input at a time. The
// calculator window feeds it its buttons and keys and shows what it holds.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace app {

class CalculatorEngine {
public:
    // Where an input came from. Buttons and keys differ only in the text that
    // an operator which computes leaves in the readout.
    enum class Source { Button, Key };
    // What a computation could not do; the window tells the user. The
    // operation is then not carried out and the first operand stays.
    enum class Fault { None, DivisionByZero, Overflow };
    // The kind of the last input; only Nums and Neg change what comes next.
    enum class Input {
        None,        // after the initialisation
        Nums,        // a digit, the decimal point or a memory recall
        Neg,         // a minus taken as the sign of the next number
        Ops,         // an operator
        Percent,     // the percent
        ClearEntry,  // CE
    };

    // The decimal separator of every readout text.
    static constexpr char16_t kSeparator = u'.';
    // The display shows this many characters at most.
    static constexpr int kDisplayWidth = 21;

    CalculatorEngine() { Initialise(); }

    // The load initialisation: no decimal point, no operand, no input, no
    // pending operator, readout "0.". The operands and the memory stay.
    void Initialise();

    void Digit(int digit);
    void DecimalPoint();
    // op is one of '/', '+', 'X', '-', '='.
    Fault Operator(char16_t op, Source source = Source::Button);
    void Percent();
    // C: clears both operands, then the initialisation. The memory stays.
    void Clear();
    // CE: clears the entry; the first operand and the pending operator stay.
    void ClearEntry();

    // Stores the leading number of the readout; true when it is not 0 (the
    // recall is then offered).
    bool MemoryStore();
    // The memory value becomes the number being entered; further digits go
    // after its decimals, or after its last digit when it has none.
    void MemoryRecall();
    void MemoryClear();
    // A value typed into the memory box and confirmed: its leading number.
    void MemoryEnter(const QString& text);

    const QString& readout() const { return readout_; }
    // What the display box shows of the readout.
    QString display() const { return DisplayText(readout_); }
    // The memory value as the memory box shows it; empty before the first
    // store and after the memory clear.
    QString memoryText() const;
    const std::optional<double>& memory() const { return memory_; }

    int numOps() const { return numOps_; }
    char16_t opFlag() const { return opFlag_; }

    // The plain text of a real: up to 15 significant digits, no trailing
    // separator, exponent form for very large and very small magnitudes.
    static QString PlainText(double value);
    // A readout text as the display shows it: with all digits of its integer
    // part, the separator, and its decimals without trailing zeros; a text too
    // long for the display is written in exponent form with as many
    // significant digits as fit, so that it keeps its value. A text that does
    // not read as a number is shown as it stands.
    static QString DisplayText(const QString& readout);

private:
    using Operand = std::variant<QString, double>;
    static double Value(const Operand& operand);
    static QString FitDisplay(double value);
    Fault Compute();

    QString readout_;
    Operand op1_ = 0.0;
    Operand op2_ = 0.0;
    bool decimalFlag_ = false;
    std::int16_t numOps_ = 0;
    Input lastInput_ = Input::None;
    char16_t opFlag_ = u' ';
    QString tempReadout_;
    std::optional<double> memory_;
};

}  // namespace app
