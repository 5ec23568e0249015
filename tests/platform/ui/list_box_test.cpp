// The list box lays each line out once: a list filled, shown, filled again
// and changed places and scrolls its lines exactly as a plain list does.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"

namespace platform {
namespace {

// The salt shifts both number and label, so two fills with different salts share no line at the
// same index. For i = 5 and salt 1 the line holds 7.25 padded to eight places, then 5, then label
// 2. One label is empty.
QStringList Lines(int count, int salt) {
    QStringList lines;
    const char16_t* labels[] = {u"新規", u"除荷", u"再載荷（最大）", u""};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1｜%2｜%3｜")
                     .arg(i * 1.25 + salt, 8, 'f', 2)
                     .arg(i % 15)
                     .arg(QString::fromUtf16(labels[(i + salt) % 4]));
    return lines;
}

// The rectangles are relative to the viewport, so they compare scroll position as well as line
// sizes. The scroll bar maxima cover the extent of the whole content. A failed ASSERT leaves only
// this function; the test goes on.
void ExpectSameLayout(const QListWidget& plain, const QListWidget& list, const char* when) {
    ASSERT_EQ(plain.count(), list.count()) << when;
    for (int i = 0; i < plain.count(); ++i)
        ASSERT_EQ(plain.visualItemRect(plain.item(i)), list.visualItemRect(list.item(i)))
            << when << " line " << i;
    EXPECT_EQ(plain.horizontalScrollBar()->maximum(), list.horizontalScrollBar()->maximum()) << when;
    EXPECT_EQ(plain.verticalScrollBar()->maximum(), list.verticalScrollBar()->maximum()) << when;
}

TEST(ListBoxTest, LinesLaidOutOnceStandAsInAPlainList) {
    QListWidget plain;
    ListBox list(nullptr);
    // The cast gives both list entries one type, so the same steps run on both.
    for (QListWidget* view : {&plain, static_cast<QListWidget*>(&list)}) {
        view->setFont(MakeFont(QStringLiteral("ＭＳ ゴシック"), 9));
        view->resize(268, 260);
        view->addItems(Lines(300, 0));
        view->show();
    }
    // Lets pending layout work finish before the rectangles are compared.
    QCoreApplication::processEvents();
    ExpectSameLayout(plain, list, "shown");

    for (QListWidget* view : {&plain, static_cast<QListWidget*>(&list)}) {
        view->clear();
        view->addItems(Lines(300, 1));
        // Wider than the 268 pixel box, so the horizontal range must grow from a text changed
        // after adding.
        view->item(5)->setText(
            QStringLiteral("a much longer line than any other in the list, wider than the box"));
        // Scrolls far down, so the comparison also covers a list that is not at its top.
        view->setCurrentRow(250);
    }
    QCoreApplication::processEvents();
    ExpectSameLayout(plain, list, "filled again");

    // Text laid out at size 9 no longer fits: line heights and widths must be measured anew with
    // no item changed.
    for (QListWidget* view : {&plain, static_cast<QListWidget*>(&list)})
        view->setFont(MakeFont(QStringLiteral("ＭＳ ゴシック"), 12));
    QCoreApplication::processEvents();
    ExpectSameLayout(plain, list, "larger font");
}

}  // namespace
}  // namespace platform
