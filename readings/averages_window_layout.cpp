// Form8, the averages window: its controls in their design state and the
// connections of their events.
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include "platform/ui/cell_editor.h"
#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/up_down.h"
#include "readings/averages_window_controls.h"

namespace readings {

namespace {

// Returns the notice for Text6 as one string. Each array entry becomes one line, ended by CR LF,
// the last one included. The entries break in the middle of words to suit the narrow box, so
// changing the wording means cutting the following entries again.
QString Notice() {
    const char16_t* lines[] = {
        u"【平均値編集での注意】",   u"　平均値データ編集を行",   u"う場合、個別（各変位計）",
        u"の値に注意する必要が",     u"あります。　これは、元の", u"データの平均値と編集後",
        u"の平均値との割り合い（比", u"率）によってそれぞれの変", u"位を算出する方式を当プ",
        u"ログラムでは使っておりま", u"すので比率によっては、",   u"各変位計の値に若干の誤",
        u"差が生じる可能性があり",   u"ます。　そのため、どうし", u"ても平均の値を目的の数",
        u"値に合わせたい場合は、",   u"個別に変位データを編集",   u"して下さい。",
    };
    QString text;
    // fromUtf16 is given no length, so it reads up to the terminating zero that each literal
    // carries.
    for (const char16_t* line : lines) text += QString::fromUtf16(line) + QStringLiteral("\r\n");
    return text;
}

// Makes a captioned frame 2235 twips wide whose height depends on the exact caption text. 「行の並び替え」
// gets 1995, because its fourth button ends at 1560 + 315 = 1875. Any other caption gets 1515,
// enough for the arithmetic frames, whose button ends at 1080 + 315 = 1395. Rewording the sort
// caption at the caller without changing it here would cut off that last button.
platform::Frame* MakeGreenFrame(QWidget* parent, const QString& name, const QString& caption, int left,
                                int top) {
    auto* frame =
        platform::MakeFrame(parent, name, caption, left, top, 2235, caption == u"行の並び替え" ? 1995 : 1515);
    frame->setCaptionColor(platform::ColorFromValue(platform::draw::kLime));
    return frame;
}

// Makes a text box at a position in twips, relative to the parent. The text goes in at creation,
// while no Change handler of this window is connected yet, so a starting value does not run one.
// The parent widget owns the box; the pointers kept in Controls do not.
platform::TextBox* MakeBox(QWidget* parent, const QString& name, const QString& text, int left, int top,
                           int width, int height) {
    auto* box = new platform::TextBox(parent);
    box->setText(text);
    platform::PlaceTwips(box, left, top, width, height);
    platform::NameControl(box, name);
    return box;
}

}  // namespace

// Builds the window in a fixed order: the controls first, then the cell editor on top of the
// finished grid, then the connections, then the size. The connect functions dereference the
// pointers in ui_ without testing them, so a new control must be created before they run.
void Form8::build(QWidget& widget) {
    ui_ = std::make_unique<Controls>();
    auto& ui = *ui_;
    widget.setWindowTitle(QStringLiteral("平均値データ編集"));
    // CustomizeWindowHint switches off the default title bar buttons, so just those listed here
    // appear: the title, the system menu and the close button, with none to minimize or maximize.
    // The last flag gives the window a border on Windows that cannot be dragged to a new size.
    widget.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, platform::ColorFromValue(platform::draw::kGrey));
    widget.setPalette(palette);

    ui.MSFlexGrid1 = new platform::Grid(&widget);
    platform::PlaceTwips(ui.MSFlexGrid1, 90, 240, 3855, 7395);
    platform::NameControl(ui.MSFlexGrid1, QStringLiteral("MSFlexGrid1"), QStringLiteral("平均値"));
    ui.MSFlexGrid1->setBackColor(kDataBack);

    // The hint stands above the grid, clear of its header (white on white).
    ui.Label7 = platform::MakeLabel(&widget, QStringLiteral("Label7(0)"),
                                    QStringLiteral("※ Enter キーで確定。"), 120, 0, 1875, 240);
    ui.Label7->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9, true));
    ui.Label7->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                                 .arg(platform::StyleColor(platform::draw::kWhite)));

    buildArithmeticFrames(widget);

    ui.Command5 = platform::MakeButton(&widget, QStringLiteral("Command5"), QStringLiteral("グラフ表示"),
                                       4680, 3360, 1455, 375);
    // Image1 and Image2 are labels created without text; their pictures are set further down, from
    // the icons of the widget's style.
    ui.Image1 = platform::MakeLabel(&widget, QStringLiteral("Image1"), QString(), 4260, 3360, 420, 405);
    ui.Image1->setToolTip(QStringLiteral("グラフウィンドウを表示します。"));
    ui.Command13 = platform::MakeButton(&widget, QStringLiteral("Command13"), QStringLiteral("電卓表示"),
                                        4680, 3840, 1455, 315);
    ui.Image2 = platform::MakeLabel(&widget, QStringLiteral("Image2"), QString(), 4260, 3840, 435, 345);

    ui.Text6 = new QPlainTextEdit(Notice(), &widget);
    // With the scroll bar always shown, the width left for the text does not change with the
    // length of the notice, so the line breaks chosen in Notice stay in place.
    ui.Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A narrow margin leaves each of the notice's lines its own line.
    ui.Text6->document()->setDocumentMargin(1);
    // Its right edge inside the window's inner width (6285).
    platform::PlaceTwips(ui.Text6, 4020, 4260, 2250, 2835);
    platform::NameControl(ui.Text6, QStringLiteral("Text6"), QStringLiteral("平均値編集での注意"));

    // The button has an icon and an empty caption, so its meaning 「上書き保存」 is passed separately,
    // here and again to NameControl below.
    ui.Command14 = platform::MakeButton(&widget, QStringLiteral("Command14"), QString(), 4080, 7320, 435, 435,
                                        QStringLiteral("上書き保存"));
    ui.Command14->setIcon(widget.style()->standardIcon(QStyle::SP_DialogSaveButton));
    platform::NameControl(ui.Command14, QStringLiteral("Command14"), QStringLiteral("上書き保存"));
    ui.Image1->setPixmap(widget.style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(24, 24));
    ui.Image2->setPixmap(widget.style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(24, 24));
    ui.Command4 = platform::MakeButton(&widget, QStringLiteral("Command4"), QStringLiteral("平均値編集終了"),
                                       4620, 7320, 1635, 435);

    ui.Label8 = platform::MakeLabel(&widget, QStringLiteral("Label8"),
                                    QStringLiteral("個別変位ウィンドウの列移動 ⇒"), 180, 7680, 2475, 255);
    ui.Label8->setStyleSheet(QStringLiteral("background: transparent; color: %1;")
                                 .arg(platform::StyleColor(platform::draw::kLightGreen)));
    // The spin button moves the columns of the other window's grid, not of the grid above it; the
    // scroll step is set up in connectControls.
    ui.UpDown1 = new platform::UpDown(Qt::Horizontal, &widget);
    platform::PlaceTwips(ui.UpDown1, 2700, 7620, 1215, 240);
    platform::NameControl(ui.UpDown1, QStringLiteral("UpDown1"),
                          QStringLiteral("個別変位ウィンドウの列移動"));

    buildHiddenControls(widget);

    // The hooks are the cell editor's way back into this window. They capture this and are held by
    // editor_, so they may run as long as the editor exists.
    platform::CellEditor::Hooks hooks;
    // Taken by reference, because one hook reads the flag through it at each call and another
    // keeps the address of a field. The shell's state object must therefore stay where it is for
    // as long as editor_ lives.
    auto& editorState = shell_.state().readingEditor;
    // Passed as a function rather than a number, so the editor gets the current row count each
    // time it asks.
    hooks.lastRow = [this] { return RowCount(); };
    hooks.gridReordered = [&editorState] { return editorState.GridReordered != 0; };
    hooks.textBeforeEdit = &editorState.AverageCellTextBeforeEdit;
    hooks.beforeDoubleClick = [this] { shell_.AutoSaveTest(); };
    hooks.beforeTypedCharacter = [this] { GraphRefresh(); };
    hooks.afterMirror = [this] { MirrorGrid(); };
    hooks.enterInEditor = [this] { EditorEnter(); };
    hooks.upDownInEditor = [this](int key) { EditorUpDown(key); };
    hooks.editorGotFocus = [this] { EditorGotFocus(); };
    hooks.editorLostFocus = [this] { EditorLostFocus(); };
    // The editor takes the grid by reference, so the grid must already exist and must outlive it.
    // The hooks are moved in; the local variable must not be used after this line.
    editor_ = std::make_unique<platform::CellEditor>(*ui.MSFlexGrid1, std::move(hooks));
    platform::NameControl(&editor_->box(), QStringLiteral("Text1"), QStringLiteral("平均値の編集"));

    // Connected after Text2 and Text3 have received their starting texts, so filling them does not
    // call Text2_Change or Text3_Change in a half-built window.
    connectControls();
    connectGrid();
    // The spin button's caption under the grid ends at 7935: the inner
    // height keeps it, the spin button and the bottom row of buttons in
    // sight under a title bar of any height.
    resizeTwips(6375 - 90, 7950 + 45);
}

// Fills the two calculation frames with the same layout: four operators, a value box with its
// label, and a run button. Frame2 ends at 120 + 1515 = 1635 and Frame3 at 1740 + 1515 = 3255,
// which leaves both clear of each other and of the graph button at 3360. A taller frame would need
// the controls below it moved too.
void Form8::buildArithmeticFrames(QWidget& widget) {
    auto& ui = *ui_;
    const QString signs[] = {QStringLiteral("＋"), QStringLiteral("－"), QStringLiteral("×"),
                             QStringLiteral("÷")};
    // As in the readings window: wide enough for the sign beside its
    // indicator, and clear of the frame's right edge.
    const int lefts[] = {90, 630, 1170, 1710};
    // Creates one set of operator buttons inside a frame. The position in the array stands for the
    // operation: 0 is ＋, 1 is －, 2 is × and 3 is ÷, so signs and lefts must keep the same order.
    // Each button is 495 wide and they start 540 apart, which leaves a gap of 45; the last ends at
    // 1710 + 495 = 2205, inside the frame's 2235.
    auto group = [&](platform::Frame* frame, std::array<platform::OptionButton*, 4>& options,
                     const QString& name) {
        for (int i = 0; i < 4; ++i) {
            auto* option = new platform::OptionButton(signs[i], frame);
            option->setFont(platform::MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 12, true));
            platform::PlaceTwips(option, lefts[i], 240, 375 + 120, 315);
            // Gives names with an index, such as Option1(0) to Option1(3).
            platform::NameControl(option, QStringLiteral("%1(%2)").arg(name).arg(i));
            options[std::size_t(i)] = option;
        }
        // Each group starts with ＋ chosen, so an operator is selected before the user touches the
        // buttons.
        options[0]->setChecked(true);
    };
    ui.Frame2 = MakeGreenFrame(&widget, QStringLiteral("Frame2"), QStringLiteral("選択中のセル以下の計算"),
                               4020, 120);
    group(ui.Frame2, ui.Option1, QStringLiteral("Option1"));
    // The label is not kept in Controls, since it is needed again just to be tied to its box as
    // its buddy.
    auto* value0 = platform::MakeLabel(ui.Frame2, QStringLiteral("Label5(0)"), QStringLiteral("数値："), 360,
                                       720, 615, 255);
    ui.Text5 = MakeBox(ui.Frame2, QStringLiteral("Text5"), {}, 840, 660, 1035, 270);
    platform::SetBuddyLabel(ui.Text5, value0);
    ui.Text5->setAlignment(Qt::AlignRight);
    ui.Command2 = platform::MakeButton(ui.Frame2, QStringLiteral("Command2"), QStringLiteral("計算実行"), 450,
                                       1080, 1335, 315);

    ui.Frame3 =
        MakeGreenFrame(&widget, QStringLiteral("Frame3"), QStringLiteral("選択範囲内の計算"), 4020, 1740);
    group(ui.Frame3, ui.Option2, QStringLiteral("Option2"));
    auto* value1 = platform::MakeLabel(ui.Frame3, QStringLiteral("Label5(1)"), QStringLiteral("数値："), 360,
                                       720, 615, 255);
    ui.Text4 = MakeBox(ui.Frame3, QStringLiteral("Text4"), {}, 840, 660, 1035, 270);
    platform::SetBuddyLabel(ui.Text4, value1);
    ui.Text4->setAlignment(Qt::AlignRight);
    ui.Command3 = platform::MakeButton(ui.Frame3, QStringLiteral("Command3"),
                                       QStringLiteral("範囲内計算実行"), 360, 1080, 1515, 315);
}

// Creates controls that work but lie outside the visible area. The inner width is 6375 - 90 =
// 6285, and these start at 6540, so making the window wider would bring them into view. They must
// still be created, because connectControls connects them like the visible ones.
void Form8::buildHiddenControls(QWidget& widget) {
    auto& ui = *ui_;
    ui.Command1 = platform::MakeButton(&widget, QStringLiteral("Command1"), QStringLiteral("Reflesh"), 6540,
                                       240, 1200, 315);
    ui.Command10 = platform::MakeButton(&widget, QStringLiteral("Command10"), QStringLiteral("データ更新"),
                                        6540, 600, 1200, 315);
    ui.Command11 = platform::MakeButton(&widget, QStringLiteral("Command11"), QStringLiteral("OnceMore"),
                                        6540, 960, 1200, 315);
    ui.Command12 = platform::MakeButton(&widget, QStringLiteral("Command12"), QStringLiteral("Command12"),
                                        6540, 1320, 1200, 315);
    ui.Text2 = MakeBox(&widget, QStringLiteral("Text2"), QStringLiteral("10"), 6540, 1680, 1200, 285);
    ui.Text3 = MakeBox(&widget, QStringLiteral("Text3"), QStringLiteral("6\r\n"), 6540, 2040, 1200, 285);

    ui.Frame1 = MakeGreenFrame(&widget, QStringLiteral("Frame1"), QStringLiteral("行の並び替え"), 6540, 3300);
    ui.Command6 = platform::MakeButton(ui.Frame1, QStringLiteral("Command6"),
                                       QStringLiteral("全てを種類別にする"), 120, 240, 1995, 315);
    ui.Command9 = platform::MakeButton(ui.Frame1, QStringLiteral("Command9"),
                                       QStringLiteral("全てを荷重別にする"), 120, 660, 1995, 315);
    ui.Command8 = platform::MakeButton(ui.Frame1, QStringLiteral("Command8"),
                                       QStringLiteral("範囲内を番号順にする"), 120, 1080, 1995, 315);
    ui.Command7 = platform::MakeButton(ui.Frame1, QStringLiteral("Command7"),
                                       QStringLiteral("初期状態に戻す"), 120, 1560, 1995, 315);
    for (auto* button : {ui.Command6, ui.Command9, ui.Command8, ui.Command7})
        button->setCursor(platform::CustomPointer());
    // Unlike the others, this box lies below the window's edge: its top is at 8130, while the
    // inner height is 7950 + 45 = 7995.
    ui.Text7 = MakeBox(&widget, QStringLiteral("Text7"), {}, 870, 8130, 2595, 315);

    // The menu is a child of the window and owns its two actions. It is filled here but not
    // opened.
    ui.DataClips = new QMenu(QStringLiteral("DataCliper"), &widget);
    ui.DataCopyA = ui.DataClips->addAction(QStringLiteral("データのコピー"));
    ui.DataPastA = ui.DataClips->addAction(QStringLiteral("データの貼り付け"));
}

// Joins the controls to their handlers. An icon label and the button beside it share one handler,
// so both always do the same thing.
void Form8::connectControls() {
    auto& ui = *ui_;
    connect(ui.Command1, &QPushButton::clicked, this, &Form8::Command1_Click);
    connect(ui.Command4, &QPushButton::clicked, this, &Form8::Command4_Click);
    connect(ui.Command14, &QPushButton::clicked, this, &Form8::Command14_Click);
    connect(ui.Command10, &QPushButton::clicked, this, &Form8::Command10_Click);
    connect(ui.Command5, &QPushButton::clicked, this, &Form8::Command5_Click);
    connect(ui.Image1, &platform::Label::Click, this, &Form8::Command5_Click);
    connect(ui.Command13, &QPushButton::clicked, this, &Form8::Command13_Click);
    connect(ui.Image2, &platform::Label::Click, this, &Form8::Command13_Click);
    connect(ui.Command11, &QPushButton::clicked, this, &Form8::Command11_Click);
    connect(ui.Command12, &QPushButton::clicked, this, &Form8::Command12_Click);
    connect(ui.Command2, &QPushButton::clicked, this, &Form8::Command2_Click);
    connect(ui.Command3, &QPushButton::clicked, this, &Form8::Command3_Click);
    connect(ui.Command6, &QPushButton::clicked, this, &Form8::Command6_Click);
    connect(ui.Command9, &QPushButton::clicked, this, &Form8::Command9_Click);
    connect(ui.Command8, &QPushButton::clicked, this, &Form8::Command8_Click);
    connect(ui.Command7, &QPushButton::clicked, this, &Form8::Command7_Click);
    connect(ui.DataCopyA, &QAction::triggered, this, &Form8::DataCopyA_Click);
    connect(ui.DataPastA, &QAction::triggered, this, &Form8::DataPastA_Click);
    connect(ui.Text2, &platform::TextBox::Change, this, &Form8::Text2_Change);
    connect(ui.Text3, &platform::TextBox::Change, this, &Form8::Text3_Change);
    // Moves the readings grid sideways by one column per click. The step starts from
    // columnScroll_, not from the column the grid shows at that moment. With 6 head and 4 reaction
    // gauges the range is 4 to 13, so a click at 13 stays there. With no gauges the upper end
    // would be 3; the max raises it to 4, because std::clamp is undefined when the upper limit is
    // below the lower.
    auto scroll = [this](int by) {
        const GaugeCounts gauges = Gauges();
        columnScroll_ = std::clamp(columnScroll_ + by, 4, std::max(4, gauges.head + gauges.reaction + 3));
        // The cast gives null when there is no readings grid or when the cells are not those of a
        // platform::Grid. The click then changes columnScroll_ and nothing else.
        if (auto* readings = dynamic_cast<platform::Grid*>(ReadingsCells()))
            readings->setLeftCol(columnScroll_);
    };
    // Up moves towards higher columns and down towards lower ones. The lambda is copied into both
    // connections, so it may outlive this function.
    connect(ui.UpDown1, &platform::UpDown::UpClick, this, [scroll] { scroll(+1); });
    connect(ui.UpDown1, &platform::UpDown::DownClick, this, [scroll] { scroll(-1); });
    // Enter in a value box runs its pass; leaving an operator button or the
    // graph button runs GridIN.
    for (QObject* watched : {static_cast<QObject*>(ui.Text5), static_cast<QObject*>(ui.Text4),
                             static_cast<QObject*>(ui.Command5)})
        watched->installEventFilter(this);
    for (auto* option : ui.Option1) option->installEventFilter(this);
    for (auto* option : ui.Option2) option->installEventFilter(this);
}

// A changed selection runs the same handler as scrolling. This is connected last, once the grid is
// set up and the editor exists.
void Form8::connectGrid() {
    auto* grid = ui_->MSFlexGrid1;
    connect(grid, &platform::Grid::EnterCell, this, &Form8::Grid_EnterCell);
    connect(grid, &platform::Grid::LeaveCell, this, &Form8::Grid_LeaveCell);
    connect(grid, &platform::Grid::LostFocus, this, &Form8::Grid_LostFocus);
    connect(grid, &platform::Grid::MouseDown, this, &Form8::Grid_MouseDown);
    connect(grid, &platform::Grid::MouseUp, this, &Form8::Grid_MouseUp);
    connect(grid, &platform::Grid::Scroll, this, &Form8::Grid_Scroll);
    connect(grid, &platform::Grid::SelChange, this, &Form8::Grid_Scroll);
}

// Sees the events of the watched controls before they do. Returning true keeps an event from the
// control, as for Enter in a value box; returning false lets the control handle it as usual.
bool Form8::eventFilter(QObject* watched, QEvent* event) {
    // The comparisons below need the pointers in ui_, so without the controls each event is passed
    // on untouched.
    if (!ui_) return false;
    auto& ui = *ui_;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the number pad; both count.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == ui.Text5) {
                Command2_Click();
                return true;
            }
            if (watched == ui.Text4) {
                // Calls the finish directly, because its second argument records that the pass was
                // started with Enter.
                ArithmeticFinish(true, true);
                return true;
            }
        }
    }
    // Works by exclusion: each watched object except the two value boxes runs GridIN on losing
    // focus. A filter installed on a further control would therefore do so too, unless that
    // control is excluded here. Qt also sends FocusOut when the window itself stops being active,
    // so GridIN can run without a move to another control.
    if (event->type() == QEvent::FocusOut && watched != ui.Text5 && watched != ui.Text4) GridIN();
    return false;
}

}  // namespace readings
