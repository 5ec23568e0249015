// The grid lays each cell's text out once and draws it from the kept glyphs:
// what it shows, scrolled, selected, coloured, in a column too narrow for any
// text, in the window that has the focus and in one that has not, is pixel
// for pixel what the styled cells show, also after more texts than it keeps;
// its fixed columns show as one view drawing every column shows them, and
// taking the focus draws nothing again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "platform/draw/palette.h"
#include "platform/ui/grid.h"

namespace platform {
namespace {

struct PaintCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
    int count = 0;
};

struct GridWindow {
    explicit GridWindow(bool styledCells) {
        host.resize(520, 330);
        grid = new Grid(&host);
        grid->setGeometry(4, 4, 500, 300);
        QString format = QStringLiteral("||>荷重 - 保持||^種 別|<頭部変位1|頭部変位2|反力変位1|反力変位2;");
        for (int r = 1; r <= 200; ++r) format += QStringLiteral("|%1").arg(r);
        grid->setFormatString(format);
        grid->setFixedCols(4);
        const QString kinds[] = {QStringLiteral("新規"), QStringLiteral("除荷"), QString(),
                                 QStringLiteral("再載荷の最大荷重まで続くとても長い種別の名前")};
        for (int r = 1; r <= 200; ++r) {
            grid->setTextMatrix(r, 1, QString::number(r * 12.5, 'f', 1));
            grid->setTextMatrix(r, 2, QString::number(r * 7));  // the narrow sort-key column
            grid->setTextMatrix(r, 3, kinds[r % 4]);
            for (int c = 4; c < 8; ++c)
                if ((r + c) % 7 != 0)
                    grid->setTextMatrix(r, c, QString::number(r * 0.37 + c * 1000.0 * (r % 3), 'f', 2));
        }
        grid->setTextMatrix(5, 4, QStringLiteral("12345678901234567890"));
        grid->setTextMatrix(8, 4, QStringLiteral(" 1 "));
        grid->setTextMatrix(9, 5, QStringLiteral("12.5          "));
        grid->setTextMatrix(10, 4, QStringLiteral("   "));
        grid->setCurrentCell(6, 5);
        grid->setCellForeColor(draw::kRed);
        grid->setCurrentCell(7, 6);
        grid->setCellBackColor(draw::kYellow);
        grid->setCurrentCell(3, 4);
        grid->setRowSel(9);
        grid->setColSel(6);
        if (styledCells)
            for (QTableView* view : grid->findChildren<QTableView*>())
                view->setItemDelegate(new QStyledItemDelegate(view));
        host.show();
    }
    QImage picture() { return grid->grab().toImage(); }
    QWidget host;
    Grid* grid = nullptr;
};

TEST(GridPixels, CellsAsTheStyledCellsShowThem) {
    GridWindow kept(false);
    GridWindow styled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(kept.picture(), styled.picture()) << "inactive";

    for (GridWindow* window : {&kept, &styled}) {
        QApplication::setActiveWindow(&window->host);
        window->grid->setFocusToGrid();
        QCoreApplication::processEvents();
        const QImage focused = window->picture();
        window->grid->setTopRow(150);
        window->grid->setLeftCol(5);
        QCoreApplication::processEvents();
        const QImage scrolled = window->picture();
        if (window == &kept) {
            window->host.setProperty("focused", focused);
            window->host.setProperty("scrolled", scrolled);
        } else {
            EXPECT_EQ(kept.host.property("focused").value<QImage>(), focused) << "active, with the focus";
            EXPECT_EQ(kept.host.property("scrolled").value<QImage>(), scrolled) << "scrolled";
        }
    }
}

// The fixed columns are drawn by the view laid over them, the view under it
// draws only the cells beside them: the cells show as one view drawing every
// column shows them, at the top and scrolled down.
TEST(GridPixels, FixedColumnsShowAsOneViewDrawingAllColumns) {
    GridWindow window(false);
    QTableView* frozen = nullptr;
    for (QTableView* view : window.grid->findChildren<QTableView*>())
        if (view != window.grid->view()) frozen = view;
    ASSERT_NE(frozen, nullptr);
    QWidget* cells = window.grid->view()->viewport();
    const QRect area(cells->mapTo(window.grid, QPoint(0, 0)), cells->size());
    for (int top : {1, 150}) {
        window.grid->setTopRow(top);
        frozen->show();
        QCoreApplication::processEvents();
        const QImage overlaid = window.picture().copy(area);
        frozen->hide();
        QCoreApplication::processEvents();
        EXPECT_EQ(overlaid, window.picture().copy(area)) << top;
    }
}

// The grid shows the same with the focus as without it, and taking the focus
// does not draw its cells again.
TEST(GridPixels, TakingTheFocusShowsTheSameAndDrawsNoCell) {
    GridWindow window(false);
    QApplication::setActiveWindow(&window.host);
    window.grid->view()->clearFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.grid->hasGridFocus());
    const QImage before = window.picture();
    PaintCounter paints;
    for (QTableView* view : window.grid->findChildren<QTableView*>())
        view->viewport()->installEventFilter(&paints);
    window.grid->setFocusToGrid();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.grid->hasGridFocus());
    EXPECT_EQ(paints.count, 0);
    EXPECT_EQ(before, window.picture());
}

// Steps done while the grid is not drawn show, once it is drawn again, as
// they show done one by one; steps that change single cells (their texts,
// their colours, the current cell) draw those cells, not the whole grid.
TEST(GridPixels, StepsWhileNotDrawnShowAsDrawnOneByOne) {
    struct Painted : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
        QRegion area;
    };
    GridWindow held(false);
    GridWindow drawn(false);
    Painted painted;
    QWidget* cells = held.grid->view()->viewport();
    cells->installEventFilter(&painted);
    for (GridWindow* window : {&held, &drawn}) window->grid->setCurrentCell(3, 4);
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();

    struct Case {
        const char* name;
        std::function<void(Grid&)> steps;
        bool whole;
    };
    const Case cases[] = {
        {"there and back", [](Grid& g) { g.setCol(0), g.setCol(4); }, false},
        {"to another cell", [](Grid& g) { g.setCol(0), g.setCurrentCell(4, 5); }, false},
        {"a text and a colour",
         [](Grid& g) { g.setTextMatrix(6, 6, QStringLiteral("99.99")), g.setCellForeColor(draw::kRed); },
         false},
        {"rows in another order and back to a cell",
         [](Grid& g) { g.setCol(2), g.sortNumeric(1, 1, 6), g.setCurrentCell(3, 4); }, true},
    };
    for (const Case& c : cases) {
        painted.area = QRegion();
        held.grid->setRedraw(false);
        c.steps(*held.grid);
        held.grid->setRedraw(true);
        c.steps(*drawn.grid);
        QCoreApplication::processEvents();
        EXPECT_EQ(painted.area.boundingRect().height() == cells->height(), c.whole) << c.name;
        EXPECT_EQ(held.picture(), drawn.picture()) << c.name;
    }
}

// A grid refilled over and over shows more texts than it keeps laid out
// (8,192): those it let go are laid out again, and every cell still shows
// what the styled cells show.
TEST(GridPixels, MoreTextsThanAreKeptShowAsTheStyledCells) {
    GridWindow kept(false);
    GridWindow styled(true);
    const int columns[] = {1, 4, 5, 6, 7};
    for (int round = 0; round < 170; ++round) {  // 60 new texts each
        for (GridWindow* window : {&kept, &styled}) {
            for (int r = 1; r <= 12; ++r)
                for (int k = 0; k < 5; ++k)
                    window->grid->setTextMatrix(
                        r, columns[k], QString::number(((round * 12 + r - 1) * 5 + k) * 0.25, 'f', 2));
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(kept.picture(), styled.picture()) << round;
    }
}

}  // namespace
}  // namespace platform
