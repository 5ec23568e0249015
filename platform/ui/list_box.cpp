// The list box.
#include "platform/ui/list_box.h"

#include <QEvent>
#include <QHash>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace platform {

// Lays a line's text out once: a list of a thousand lines is laid out when
// it is filled, shown and filled again, and each of those asks every line
// its size. Lines with an icon, a tick box, a font or a size of their own are
// measured each time.
class ListBoxLineSizes : public QStyledItemDelegate {
public:
    explicit ListBoxLineSizes(QObject* parent) : QStyledItemDelegate(parent) {}
    void forget() { sizes_.clear(); }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant display = index.data(Qt::DisplayRole);
        if (display.typeId() != QMetaType::QString || !index.data(Qt::DecorationRole).isNull() ||
            !index.data(Qt::CheckStateRole).isNull() || !index.data(Qt::FontRole).isNull() ||
            !index.data(Qt::SizeHintRole).isNull() || (option.features & QStyleOptionViewItem::WrapText))
            return QStyledItemDelegate::sizeHint(option, index);
        const QString text = display.toString();
        const auto known = sizes_.constFind(text);
        if (known != sizes_.cend()) return *known;
        constexpr qsizetype kSizesKept = 8192;
        if (sizes_.size() >= kSizesKept) sizes_.clear();
        return *sizes_.insert(text, QStyledItemDelegate::sizeHint(option, index));
    }

private:
    mutable QHash<QString, QSize> sizes_;
};

ListBox::ListBox(QWidget* parent) : QListWidget(parent), sizes_(new ListBoxLineSizes(this)) {
    setItemDelegate(sizes_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) emit Click();
    });
}

void ListBox::changeEvent(QEvent* event) {
    // The sizes were measured in the font and style that were in force.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) sizes_->forget();
    QListWidget::changeEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event) {
    if (currentRow() >= 0) {
        QListWidget::focusInEvent(event);
        return;
    }
    // The item view makes its first line current when it gets the focus
    // without one; a list box keeps having none.
    const QSignalBlocker block(selectionModel());
    QListWidget::focusInEvent(event);
    selectionModel()->clear();
}

}  // namespace platform
