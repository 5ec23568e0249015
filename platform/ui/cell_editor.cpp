// The in-place editor of a grid: the keys both grids share and the mirror.
#include "platform/ui/cell_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/core/field_text.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace platform {

// Joins a frameless line edit to a grid so that the two act as one editable cell. The box turns Qt
// events into its own signals; CellEditor connects these and the grid's signals to its handlers
// and the window's hooks. Text flows both ways: a change of the current cell fills the box, and a
// change of the box's text is written into the cell. The grid handlers save the cell's text before
// they change it, so that Esc has something to put back.
CellEditorBox::CellEditorBox(QWidget* parent) : QLineEdit(parent) {
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void CellEditorBox::setLook(unsigned back, unsigned fore) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, ColorFromValue(back));
    colors.setColor(QPalette::Window, ColorFromValue(back));
    colors.setColor(QPalette::Text, ColorFromValue(fore));
    setPalette(colors);
}

void CellEditorBox::selectWhole() {
    selectAll();
    selectOnPress_ = true;
}

void CellEditorBox::keyPressEvent(QKeyEvent* event) {
    // Any key ends the rule, even one that types nothing, such as an arrow.
    selectOnPress_ = false;
    bool consumed = false;
    // Handlers answer through a pointer to a local variable, so they must be connected directly; a
    // queued call would come too late.
    emit KeyDown(event->key(), &consumed);
    if (consumed) return;
    int code = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        code = 13;
    else if (!event->text().isEmpty() && event->text().at(0).isPrint())
        code = event->text().at(0).unicode();
    // Backspace and other keys without printable text keep code 0 and go straight to the line
    // edit, with no KeyPress.
    if (code != 0) {
        emit KeyPress(code, &consumed);
        if (consumed || code == 13) return;
    }
    QLineEdit::keyPressEvent(event);
}

void CellEditorBox::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    if (!event->isAutoRepeat()) emit KeyUp(event->key());
}

void CellEditorBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A popup such as the context menu takes the focus only for a while, so neither its opening
    // nor its closing counts as leaving or entering the editor.
    if (event->reason() != Qt::PopupFocusReason) emit GotFocus();
    // The click that brings the focus selects the text the handling has put
    // in, as the click on a cell the editor has moved to does.
    if (event->reason() == Qt::MouseFocusReason) selectWhole();
}

void CellEditorBox::focusOutEvent(QFocusEvent* event) {
    if (event->reason() != Qt::PopupFocusReason) selectOnPress_ = false;
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason) emit LostFocus();
}

void CellEditorBox::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, because its handling of the press sets the caret and would undo
    // the selection.
    QLineEdit::mousePressEvent(event);
    if (selectOnPress_) {
        selectOnPress_ = false;
        selectAll();
    }
}

// Hooks may be left empty, as each is tested before use, but the string behind textBeforeEdit must
// outlive the editor.
CellEditor::CellEditor(Grid& grid, Hooks hooks) : QObject(&grid), grid_(grid), hooks_(std::move(hooks)) {
    box_ = new CellEditorBox(grid.parentWidget());
    box_->hide();

    connect(&grid_, &Grid::KeyDown, this,
            [this](int key, Qt::KeyboardModifiers, bool* consumed) { gridKeyDown(key, consumed); });
    connect(&grid_, &Grid::KeyPress, this, &CellEditor::gridKeyPress);
    connect(&grid_, &Grid::KeyUp, this, &CellEditor::gridKeyUp);
    connect(&grid_, &Grid::DblClick, this, &CellEditor::gridDoubleClick);
    // If this changes the box's text, the mirror below writes the same text back into the cell and
    // runs afterMirror.
    connect(&grid_, &Grid::RowColChange, this, [this] { box_->setText(grid_.Text()); });

    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) {
        grid_.setText(text);
        if (hooks_.afterMirror) hooks_.afterMirror();
    });
    connect(box_, &CellEditorBox::KeyDown, this, &CellEditor::editorKeyDown);
    connect(box_, &CellEditorBox::KeyPress, this, &CellEditor::editorKeyPress);
    connect(box_, &CellEditorBox::KeyUp, this, &CellEditor::editorKeyUp);
    connect(box_, &CellEditorBox::GotFocus, this, [this] {
        if (hooks_.editorGotFocus) hooks_.editorGotFocus();
    });
    connect(box_, &CellEditorBox::LostFocus, this, [this] {
        if (hooks_.editorLostFocus) hooks_.editorLostFocus();
    });
}

std::optional<QString> CellEditor::CommitText(const QString& text) {
    return TypedFieldText(text, "####0.00");
}

// The cell's position is relative to the grid while the box lies in the grid's parent, so the
// grid's own corner is added. In these handlers only a double-click calls this; a move to another
// cell changes just the text.
void CellEditor::placeOverCurrentCell() {
    const QPoint origin = grid_.geometry().topLeft();
    box_->setGeometry(origin.x() + TwipsToPixels(grid_.CellLeft()),
                      origin.y() + TwipsToPixels(grid_.CellTop()), TwipsToPixels(grid_.CellWidth()),
                      TwipsToPixels(grid_.CellHeight()));
}

void CellEditor::showInFront() {
    box_->show();
    box_->raise();
}

void CellEditor::hide() {
    box_->hide();
}

void CellEditor::focusEditor(bool selectAll) {
    // The box is shown first because a hidden widget cannot take the focus at once.
    showInFront();
    box_->setFocus(Qt::OtherFocusReason);
    if (selectAll)
        box_->selectWhole();
    else
        box_->end(false);
}

void CellEditor::saveCellText() {
    if (hooks_.textBeforeEdit) *hooks_.textBeforeEdit = grid_.Text();
}

void CellEditor::gridKeyDown(int key, bool*) {
    saveCellText();
    // The row is judged at the press: with 10 as the last row, Down pressed on 10 makes the
    // release go to row 1, while Down pressed on 9 does not, even if the grid stands on 10 by
    // then.
    downPressedOnLastRow_ = key == Qt::Key_Down && hooks_.lastRow && grid_.Row() >= hooks_.lastRow();
    showInFront();
    if (!hooks_.gridReordered || !hooks_.gridReordered()) box_->setText(grid_.Text());
}

void CellEditor::gridKeyPress(int code, bool* consumed) {
    if (code == 13) {
        *consumed = true;
        saveCellText();
        focusEditor(true);
        return;
    }
    // The codes 44 to 57 are the comma, minus, full stop, slash and the digits. Typing 5 over
    // 12.50 leaves "5"; typing a slash keeps 12.50 with the caret behind it.
    if (code >= 44 && code <= 57) {
        saveCellText();
        // The focus first: its handling fills the editor from the cell, and
        // the typed character then starts a new value.
        focusEditor(false);
        if (code != u'/') box_->setText(QString(QChar(code)));
        box_->end(false);
    }
}

void CellEditor::gridKeyUp(int key) {
    // Saved before Delete empties the cell below, or the old text would be lost.
    saveCellText();
    if (key == Qt::Key_Delete) {
        grid_.setText(QString());
        return;
    }
    if (key == Qt::Key_Down && downPressedOnLastRow_) {
        downPressedOnLastRow_ = false;
        grid_.setRow(1);
        return;
    }
    showInFront();
    if (!hooks_.gridReordered || !hooks_.gridReordered()) box_->setText(grid_.Text());
}

void CellEditor::gridDoubleClick() {
    if (hooks_.beforeDoubleClick) hooks_.beforeDoubleClick();
    // Saved before the focus moves, since the editorGotFocus hook may change the box and, through
    // the mirror, the cell.
    saveCellText();
    placeOverCurrentCell();
    focusEditor(true);
}

void CellEditor::editorKeyDown(int key, bool* consumed) {
    // Without the hook the key stays unconsumed and reaches the line edit.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && hooks_.upDownInEditor) {
        *consumed = true;
        hooks_.upDownInEditor(key);
    }
}

void CellEditor::editorKeyPress(int code, bool* consumed) {
    if (code == 13) {
        *consumed = true;
        if (hooks_.enterInEditor) hooks_.enterInEditor();
        return;
    }
    if (hooks_.beforeTypedCharacter) hooks_.beforeTypedCharacter();
}

void CellEditor::editorKeyUp(int key) {
    if (key != Qt::Key_Escape) return;
    // Setting the box is enough, as the mirror carries a changed text into the cell. With no place
    // given for the saved text, Esc empties the box.
    box_->setText(hooks_.textBeforeEdit ? *hooks_.textBeforeEdit : QString());
    box_->selectAll();
}

}  // namespace platform
