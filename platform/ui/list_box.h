// A list box: one line per entry, at most one selected. Click is raised
// whenever the selected line changes to a line, by the user or by code;
// clearing the list leaves no line selected, and the list getting the focus
// selects nothing by itself.
#pragma once

#include <QListWidget>

namespace platform {

class ListBoxLineSizes;

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    // The selected line, -1 when none is.
    int listIndex() const { return currentRow(); }
signals:
    void Click();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ListBoxLineSizes* sizes_;
};

}  // namespace platform
