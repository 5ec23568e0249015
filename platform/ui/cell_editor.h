// The in-place editor of a grid: a borderless, right-aligned text box laid
// over the grid's current cell. It does what both readings grids share:
// the grid's keys that show the editor or start an edit (Enter, a digit or
// sign, "/" to go on typing after the present text, Delete to empty the
// cell, Down on the last row back to row 1), the double-click, the Esc that
// puts the saved text back, the mirror of every change of its text into the
// current cell, its three looks and its place over the cell. What Enter, Up
// and Down do in the editor and what its focus changes do differ between the
// windows and are given as hooks.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>
#include <optional>

#include "platform/draw/palette.h"

namespace platform {

class Grid;

// The text box itself, with the key and focus events the windows handle.
class CellEditorBox : public QLineEdit {
    Q_OBJECT
public:
    explicit CellEditorBox(QWidget* parent);
    // Background and text colours (colour values, blue in the high byte).
    void setLook(unsigned back, unsigned fore);
    // The editor has come to a cell: its whole text is selected, and stays
    // selected through the first click on it, so that what is typed next
    // replaces the value. Typing or that click ends the rule.
    void selectWhole();

signals:
    void KeyDown(int key, bool* consumed);
    // A typed character's code (13 for Enter); *consumed keeps it out.
    void KeyPress(int code, bool* consumed);
    void KeyUp(int key);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool selectOnPress_ = false;
};

// Colours of the editor and the cells, as the windows use them.
namespace cell_colors {
constexpr unsigned kEditingBack = draw::kPaleCyan;
constexpr unsigned kEditingText = draw::kRed;
constexpr unsigned kCursorBack = draw::kBlue;
constexpr unsigned kCursorText = draw::kWhite;
constexpr unsigned kCurrentText = draw::kRed;  // the current cell's text
constexpr unsigned kFixedText = draw::kNavy;   // in the columns 0 and 1
}  // namespace cell_colors

class CellEditor : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The last reading row N.
        std::function<int()> lastRow;
        // True while the grid has been reordered: the grid's keys then leave
        // the editor's text alone.
        std::function<bool()> gridReordered;
        // Where the text that Esc puts back is kept.
        QString* textBeforeEdit = nullptr;
        // Runs before a double-click opens the editor (the automatic backup).
        std::function<void()> beforeDoubleClick;
        // Runs before each character typed in the editor reaches its text
        // (not for Enter).
        std::function<void()> beforeTypedCharacter;
        // Runs after the mirror has written the editor's text into the cell.
        std::function<void()> afterMirror;
        // Enter in the editor (already consumed).
        std::function<void()> enterInEditor;
        // Up or Down (Qt::Key_Up, Qt::Key_Down) pressed in the editor.
        std::function<void(int key)> upDownInEditor;
        std::function<void()> editorGotFocus;
        std::function<void()> editorLostFocus;
    };

    // The editor box is created as a sibling of the grid (same parent),
    // hidden.
    CellEditor(Grid& grid, Hooks hooks);

    CellEditorBox& box() { return *box_; }
    Grid& grid() { return grid_; }

    // Lays the editor over the grid's current cell.
    void placeOverCurrentCell();
    // Shows the editor in front of the grid.
    void showInFront();
    void hide();
    // Gives the editor the focus; with selectAll its whole text is selected
    // (selectWhole), otherwise the caret goes to the end.
    void focusEditor(bool selectAll);
    // The text as committed: the typed number with two decimals, as an
    // 8-character field keeps it; empty when the field refuses it (see
    // TypedFieldText).
    static std::optional<QString> CommitText(const QString& text);

private:
    void gridKeyDown(int key, bool* consumed);
    void gridKeyPress(int code, bool* consumed);
    void gridKeyUp(int key);
    void gridDoubleClick();
    void editorKeyDown(int key, bool* consumed);
    void editorKeyPress(int code, bool* consumed);
    void editorKeyUp(int key);
    void saveCellText();

    Grid& grid_;
    Hooks hooks_;
    CellEditorBox* box_ = nullptr;
    bool downPressedOnLastRow_ = false;
};

}  // namespace platform
