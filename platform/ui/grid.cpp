// The grid control: it builds the view, the frozen view of the fixed columns
// over it and the model both show, and keeps the current cell and the
// selection, the column layout, scrolling, suspended redrawing and sorting,
// raising the cell events. The model, the cell painter and the view are in
// grid_model, grid_cell_painter and grid_view.
#include "platform/ui/grid.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "platform/core/text.h"
#include "platform/ui/grid_cell_painter.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window.h"

namespace platform {

namespace {

// Rows are fixed at this height in both views, so handleKey can divide the viewport height by it
// to find how many rows make a page.
constexpr int kRowHeightPixels = 16;  // 240 twips, the grid's default row height

// Each button has its own bit value, and a button without a code gives 0. MouseDown and MouseUp
// carry the result.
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

// Both views show one model through one cell painter, so a change to a cell reaches them together.
// Row 0 of the grid is the views' horizontal header; grid row r, from 1 up, is model row r - 1.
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
        // The views select nothing themselves: the selection is the block between row_, col_ and
        // rowSel_, colSel_, which the grid keeps.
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
        // Lets setFormatString make its columns without header text 4 pixels wide.
        view->horizontalHeader()->setMinimumSectionSize(4);
        // The units of the two scroll bars matter: LeftCol and setLeftCol count pixels, while
        // TopRow and setTopRow take the vertical value as a number of rows.
        view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    };
    setUp(view_);

    // The frozen view is a child of view_ and lies over its left edge. It takes neither focus nor
    // mouse events, so all input arrives through view_ and cellAt has to ask which of the two
    // views shows the point.
    frozen_ = new QTableView(view_);
    setUp(frozen_);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    // Both are children of view_, so the viewport must be put below the frozen view or it could
    // cover the fixed columns.
    view_->viewport()->stackUnder(frozen_);
    frozen_->hide();

    // The frozen view has no visible scroll bar of its own; it follows the main view here, so its
    // rows stay level with the rows beside them.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        frozen_->verticalScrollBar()->setValue(value);
        emit Scroll();
    });
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // A new width of a fixed column is copied to the frozen view, and syncFrozen then fits the
    // frozen view's total width to it.
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section < fixedCols_) frozen_->setColumnWidth(section, size);
                syncFrozen();
            });
}

// Members are destroyed before the base class deletes child widgets, so without this delete the
// views would outlive model_. The frozen view goes along as a child of view_.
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

// Shrinking the grid pulls the current cell back inside and collapses the selection. With the
// current row at 7, setRows(5) moves it to min(7, 4) = 4, raising the cell events. When only
// rowSel_ lies outside, the current cell stays and just the selection collapses.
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
    // Read before the resize and set again after it, so that a change of columns leaves the same
    // rows in sight.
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
    // Writing the same text again costs nothing: version_ stays as it is and no cell is redrawn.
    // version_ moves with texts, size and row order, not with colours.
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

// Columns come before the ";", row headings after it, both separated by "|". From
// "|Name|>Value;|A|B" column 0 gets the header "Name", column 1 gets "Value" aligned right, and
// rows 1 and 2 get "A" and "B" in column 0. Whatever stands before the first "|" of the column
// part is dropped.
void Grid::setFormatString(const QString& format) {
    const qsizetype split = format.indexOf(u';');
    const QString colPart = split < 0 ? format : format.left(split);
    const QString rowPart = split < 0 ? QString() : format.mid(split + 1);
    QStringList colEntries = colPart.split(u'|');
    if (!colEntries.isEmpty()) colEntries.removeFirst();
    // The row part starts with the entry of row 0, empty before its first "|".
    const QStringList rowEntries = split < 0 ? QStringList() : rowPart.split(u'|');

    // The caller's drawing state is put back at the end. If drawing was already suspended, the
    // last setRedraw changes nothing and the views stay held until the caller resumes.
    const bool redraw = redraw_;
    setRedraw(false);
    holdViews();
    // Rows are only ever added here, so existing rows below the headings survive, while the number
    // of columns is set exactly, with at least one.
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
    // Starts from the header's width, so the headings can widen column 0 but not narrow it.
    int headingWidth = view_->columnWidth(0);
    for (int r = 0; r < int(rowEntries.size()); ++r) {
        // An empty entry for row 0 must not wipe the header text that the column part has just
        // written there.
        if (r > 0 || !rowEntries[r].isEmpty() || colEntries.isEmpty()) setTextMatrix(r, 0, rowEntries[r]);
        // Only every fiftieth heading and the last one are measured, to keep long lists quick. Of
        // 120 entries these are rows 0, 50, 100 and 119; a longer text between them does not widen
        // the column.
        if (r % 50 == 0 || r + 1 == int(rowEntries.size()))
            headingWidth = std::max(headingWidth, widthFor(rowEntries[r]));
    }
    view_->setColumnWidth(0, headingWidth);
    setRedraw(redraw);
    syncFrozen();
}

// Only widens: the present width is the starting value, and the header text in row 0 counts as
// well. The 8 pixels of margin match those of setFormatString.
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

// Moves the far end of the selection and leaves the current cell where it is. The row is clamped
// to the grid, and SelChange is raised only when the end really moves.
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

// All moves of the current cell come through here. The target is clamped first. LeaveCell is
// raised while row_ and col_ still name the old cell; SelChange, EnterCell and RowColChange follow
// once they name the new one, so handlers can read the cell that each event is about.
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
        // After setRows or setCols has cut the grid, the old cell may no longer exist; changed
        // ignores it then.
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

// While drawing is suspended, changes are first listed cell by cell. Once the list is full or the
// views are held, they go straight to the model, since the views do not paint then and will be
// repainted whole.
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

// Called before any change that reaches further than single cells. It does nothing while the grid
// is drawn, and it takes effect once per suspension; setRedraw(true) releases the views.
void Grid::holdViews() {
    if (redraw_ || viewsHeld_) return;
    viewsHeld_ = true;
    view_->setUpdatesEnabled(false);
    frozen_->setUpdatesEnabled(false);
}

// Works on the current cell, so callers move there first.
void Grid::setCellForeColor(unsigned color) {
    if (!model_->inside(row_, col_)) return;
    GridModel::Cell& cell = model_->cell(row_, col_);
    if (cell.fore == color) return;
    cell.fore = color;
    changed(row_, col_);
}

void Grid::setCellBackColor(unsigned color) {
    if (!model_->inside(row_, col_)) return;
    GridModel::Cell& cell = model_->cell(row_, col_);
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

// Cells outside the fixed columns lose the background colours set one by one, including those in
// row 0; the fixed columns keep theirs.
void Grid::setBackColor(unsigned color) {
    holdViews();
    backColor_ = color;
    for (int r = 0; r < Rows(); ++r)
        for (int c = fixedCols_; c < Cols(); ++c) model_->cell(r, c).back = kDefaultColor;
    changedAll();
}

// The rectangle is in the grid's own coordinates, which the Cell... methods turn into twips. A
// current cell outside the model gives an empty rectangle.
QRect Grid::currentRect() const {
    if (!model_->inside(row_, col_)) return {};
    // A fixed column is measured in the frozen view, because in the main view it may have been
    // scrolled away underneath.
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

// The bar's value is the number of rows scrolled past, and the first row below the header is row
// 1. So a value of 4 means row 5 is on top, and setTopRow(5) sets 4.
int Grid::TopRow() const {
    return view_->verticalScrollBar()->value() + 1;
}

void Grid::setTopRow(int row) {
    holdViews();
    view_->verticalScrollBar()->setValue(std::max(row - 1, 0));
}

// Finds the first column beside the fixed ones that starts at or after the scroll offset; one cut
// off at its left edge is passed over. With widths 50, 60 and 70 after the fixed columns, an
// offset of 60 gives the third, which starts at 110.
int Grid::LeftCol() const {
    const int offset = view_->horizontalScrollBar()->value();
    int x = 0;
    for (int c = fixedCols_; c < Cols(); ++c) {
        if (x >= offset) return c;
        x += view_->columnWidth(c);
    }
    return std::max(fixedCols_, Cols() - 1);
}

// Sums the widths of the scrolling columns before col; with the widths 50 and 60 before it, the
// bar goes to 110. The bar limits the value to its range, so a column near the end may not reach
// the left edge.
void Grid::setLeftCol(int col) {
    holdViews();
    int x = 0;
    for (int c = fixedCols_; c < col && c < Cols(); ++c) x += view_->columnWidth(c);
    view_->horizontalScrollBar()->setValue(x);
}

void Grid::setRedraw(bool redraw) {
    if (redraw == redraw_) return;
    // Set before the loop below, so that changed passes the listed cells to the model and does not
    // add to the list being walked.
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
    // Row 0 is the header, which has no model index and does not scroll vertically.
    if (row_ < 1 || !model_->inside(row_, col_)) return;
    // For a current cell in a fixed column the first scrolling column stands in, as the frozen
    // view already shows the fixed one.
    const int col = std::max(col_, fixedCols_ < Cols() ? fixedCols_ : 0);
    const QModelIndex index = model_->index(row_ - 1, col);
    view_->scrollTo(index);
    // A cell that lies under the frozen columns is brought out beside them.
    if (col_ >= fixedCols_ && frozen_->isVisible()) {
        // The frozen view's right edge in viewport coordinates; the 1 is there because QRect's
        // right() is the last pixel inside. With the edge at 80 and the cell starting at 50, the
        // bar goes back by 30 and the cell starts at 80.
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
    // With no fixed columns, or nothing but fixed ones, there is nothing to scroll beside them and
    // the main view alone is enough.
    if (fixedCols_ <= 0 || fixedCols_ >= Cols()) {
        frozen_->hide();
        return;
    }
    int width = 0;
    for (int c = 0; c < Cols(); ++c) {
        const bool fixed = c < fixedCols_;
        // The frozen view shows the same model with all its columns, so the scrolling ones must be
        // hidden in it.
        frozen_->setColumnHidden(c, !fixed);
        if (fixed) {
            frozen_->setColumnWidth(c, view_->columnWidth(c));
            width += view_->columnWidth(c);
        }
    }
    // Placed inside the main view's frame and made tall enough for the header too, so that the
    // fixed columns cover both their header and their cells.
    frozen_->setGeometry(view_->frameWidth(), view_->frameWidth(), width,
                         view_->viewport()->height() + view_->horizontalHeader()->height());
    frozen_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value());
    frozen_->show();
}

// Turns a point of the viewport into a grid cell. Over the frozen view the column comes from
// there, because the main view may have another column scrolled beneath it. Off the cells it
// returns false and leaves row and col untouched.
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
            // A click in a fixed column moves nothing and starts no drag, but MouseDown is still
            // raised below.
            if (event->button() == Qt::LeftButton && onCell && col >= fixedCols_) {
                if (event->modifiers() & Qt::ShiftModifier) {
                    setRowSel(row);
                    setColSel(col);
                } else {
                    moveTo(row, col, true);
                }
                dragging_ = true;
            }
            // The second press of a double click arrives as MouseButtonDblClick and raises no
            // MouseDown, though its release raises MouseUp.
            if (event->type() == QEvent::MouseButtonPress) emit MouseDown(MouseButtonCode(event->button()));
            break;
        case QEvent::MouseMove:
            if (dragging_ && (event->buttons() & Qt::LeftButton)) {
                const QPoint pos = event->position().toPoint();
                // A drag beyond the viewport counts as being at its edge: at a height of 200, a y
                // of 230 becomes 199. Where no row lies at that point, rowAt gives -1 and the
                // selected row stays.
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

// KeyDown comes first, and a handler that sets its flag stops everything else. Navigation keys
// then move the cell or, with Shift, the end of the selection, and raise no KeyPress; other keys
// go on to KeyPress if they have a character code.
void Grid::handleKey(QKeyEvent* event) {
    bool consumed = false;
    emit KeyDown(event->key(), event->modifiers(), &consumed);
    if (consumed) return;
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const int lastRow = std::max(Rows() - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    const int firstCol = std::min(fixedCols_, lastCol);
    // One row less than fits, so a row stays in sight across a page: 160 pixels hold 10 rows and
    // give a step of 9. The step is at least 1, even in a very low window.
    const int page = std::max(view_->viewport()->height() / kRowHeightPixels - 1, 1);
    int row = extend ? rowSel_ : row_;
    int col = extend ? colSel_ : col_;
    bool navigation = true;
    switch (event->key()) {
        case Qt::Key_Up:
            // The keyboard stops at row 1 and does not enter the header, unless the grid has no
            // other row.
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
    // Keys without text, such as Shift alone, have code 0 and raise no KeyPress.
    if (code != 0) {
        bool typed = false;
        emit KeyPress(code, &typed);
    }
}

void Grid::handleKeyRelease(QKeyEvent* event) {
    // A held key repeats its KeyDown, but KeyUp is raised just once, at the real release.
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

// Sorts whole rows in ascending order by the number that LeadingNumber reads from keyCol. The two
// rows may come in either order; when they are equal, all rows below the header are sorted. Row 0
// never takes part, and the current cell keeps its position, not its row's contents.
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
    // The sort must be stable, so that rows with equal keys keep their order.
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    bool unchanged = true;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] != int(i)) unchanged = false;
        // order now holds, for each place, the old number of the row that goes there. Keys 30, 10,
        // 20 in rows 1 to 3 give 1, 2, 0 and, with first added, 2, 3, 1.
        order[i] += first;
    }
    // Rows already in order leave version_ and the drawing alone.
    if (unchanged) return;
    holdViews();
    ++version_;
    model_->permute(first, order);
    changedAll();
}

}  // namespace platform
