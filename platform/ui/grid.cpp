// The grid control on a Qt table view: the model of cells, the view with the
// fixed columns frozen on its left, and the current cell and its events.
#include "platform/ui/grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace platform {

namespace {

constexpr int kRowHeightPixels = 16;  // 240 twips, the grid's default row height

struct Cell {
    QString text;
    unsigned fore = Grid::kDefaultColor;
    unsigned back = Grid::kDefaultColor;
};

// A text that reads as a number is aligned right, any other left (the
// grid's general alignment).
bool LooksNumeric(const QString& text) {
    for (QChar c : text) {
        if (c == u' ') continue;
        return c.isDigit() || c == u'-' || c == u'+' || c == u'.';
    }
    return false;
}

int MouseButtonCode(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// The cells, row 0 included; the view shows row 0 as its header.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid& grid) : grid_(grid) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool inside(int row, int col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
    Cell& cell(int row, int col) { return cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)]; }
    const Cell& cell(int row, int col) const {
        return cells_[std::size_t(row) * std::size_t(cols_) + std::size_t(col)];
    }

    void resize(int rows, int cols) {
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        std::vector<Cell> cells(std::size_t(rows) * std::size_t(cols));
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[std::size_t(r) * std::size_t(cols) + std::size_t(c)] = std::move(cell(r, c));
        const int oldData = std::max(rows_ - 1, 0);
        const int newData = std::max(rows - 1, 0);
        if (cols != cols_) {
            beginResetModel();
            cells_ = std::move(cells);
            rows_ = rows;
            cols_ = cols;
            alignments_.resize(std::size_t(cols), Qt::Alignment());
            endResetModel();
            return;
        }
        if (newData > oldData) beginInsertRows({}, oldData, newData - 1);
        if (newData < oldData) beginRemoveRows({}, newData, oldData - 1);
        cells_ = std::move(cells);
        rows_ = rows;
        if (newData > oldData) endInsertRows();
        if (newData < oldData) endRemoveRows();
        if (rows_ > 0 && newData == oldData) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    }

    void setAlignment(int col, Qt::Alignment alignment) {
        if (col >= 0 && col < cols_) alignments_[std::size_t(col)] = alignment;
    }

    // Reorders rows first..last by the given order of their old rows.
    void permute(int first, const std::vector<int>& order) {
        std::vector<Cell> moved;
        moved.reserve(order.size() * std::size_t(cols_));
        for (int old : order)
            for (int c = 0; c < cols_; ++c) moved.push_back(std::move(cell(old, c)));
        std::size_t i = 0;
        for (int k = 0; k < int(order.size()); ++k)
            for (int c = 0; c < cols_; ++c) cell(first + k, c) = std::move(moved[i++]);
    }

    void cellChanged(int row, int col) {
        if (!grid_.Redraw()) {
            pending_ = true;
            return;
        }
        if (row == 0)
            emit headerDataChanged(Qt::Horizontal, col, col);
        else
            emit dataChanged(index(row - 1, col), index(row - 1, col));
    }
    void allChanged() {
        if (!grid_.Redraw()) {
            pending_ = true;
            return;
        }
        pending_ = false;
        if (cols_ == 0) return;
        emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        if (rows_ > 1) emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 1));
    }
    void flush() {
        if (pending_) allChanged();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : std::max(rows_ - 1, 0);
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override {
        const int row = index.row() + 1;
        const int col = index.column();
        if (!inside(row, col)) return {};
        const Cell& c = cell(row, col);
        switch (role) {
            case Qt::DisplayRole:
            case Qt::AccessibleTextRole:
                return c.text;
            case Qt::TextAlignmentRole:
                return QVariant::fromValue(alignmentOf(col, c.text));
            case Qt::ForegroundRole:
                if (c.fore != Grid::kDefaultColor) return ColorFromValue(c.fore);
                return {};
            case Qt::BackgroundRole:
                return background(row, col, c);
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || !inside(0, section)) return {};
        if (role == Qt::DisplayRole) return cell(0, section).text;
        if (role == Qt::TextAlignmentRole) {
            const Qt::Alignment a = alignments_[std::size_t(section)];
            return QVariant::fromValue((a ? a : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

private:
    Qt::Alignment alignmentOf(int col, const QString& text) const {
        Qt::Alignment a = alignments_[std::size_t(col)];
        if (!a) a = LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        return a | Qt::AlignVCenter;
    }

    QVariant background(int row, int col, const Cell& c) const {
        if (col < grid_.FixedCols()) return QApplication::palette().color(QPalette::Button);
        const int r0 = std::min(grid_.Row(), grid_.RowSel()), r1 = std::max(grid_.Row(), grid_.RowSel());
        const int c0 = std::min(grid_.Col(), grid_.ColSel()), c1 = std::max(grid_.Col(), grid_.ColSel());
        const bool current = row == grid_.Row() && col == grid_.Col();
        if (!current && row >= r0 && row <= r1 && col >= c0 && col <= c1)
            return QApplication::palette().color(QPalette::Highlight).lighter(160);
        if (c.back != Grid::kDefaultColor) return ColorFromValue(c.back);
        if (grid_.backColor() != Grid::kDefaultColor) return ColorFromValue(grid_.backColor());
        return {};
    }

    Grid& grid_;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<Cell> cells_;
    std::vector<Qt::Alignment> alignments_;
    bool pending_ = false;
};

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
               const QModelIndex& index) const override {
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
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = textRectOf(opt, style, widget).adjusted(margin, 0, -margin, 0);
        // A column too narrow for any text shows the cell's panel alone.
        const bool room = textRect.width() > 0;
        const Laid* laid = room ? layOut(opt, textRect.width()) : nullptr;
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
        QPalette::ColorGroup group =
            (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
        painter->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        const Qt::Alignment vertical = opt.displayAlignment & Qt::AlignVertical_Mask;
        const QRect lineRect =
            QStyle::alignedRect(opt.direction, vertical, QSize(textRect.width(), laid->height), textRect);
        const QPointF origin(textRect.x(), lineRect.top());
        for (const QGlyphRun& run : laid->runs) painter->drawGlyphRun(origin, run);
        painter->restore();
    }

private:
    struct Laid {
        QList<QGlyphRun> runs;
        int height = 0;
    };

    // The style's text rectangle of a cell: for a text without decoration or
    // tick box it depends on the cell's size alone, not on the text (whose
    // size the style would measure for it).
    QRect textRectOf(const QStyleOptionViewItem& opt, const QStyle* style, const QWidget* widget) const {
        const RectKey key{opt.rect.width(), opt.rect.height(), int(opt.direction),
                          int(opt.decorationPosition), int(opt.features)};
        for (const auto& [known, rect] : textRects_)
            if (known == key) return rect.translated(opt.rect.topLeft());
        const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        textRects_.emplace_back(key, rect.translated(-opt.rect.topLeft()));
        return rect;
    }

    // The text laid out in one line of the width as the style lays it out;
    // null when it does not fit (the style cuts it short).
    const Laid* layOut(const QStyleOptionViewItem& opt, int width) const {
        // The font's key is built once for each font the cells use.
        if (fontKey_.isEmpty() || opt.font != keyedFont_) {
            keyedFont_ = opt.font;
            fontKey_ = opt.font.key();
        }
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

    // What the style's text rectangle of a cell depends on.
    struct RectKey {
        int width, height, direction, decorationPosition, features;
        bool operator==(const RectKey&) const = default;
    };

    mutable QHash<QString, Laid> laid_;
    mutable std::vector<std::pair<RectKey, QRect>> textRects_;
    mutable QFont keyedFont_;
    mutable QString fontKey_;
};

// The view: keys, mouse, focus and scrolling go to the grid.
class GridView : public QTableView {
public:
    GridView(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {}
    // Brings the scroll bars up to the rows and columns at once.
    void syncGeometries() { updateGeometries(); }

protected:
    void keyPressEvent(QKeyEvent* event) override { grid_.handleKey(event); }
    void keyReleaseEvent(QKeyEvent* event) override { grid_.handleKeyRelease(event); }
    void mousePressEvent(QMouseEvent* event) override { grid_.handleMouse(event); }
    void mouseMoveEvent(QMouseEvent* event) override { grid_.handleMouse(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { grid_.handleMouse(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        grid_.handleMouse(event);
        emit grid_.DblClick();
    }
    // Nothing the view shows hangs on the focus (the current cell is the
    // grid's, shown in the cells' own colours), so taking the focus does not
    // draw the view again; the view's own current cell stays unset.
    void focusInEvent(QFocusEvent* event) override {
        setAttribute(Qt::WA_InputMethodEnabled, false);
        if (event->reason() != Qt::PopupFocusReason) emit grid_.GotFocus();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        // A pop-up menu over the grid does not take the focus from it.
        if (event->reason() != Qt::PopupFocusReason) emit grid_.LostFocus();
    }
    void resizeEvent(QResizeEvent* event) override {
        QTableView::resizeEvent(event);
        grid_.syncFrozen();
    }
    // The fixed columns are drawn by the frozen view over them: the view
    // draws only the cells beside it.
    void paintEvent(QPaintEvent* event) override {
        QTableView* frozen = grid_.frozen_;
        if (frozen && frozen->isVisible()) {
            const QRect covered = frozen->geometry().translated(-viewport()->pos());
            const QRegion rest = event->region().subtracted(covered);
            if (rest.isEmpty()) return;
            QPaintEvent beside(rest);
            QTableView::paintEvent(&beside);
        } else {
            QTableView::paintEvent(event);
        }
    }
    // The current cell is the grid's, not the view's.
    QModelIndex moveCursor(CursorAction, Qt::KeyboardModifiers) override { return currentIndex(); }

private:
    Grid& grid_;
};

Grid::Grid(QWidget* parent) : QFrame(parent), model_(std::make_unique<GridModel>(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    view_ = new GridView(*this, this);
    layout->addWidget(view_);
    setFocusProxy(view_);

    auto* cells = new GridCellPainter(this);
    const auto setUp = [this, cells](QTableView* view) {
        view->setModel(model_.get());
        view->setItemDelegate(cells);
        view->setSelectionMode(QAbstractItemView::NoSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setTabKeyNavigation(false);
        view->setWordWrap(false);
        view->verticalHeader()->hide();
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setDefaultSectionSize(kRowHeightPixels);
        view->horizontalHeader()->setSectionsClickable(false);
        view->horizontalHeader()->setHighlightSections(false);
        view->horizontalHeader()->setFixedHeight(kRowHeightPixels + 2);
        view->horizontalHeader()->setMinimumSectionSize(4);
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    };
    setUp(view_);

    frozen_ = new QTableView(view_);
    setUp(frozen_);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    view_->viewport()->stackUnder(frozen_);
    frozen_->hide();

    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        frozen_->verticalScrollBar()->setValue(value);
        emit Scroll();
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section < fixedCols_) frozen_->setColumnWidth(section, size);
                syncFrozen();
            });
}

Grid::~Grid() {
    // The views go before the model they show.
    delete view_;
    view_ = nullptr;
}

int Grid::Rows() const {
    return model_->rows();
}
int Grid::Cols() const {
    return model_->cols();
}

void Grid::setRows(int rows) {
    holdViews();
    ++version_;
    model_->resize(rows, model_->cols());
    view_->syncGeometries();
    syncFrozen();
    if (row_ >= rows || rowSel_ >= rows) moveTo(std::min(row_, std::max(rows - 1, 0)), col_, true);
}

void Grid::setCols(int cols) {
    holdViews();
    ++version_;
    const int topRow = TopRow();
    model_->resize(model_->rows(), cols);
    view_->syncGeometries();
    syncFrozen();
    setTopRow(topRow);
    if (col_ >= cols || colSel_ >= cols) moveTo(row_, std::min(col_, std::max(cols - 1, 0)), true);
}

QString Grid::TextMatrix(int row, int col) const {
    return model_->inside(row, col) ? model_->cell(row, col).text : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
    if (!model_->inside(row, col)) return;
    QString& cell = model_->cell(row, col).text;
    if (cell == text) return;
    cell = text;
    ++version_;
    changed(row, col);
}

void Grid::setFixedCols(int cols) {
    holdViews();
    fixedCols_ = std::max(cols, 0);
    syncFrozen();
    model_->allChanged();
}

void Grid::setFormatString(const QString& format) {
    const qsizetype split = format.indexOf(u';');
    const QString colPart = split < 0 ? format : format.left(split);
    const QString rowPart = split < 0 ? QString() : format.mid(split + 1);
    QStringList colEntries = colPart.split(u'|');
    if (!colEntries.isEmpty()) colEntries.removeFirst();
    // The row part starts with the entry of row 0, empty before its first "|".
    const QStringList rowEntries = split < 0 ? QStringList() : rowPart.split(u'|');

    const bool redraw = redraw_;
    setRedraw(false);
    holdViews();
    setRows(std::max<int>(int(rowEntries.size()), std::max(Rows(), 1)));
    setCols(std::max<int>(int(colEntries.size()), 1));
    const QFontMetrics metrics(view_->font());
    const auto widthFor = [&metrics](const QString& text) { return metrics.horizontalAdvance(text) + 8; };
    for (int c = 0; c < int(colEntries.size()); ++c) {
        QString entry = colEntries[c];
        Qt::Alignment alignment;
        if (entry.startsWith(u'>')) alignment = Qt::AlignRight;
        if (entry.startsWith(u'^')) alignment = Qt::AlignHCenter;
        if (entry.startsWith(u'<')) alignment = Qt::AlignLeft;
        if (alignment) entry.remove(0, 1);
        model_->setAlignment(c, alignment);
        setTextMatrix(0, c, entry);
        // A column without header text is a narrow one.
        view_->setColumnWidth(c, entry.isEmpty() ? 4 : widthFor(entry));
    }
    int headingWidth = view_->columnWidth(0);
    for (int r = 0; r < int(rowEntries.size()); ++r) {
        if (r > 0 || !rowEntries[r].isEmpty() || colEntries.isEmpty()) setTextMatrix(r, 0, rowEntries[r]);
        if (r % 50 == 0 || r + 1 == int(rowEntries.size()))
            headingWidth = std::max(headingWidth, widthFor(rowEntries[r]));
    }
    view_->setColumnWidth(0, headingWidth);
    setRedraw(redraw);
    syncFrozen();
}

void Grid::fitColumnToTexts(int col) {
    if (col < 0 || col >= Cols()) return;
    holdViews();
    const QFontMetrics metrics(view_->font());
    int width = view_->columnWidth(col);
    // A column of a thousand readings holds the same texts many times:
    // each is measured once.
    QHash<QString, int> measured;
    for (int r = 0; r < Rows(); ++r) {
        const QString& text = model_->cell(r, col).text;
        auto known = measured.constFind(text);
        if (known == measured.cend()) known = measured.insert(text, metrics.horizontalAdvance(text));
        width = std::max(width, *known + 8);
    }
    view_->setColumnWidth(col, width);
    syncFrozen();
}

int Grid::colWidthTwips(int col) const {
    return PixelsToTwips(view_->columnWidth(col));
}

void Grid::setRow(int row) {
    moveTo(row, col_, true);
}
void Grid::setCol(int col) {
    moveTo(row_, col, true);
}
void Grid::setCurrentCell(int row, int col) {
    moveTo(row, col, true);
}

void Grid::setRowSel(int row) {
    row = std::clamp(row, 0, std::max(Rows() - 1, 0));
    if (row == rowSel_) return;
    holdViews();
    rowSel_ = row;
    view_->viewport()->update();
    emit SelChange();
}

void Grid::setColSel(int col) {
    col = std::clamp(col, 0, std::max(Cols() - 1, 0));
    if (col == colSel_) return;
    holdViews();
    colSel_ = col;
    view_->viewport()->update();
    emit SelChange();
}

void Grid::moveTo(int row, int col, bool collapseSelection) {
    row = std::clamp(row, 0, std::max(Rows() - 1, 0));
    col = std::clamp(col, 0, std::max(Cols() - 1, 0));
    const bool moved = row != row_ || col != col_;
    // Whether the selection is the current cell alone, which a collapsing
    // move takes along.
    bool alone = false;
    if (moved) {
        emit LeaveCell();
        const int oldRow = row_, oldCol = col_;
        alone = rowSel_ == oldRow && colSel_ == oldCol;
        row_ = row;
        col_ = col;
        // Not drawn, a move that takes such a selection along shows once
        // drawing resumes, by the cells it left and came to.
        if (!redraw_ && (!collapseSelection || !alone)) holdViews();
        changed(oldRow, oldCol);
        changed(row_, col_);
        scrollToCurrent();
    }
    if (collapseSelection && (rowSel_ != row_ || colSel_ != col_)) {
        if (!alone) holdViews();
        rowSel_ = row_;
        colSel_ = col_;
        if (redraw_) view_->viewport()->update();
        emit SelChange();
    }
    if (moved) {
        emit EnterCell();
        emit RowColChange();
    }
}

void Grid::changed(int row, int col) {
    if (!model_->inside(row, col)) return;
    // Not drawn, the cell is drawn again once drawing resumes; past a few
    // dozen, the whole grid is.
    if (!redraw_ && !viewsHeld_) {
        if (undrawnCells_.size() < kUndrawnCells) {
            undrawnCells_.emplace_back(row, col);
            return;
        }
        holdViews();
    }
    model_->cellChanged(row, col);
}

void Grid::changedAll() {
    model_->allChanged();
}

void Grid::holdViews() {
    if (redraw_ || viewsHeld_) return;
    viewsHeld_ = true;
    view_->setUpdatesEnabled(false);
    frozen_->setUpdatesEnabled(false);
}

void Grid::setCellForeColor(unsigned color) {
    if (!model_->inside(row_, col_)) return;
    Cell& cell = model_->cell(row_, col_);
    if (cell.fore == color) return;
    cell.fore = color;
    changed(row_, col_);
}

void Grid::setCellBackColor(unsigned color) {
    if (!model_->inside(row_, col_)) return;
    Cell& cell = model_->cell(row_, col_);
    if (cell.back == color) return;
    cell.back = color;
    changed(row_, col_);
}

unsigned Grid::cellForeColor(int row, int col) const {
    return model_->inside(row, col) ? model_->cell(row, col).fore : kDefaultColor;
}

unsigned Grid::cellBackColor(int row, int col) const {
    return model_->inside(row, col) ? model_->cell(row, col).back : kDefaultColor;
}

void Grid::setBackColor(unsigned color) {
    holdViews();
    backColor_ = color;
    for (int r = 0; r < Rows(); ++r)
        for (int c = fixedCols_; c < Cols(); ++c) model_->cell(r, c).back = kDefaultColor;
    changedAll();
}

QRect Grid::currentRect() const {
    if (!model_->inside(row_, col_)) return {};
    QTableView* view = col_ < fixedCols_ && frozen_->isVisible() ? frozen_ : view_;
    if (row_ == 0) {
        QHeaderView* header = view->horizontalHeader();
        const QRect rect(header->sectionViewportPosition(col_), 0, header->sectionSize(col_),
                         header->height());
        return QRect(header->viewport()->mapTo(this, rect.topLeft()), rect.size());
    }
    const QRect rect = view->visualRect(model_->index(row_ - 1, col_));
    return QRect(view->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

int Grid::CellTop() const {
    return PixelsToTwips(currentRect().top());
}
int Grid::CellLeft() const {
    return PixelsToTwips(currentRect().left());
}
int Grid::CellWidth() const {
    return PixelsToTwips(currentRect().width());
}
int Grid::CellHeight() const {
    return PixelsToTwips(currentRect().height());
}

int Grid::TopRow() const {
    return view_->verticalScrollBar()->value() + 1;
}

void Grid::setTopRow(int row) {
    holdViews();
    view_->verticalScrollBar()->setValue(std::max(row - 1, 0));
}

int Grid::LeftCol() const {
    const int offset = view_->horizontalScrollBar()->value();
    int x = 0;
    for (int c = fixedCols_; c < Cols(); ++c) {
        if (x >= offset) return c;
        x += view_->columnWidth(c);
    }
    return std::max(fixedCols_, Cols() - 1);
}

void Grid::setLeftCol(int col) {
    holdViews();
    int x = 0;
    for (int c = fixedCols_; c < col && c < Cols(); ++c) x += view_->columnWidth(c);
    view_->horizontalScrollBar()->setValue(x);
}

void Grid::setRedraw(bool redraw) {
    if (redraw == redraw_) return;
    redraw_ = redraw;
    if (!redraw) return;
    if (viewsHeld_) {
        // Enabling the views repaints them whole.
        viewsHeld_ = false;
        view_->setUpdatesEnabled(true);
        frozen_->setUpdatesEnabled(true);
    } else {
        for (const auto& [row, col] : undrawnCells_) changed(row, col);
    }
    undrawnCells_.clear();
    model_->flush();
    if (scrollPending_) {
        scrollPending_ = false;
        scrollToCurrent();
    }
}

void Grid::scrollToCurrent() {
    // While the grid is not drawn, it scrolls once when drawing resumes.
    if (!redraw_) {
        scrollPending_ = true;
        return;
    }
    if (row_ < 1 || !model_->inside(row_, col_)) return;
    const int col = std::max(col_, fixedCols_ < Cols() ? fixedCols_ : 0);
    const QModelIndex index = model_->index(row_ - 1, col);
    view_->scrollTo(index);
    // A cell that lies under the frozen columns is brought out beside them.
    if (col_ >= fixedCols_ && frozen_->isVisible()) {
        const int frozenRight = frozen_->geometry().right() - view_->viewport()->x() + 1;
        const QRect rect = view_->visualRect(index);
        if (rect.left() < frozenRight) {
            QScrollBar* bar = view_->horizontalScrollBar();
            bar->setValue(bar->value() - (frozenRight - rect.left()));
        }
    }
}

void Grid::syncFrozen() {
    if (!frozen_) return;
    if (fixedCols_ <= 0 || fixedCols_ >= Cols()) {
        frozen_->hide();
        return;
    }
    int width = 0;
    for (int c = 0; c < Cols(); ++c) {
        const bool fixed = c < fixedCols_;
        frozen_->setColumnHidden(c, !fixed);
        if (fixed) {
            frozen_->setColumnWidth(c, view_->columnWidth(c));
            width += view_->columnWidth(c);
        }
    }
    frozen_->setGeometry(view_->frameWidth(), view_->frameWidth(), width,
                         view_->viewport()->height() + view_->horizontalHeader()->height());
    frozen_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
    frozen_->show();
}

bool Grid::cellAt(const QPoint& viewportPos, int* row, int* col) const {
    const int r = view_->rowAt(viewportPos.y());
    int c = view_->columnAt(viewportPos.x());
    if (frozen_->isVisible() && viewportPos.x() < frozen_->width()) c = frozen_->columnAt(viewportPos.x());
    if (r < 0 || c < 0) return false;
    *row = r + 1;
    *col = c;
    return true;
}

void Grid::handleMouse(QMouseEvent* event) {
    int row = 0, col = 0;
    const bool onCell = cellAt(event->position().toPoint(), &row, &col);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            view_->setFocus(Qt::MouseFocusReason);
            if (event->button() == Qt::LeftButton && onCell && col >= fixedCols_) {
                if (event->modifiers() & Qt::ShiftModifier) {
                    setRowSel(row);
                    setColSel(col);
                } else {
                    moveTo(row, col, true);
                }
                dragging_ = true;
            }
            if (event->type() == QEvent::MouseButtonPress) emit MouseDown(MouseButtonCode(event->button()));
            break;
        case QEvent::MouseMove:
            if (dragging_ && (event->buttons() & Qt::LeftButton)) {
                const QPoint pos = event->position().toPoint();
                const int r = view_->rowAt(std::clamp(pos.y(), 0, view_->viewport()->height() - 1));
                const int c = view_->columnAt(std::clamp(pos.x(), 0, view_->viewport()->width() - 1));
                if (r >= 0) setRowSel(r + 1);
                if (c >= fixedCols_) setColSel(c);
            }
            break;
        case QEvent::MouseButtonRelease:
            dragging_ = false;
            emit MouseUp(MouseButtonCode(event->button()));
            break;
        default:
            break;
    }
}

void Grid::handleKey(QKeyEvent* event) {
    bool consumed = false;
    emit KeyDown(event->key(), event->modifiers(), &consumed);
    if (consumed) return;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int lastRow = std::max(Rows() - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    const int firstCol = std::min(fixedCols_, lastCol);
    const int page = std::max(view_->viewport()->height() / kRowHeightPixels - 1, 1);
    int row = extend ? rowSel_ : row_;
    int col = extend ? colSel_ : col_;
    bool navigation = true;
    switch (event->key()) {
        case Qt::Key_Up:
            row = std::max(row - 1, std::min(1, lastRow));
            break;
        case Qt::Key_Down:
            row = std::min(row + 1, lastRow);
            break;
        case Qt::Key_Left:
            col = std::max(col - 1, firstCol);
            break;
        case Qt::Key_Right:
            col = std::min(col + 1, lastCol);
            break;
        case Qt::Key_PageUp:
            row = std::max(row - page, std::min(1, lastRow));
            break;
        case Qt::Key_PageDown:
            row = std::min(row + page, lastRow);
            break;
        case Qt::Key_Home:
            col = firstCol;
            break;
        case Qt::Key_End:
            col = lastCol;
            break;
        default:
            navigation = false;
            break;
    }
    if (navigation) {
        if (extend) {
            setRowSel(row);
            setColSel(col);
        } else {
            moveTo(row, col, true);
        }
        return;
    }
    const QString text = event->text();
    int code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (event->key() == Qt::Key_Escape)
        code = 27;
    else if (!text.isEmpty())
        code = text.at(0).unicode();
    if (code != 0) {
        bool typed = false;
        emit KeyPress(code, &typed);
    }
}

void Grid::handleKeyRelease(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    emit KeyUp(event->key());
}

QTableView* Grid::view() const {
    return view_;
}

void Grid::setFocusToGrid() {
    view_->setFocus(Qt::OtherFocusReason);
}

bool Grid::hasGridFocus() const {
    return view_->hasFocus();
}

void Grid::sortNumeric(int firstRow, int lastRow, int keyCol) {
    if (Rows() < 2 || keyCol < 0 || keyCol >= Cols()) return;
    int first = std::min(firstRow, lastRow);
    int last = std::max(firstRow, lastRow);
    if (first == last) {
        first = 1;
        last = Rows() - 1;
    }
    first = std::max(first, 1);
    last = std::min(last, Rows() - 1);
    if (first >= last) return;
    std::vector<double> keys(std::size_t(last - first + 1));
    for (int r = first; r <= last; ++r)
        keys[std::size_t(r - first)] = LeadingNumber(model_->cell(r, keyCol).text);
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    bool unchanged = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != int(i)) unchanged = false;
        order[i] += first;
    }
    if (unchanged) return;
    holdViews();
    ++version_;
    model_->permute(first, order);
    changedAll();
}

}  // namespace platform
