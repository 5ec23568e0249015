// The calculator's arithmetic: entries, operators, percent and memory.
#include "app/calculator_engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/text.h"

namespace app {

namespace {

// 17 optional digits, one digit always, the separator, 41 optional decimals.
constexpr std::string_view kDisplayPicture = "#################0.#########################################";
// Operators compute nothing from a count of three operands on.
constexpr std::int16_t kCountLimit = 3;

std::optional<double> ReadsAs(const QString& text) {
    return platform::ParseNumber(text.toStdString());
}

// The value in exponent form ("1.5E+22", "-3.33333333333333E-07") with the
// most significant digits, up to 15, that fit into `width` characters.
QString ExponentText(double value, int width) {
    QString text;
    for (int digits = 15; digits >= 1; --digits) {
        char buffer[64];
        const auto end =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1)
                .ptr;
        const std::string written(buffer, end);
        const std::size_t e = written.find('e');
        std::string mantissa = written.substr(0, e);
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        const int exponent = std::atoi(written.c_str() + e + 1);
        std::string magnitude = std::to_string(std::abs(exponent));
        if (magnitude.size() < 2) magnitude.insert(0, 1, '0');
        text = QString::fromLatin1(mantissa + (exponent < 0 ? "E-" : "E+") + magnitude);
        if (text.size() <= width) break;
    }
    return text;
}

}  // namespace

void CalculatorEngine::Initialise() {
    decimalFlag_ = false;
    numOps_ = 0;
    lastInput_ = Input::None;
    opFlag_ = u' ';
    readout_ = QStringLiteral("0.");
}

void CalculatorEngine::Digit(int digit) {
    const QChar d(static_cast<char16_t>(u'0' + std::clamp(digit, 0, 9)));
    // A recalled value in exponent form takes no digits: a digit starts a new
    // number as it does after any other input.
    const bool continuing = lastInput_ == Input::Nums && !readout_.contains(u'E');
    if (!continuing) {
        readout_ = QString(QChar(kSeparator));
        decimalFlag_ = false;
    }
    QString next;
    if (decimalFlag_) {
        next = readout_ + d;
    } else {
        // A recalled whole number holds no separator: the digit goes after it.
        const qsizetype at = readout_.indexOf(kSeparator);
        next = (at < 0 ? readout_ : readout_.left(at)) + d + QChar(kSeparator);
    }
    if (lastInput_ == Input::Neg) next.prepend(u'-');
    // An entry that has grown beyond the range of a real takes no more digits.
    if (continuing && !ReadsAs(next)) return;
    readout_ = next;
    lastInput_ = Input::Nums;
}

void CalculatorEngine::DecimalPoint() {
    if (lastInput_ == Input::Neg) {
        readout_ = QStringLiteral("-0.");
    } else if (lastInput_ != Input::Nums || readout_.contains(u'E')) {
        readout_ = QStringLiteral("0.");
    } else if (!readout_.contains(kSeparator)) {
        // A recalled whole number: its decimals follow it.
        readout_ += QChar(kSeparator);
    }
    decimalFlag_ = true;
    lastInput_ = Input::Nums;
}

CalculatorEngine::Fault CalculatorEngine::Operator(char16_t op, Source source) {
    Fault fault = Fault::None;
    tempReadout_ = readout_;
    if (lastInput_ == Input::Nums && numOps_ < kCountLimit) ++numOps_;
    switch (numOps_) {
        case 0:
            // A minus before the first number is its sign.
            if (op == u'-' && lastInput_ != Input::Neg) {
                readout_.prepend(u'-');
                lastInput_ = Input::Neg;
            }
            break;
        case 1:
            op1_ = readout_;
            // A minus after an operator (other than "=") is the sign of the
            // second operand.
            if (op == u'-' && lastInput_ != Input::Nums && opFlag_ != u'=') {
                readout_ = QStringLiteral("-");
                lastInput_ = Input::Neg;
            }
            break;
        case 2:
            op2_ = tempReadout_;
            fault = Compute();
            readout_ = source == Source::Key ? PlainText(Value(op1_)) : FitDisplay(Value(op1_));
            numOps_ = 1;
            break;
        default:
            break;  // a third operand: nothing computes until C
    }
    if (lastInput_ != Input::Neg) {
        lastInput_ = Input::Ops;
        opFlag_ = op;
    }
    return fault;
}

CalculatorEngine::Fault CalculatorEngine::Compute() {
    const double a = Value(op1_);
    const double b = Value(op2_);
    double result = 0;
    switch (opFlag_) {
        case u'+':
            result = a + b;
            break;
        case u'-':
            result = a - b;
            break;
        case u'X':
        case u'%':
            result = a * b;
            break;
        case u'/':
            if (b == 0) return Fault::DivisionByZero;
            result = a / b;
            break;
        case u'=':
            result = b;
            break;
        default:
            return Fault::None;  // no operator pending
    }
    // A result beyond the range of a real is not taken.
    if (!std::isfinite(result)) return Fault::Overflow;
    op1_ = result;
    return Fault::None;
}

void CalculatorEngine::Percent() {
    readout_ = PlainText(Value(readout_) / 100);
    lastInput_ = Input::Percent;
    opFlag_ = u'%';
    if (numOps_ < kCountLimit) ++numOps_;
    decimalFlag_ = true;
}

void CalculatorEngine::Clear() {
    readout_ = QStringLiteral("0.");
    op1_ = 0.0;
    op2_ = 0.0;
    Initialise();
}

void CalculatorEngine::ClearEntry() {
    readout_ = QStringLiteral("0.");
    decimalFlag_ = false;
    lastInput_ = Input::ClearEntry;
}

bool CalculatorEngine::MemoryStore() {
    memory_ = platform::LeadingNumber(readout_);
    return *memory_ != 0;
}

void CalculatorEngine::MemoryRecall() {
    // An empty memory recalls as 0.
    readout_ = PlainText(memory_.value_or(0));
    lastInput_ = Input::Nums;
    // Digits typed next go after the recalled decimals, if it has any.
    decimalFlag_ = readout_.contains(kSeparator);
}

void CalculatorEngine::MemoryClear() {
    memory_.reset();
}

void CalculatorEngine::MemoryEnter(const QString& text) {
    memory_ = platform::LeadingNumber(text);
}

QString CalculatorEngine::memoryText() const {
    return memory_ ? PlainText(*memory_) : QString();
}

QString CalculatorEngine::PlainText(double value) {
    return platform::ShortestText(value);
}

QString CalculatorEngine::DisplayText(const QString& readout) {
    const auto value = ReadsAs(readout);
    if (!value) return readout.left(kDisplayWidth);
    return FitDisplay(*value);
}

double CalculatorEngine::Value(const Operand& operand) {
    // A text that does not read as a number (a lone sign) counts as 0.
    if (const auto* text = std::get_if<QString>(&operand)) return platform::LeadingNumber(*text);
    return std::get<double>(operand);
}

QString CalculatorEngine::FitDisplay(double value) {
    const QString text = platform::FormatPicture(value, kDisplayPicture);
    if (text.size() <= kDisplayWidth) return text;
    return ExponentText(value, kDisplayWidth);
}

}  // namespace app
