// The clipboard text and the arithmetic of the readings grids.
#include "readings/grid_tools.h"

#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "readings/reading_records.h"

namespace readings {

using platform::LeadingNumber;

// The Tab between cells is also what PasteIsRefused looks for, so a copied block of two or more
// columns cannot be pasted back, while a single column can.
QString CopyBlockText(const platform::GridCells& grid, int r0, int c0, int r1, int c1) {
    QString text;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            text += grid.TextMatrix(r, c);
            if (c != c1) text += u'\t';
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

bool PasteIsRefused(const QString& text) {
    return text.contains(u'\t');
}

const char16_t* const kPasteRefusedTitle = u"貼り付け範囲の制限";

QString PasteRefusedMessage() {
    return QStringLiteral(
        "Rilvantoへデータを貼り付け出来るのは、１列分のみです。\r\n"
        "コピーする範囲を選択し直して下さい。\r\n\r\n"
        "※Microsoft Excel へは、複数列貼り付けできます。");
}

bool PasteColumn(platform::GridCells& grid, const QString& text, int row, int col, int lastRow) {
    bool refused = false;
    qsizetype position = 0;
    for (int k = 0; row + k <= lastRow; ++k) {
        const qsizetype end = text.indexOf(QStringLiteral("\r\n"), position);
        if (end < 0) break;
        if (const auto value = platform::TypedFieldText(text.mid(position, end - position), "####0.00"))
            grid.setTextMatrix(row + k, col, *value);
        else
            refused = true;
        // The position moves on after a refused line too, so later lines keep their rows: when the
        // second line is refused, row + 1 stays as it was and the third line still goes to row +
        // 2.
        position = end + 2;
    }
    return refused;
}

std::optional<QString> Arithmetic(Operation op, double v, double x) {
    double result = 0;
    switch (op) {
        case Operation::Add:
            result = v + x;
            break;
        case Operation::Subtract:
            result = v - x;
            break;
        case Operation::Multiply:
            result = v * x;
            break;
        case Operation::Divide:
            if (x == 0) return std::nullopt;
            result = v / x;
            break;
    }
    // The result is rounded to its text, and a later operation starts from that text: 1 divided by
    // 3 gives "0.33", and multiplying that by 3 gives "0.99", not 1.
    return ReadingText(result);
}

// Each cell depends only on its own text, so a refused cell does not disturb the others. An empty
// cell counts as 0: adding 5 writes "5.00".
void ArithmeticOverBlock(platform::GridCells& grid, int r0, int c0, int r1, int c1, Operation op, double x) {
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
            if (const auto text = Arithmetic(op, LeadingNumber(grid.TextMatrix(r, c)), x))
                grid.setTextMatrix(r, c, *text);
}

}  // namespace readings
