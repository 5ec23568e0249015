// The grid's cell painter, an item delegate that keeps each cell text's
// layout (its glyphs) and the style's text rectangle of each cell size, so
// that repainting a long grid does not lay the same texts out again.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <utility>
#include <vector>

namespace platform {

// Draws a cell as the styled delegate does, but lays the text of a cell out
// once: a grid of a thousand rows repaints the same texts at every scroll,
// activation and edit. The cell's panel comes from the style as always; its
// text is drawn from glyphs kept for the text, font, width and alignment, at
// the place the style puts it. Cells with the focus, a decoration or a tick
// box, and texts that do not fit and are cut short, are drawn by the style.
class GridCellPainter : public QStyledItemDelegate {
public:
    explicit GridCellPainter(QObject* parent) : QStyledItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    struct Laid {
        QList<QGlyphRun> runs;
        int height = 0;
    };

    // What the style's text rectangle of a cell depends on.
    struct RectKey {
        int width, height, direction, decorationPosition, features;
        bool operator==(const RectKey&) const = default;
    };

    // The style's text rectangle of a cell: for a text without decoration or
    // tick box it depends on the cell's size alone, not on the text (whose
    // size the style would measure for it).
    QRect textRectOf(const QStyleOptionViewItem& opt, const QStyle* style, const QWidget* widget) const;

    // The text laid out in one line of the width as the style lays it out;
    // null when it does not fit (the style cuts it short).
    const Laid* layOut(const QStyleOptionViewItem& opt, int width) const;

    mutable QHash<QString, Laid> laid_;
    mutable std::vector<std::pair<RectKey, QRect>> textRects_;
    mutable QFont keyedFont_;
    mutable QString fontKey_;
};

}  // namespace platform
