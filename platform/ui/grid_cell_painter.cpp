// The grid's cell painter: the cell's panel from the style, its text from the
// glyphs kept for it, and the two caches behind them.
#include "platform/ui/grid_cell_painter.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>
#include <algorithm>

namespace platform {

// Draws plain text cells from glyphs laid out earlier and leaves the others to the base delegate.
// Painting keeps a fixed order: textRectOf gives the text's place, layOut gives its glyphs for
// that width, the style draws the panel with the text taken out, and the glyphs go on top in the
// palette's colour. Both helpers are const but fill mutable caches, and the pointer from layOut
// leads into one of them, so it must be used before the next layOut call.
void GridCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (opt.text.isEmpty() || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        (opt.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                         QStyleOptionViewItem::HasDecoration))) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The inset the style itself keeps beside an item's text: with a frame margin of 2 it is 3
    // pixels a side, so a 100 pixel rectangle leaves 94 for the glyphs.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = textRectOf(opt, style, widget).adjusted(margin, 0, -margin, 0);
    // A column too narrow for any text shows the cell's panel alone.
    const bool room = textRect.width() > 0;
    const Laid* laid = room ? layOut(opt, textRect.width()) : nullptr;
    // Null despite room means the text has to be cut short. The base delegate gets the untouched
    // option because it fills in a copy of its own from the index.
    if (room && !laid) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The panel, without the text.
    const QString text = opt.text;
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    opt.text = text;
    if (!laid) return;

    painter->save();
    painter->setClipRect(opt.rect);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->setPen(opt.palette.color(
        group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
    const Qt::Alignment vertical = opt.displayAlignment & Qt::AlignVertical_Mask;
    // Only the height is aligned here, as the horizontal alignment is already in the glyph
    // positions. A 14 pixel line centred in 20 pixels starts 3 below the top.
    const QRect lineRect =
        QStyle::alignedRect(opt.direction, vertical, QSize(textRect.width(), laid->height), textRect);
    const QPointF origin(textRect.x(), lineRect.top());
    for (const QGlyphRun& run : laid->runs) painter->drawGlyphRun(origin, run);
    painter->restore();
}

QRect GridCellPainter::textRectOf(const QStyleOptionViewItem& opt, const QStyle* style,
                                  const QWidget* widget) const {
    const RectKey key{opt.rect.width(), opt.rect.height(), int(opt.direction), int(opt.decorationPosition),
                      int(opt.features)};
    for (const auto& [known, rect] : textRects_)
        if (known == key) return rect.translated(opt.rect.topLeft());
    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // Kept relative to the cell's corner, so one entry serves equal cells anywhere: (103, 40) in a
    // cell at (100, 40) is stored as (3, 0) and gives (203, 60) for a cell at (200, 60).
    textRects_.emplace_back(key, rect.translated(-opt.rect.topLeft()));
    return rect;
}

const GridCellPainter::Laid* GridCellPainter::layOut(const QStyleOptionViewItem& opt, int width) const {
    // The font's key is built once for each font the cells use.
    if (fontKey_.isEmpty() || opt.font != keyedFont_) {
        keyedFont_ = opt.font;
        fontKey_ = opt.font.key();
    }
    // Colour stays out of the key because the pen supplies it at drawing time; width and alignment
    // are in it because they move the glyphs.
    QString key = opt.text;
    key += QChar(0);
    key += fontKey_;
    key += QChar(u'|');
    key += QString::number(width);
    key += QChar(u'|');
    key += QString::number(int(opt.displayAlignment));
    key += QChar(u'|');
    key += QString::number(int(opt.direction));
    auto found = laid_.constFind(key);
    // Empty runs record a text that did not fit, so that answer too is found without another
    // layout.
    if (found != laid_.cend()) return found->runs.isEmpty() ? nullptr : &*found;
    constexpr qsizetype kKept = 8192;
    if (laid_.size() >= kKept) laid_.clear();
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);
    textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
    QTextLayout layout(opt.text, opt.font);
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    bool fits = line.isValid();
    if (fits) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        // One line, clear of the width by a margin with its trailing
        // blanks too: the style draws it whole.
        fits = !layout.createLine().isValid() &&
               std::max(line.naturalTextWidth(), line.horizontalAdvance()) + 2 <= width;
    }
    layout.endLayout();
    Laid result;
    if (fits) {
        result.height = int(line.height());
        result.runs = layout.glyphRuns();
    }
    const auto kept = laid_.insert(key, result);
    return kept->runs.isEmpty() ? nullptr : &*kept;
}

}  // namespace platform
