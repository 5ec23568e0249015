// Work done once while the start window shows; see warm_up.h.
#include "platform/ui/warm_up.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QWidget>
#include <array>
#include <memory>

#include "platform/ui/control_factory.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"

namespace platform {

namespace {

// The characters of the windows' captions and messages beyond ASCII.
const char16_t kCaptionCharacters[] =
    u"°×÷βδ―′″※←↑→↓⇒∥≒≪⊿①②③④⑤⑥⑦⑧⑨⑩⑪⑫ⓘ▲▼　、。《》「」"
    u"【】あいうえおかがきぎくけげこさしじすずせそぞただちっつてでとどなにのはばびへべ"
    u"ほまみむめもやよらりるれろわをんァアィイウェエォオカガキクグケコゴサザシジスズセ"
    u"ソタダチッテデトドナニネノハバパビピフブプヘペボポマムメモャュョラリルレロワン・"
    u"ー㎜㎡一上下両並中了事仕他付代以件任但位低体何余作使依便係保信個値側偶備傾元先入"
    u"全内再処出分切列初別利制刷刻則削前割力加効動化区半卓単印原厳去参又及反取可右号各"
    u"合同名含品問器四回囲図固圧在均型基報場塑増変外多大太失奇女始子孔字存完定実容密対"
    u"専小履工左差常幅干平年広度式引張強弾当形影径待後御復必応性情意態慮成戻所手抜択押"
    u"抽拘拡持指挿採接揃描換損摩操擦敗数文断新方既日旧明易映時普曲更書替最月有朝期本束"
    u"条来果査校格桁業様標権横次正歴段母毎比氏水求決沈法注消測源準点無照版状率現理生用"
    u"由画界番異発白的盛目直相着知確示秒移種積空端第等答算管範簡納紙終経結絡続緊総線編"
    u"置考者能自色若英荷行表装補複要見規角解計記設許証試認誤説読調論識象責貼質起足身転"
    u"軸載込追送通速連遅過違適選部重量長閉開間降限除階隔際隣集電面響項順頭願類験！％＆"
    u"（）＋，－０１２３４５７８：＝？ＩＫＭＯＰＲＳＴＵＸＹｋｍｓｔ｜～｡ｧｨｪｫｬｭ"
    u"ｯｰｱｲｳｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾃﾄﾈﾊﾋﾌﾎﾏﾒﾓﾗﾘﾙﾚﾛﾝﾞﾟ";

// One row of the font table, drawn by one call of step(). The name must end in a zero character,
// because DrawCharacters converts it without giving a length. Sizes are fractional points, such as
// 8.25.
struct FontUse {
    const char16_t* name;
    double points;
    bool bold;
};

// The faces and sizes the windows and the graph canvas use.
constexpr std::array<FontUse, 15> kFonts = {{
    {u"ＭＳ Ｐゴシック", 9, false},
    {u"ＭＳ Ｐゴシック", 9, true},
    {u"ＭＳ Ｐゴシック", 8.25, false},
    {u"ＭＳ Ｐゴシック", 8.25, true},
    {u"ＭＳ Ｐゴシック", 8, false},
    {u"ＭＳ Ｐゴシック", 7.5, false},
    {u"ＭＳ Ｐゴシック", 7, false},
    {u"ＭＳ Ｐゴシック", 6.75, false},
    {u"ＭＳ Ｐゴシック", 11.25, true},
    {u"ＭＳ Ｐゴシック", 12, true},
    {u"ＭＳ ゴシック", 9, false},
    {u"ＭＳ Ｐ明朝", 9, false},
    {u"ＭＳ Ｐ明朝", 15.75, true},
    {u"ＭＳ Ｐ明朝", 9, true},
    {u"ＭＳ Ｐ明朝", 12, false},
}};

// Runs from the space, 0x20, to the tilde, 0x7e: 95 characters. The control character 0x7f is left
// out.
QString AsciiCharacters() {
    QString text;
    for (char16_t c = 0x20; c < 0x7f; ++c) text += QChar(c);
    return text;
}

// Draws every character in the font on the two kinds of image the windows
// are drawn on (the backing store and the canvas pictures).
void DrawCharacters(const FontUse& use) {
    const QFont font = MakeFont(QString::fromUtf16(use.name), use.points, use.bold);
    const QString text = AsciiCharacters() + QString::fromUtf16(kCaptionCharacters);
    // The images are thrown away; what lasts is what Qt keeps after drawing, such as the loaded
    // font and its glyphs.
    for (QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
        QImage image(64, 64, format);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        constexpr int kRun = 16;
        // Every run starts at the same place, on a baseline halfway down the image, so the runs
        // overdraw each other; nobody reads the result. The last run may be shorter than 16. The
        // cut counts UTF-16 units, so a character that needs two of them could be split between
        // runs.
        for (int at = 0; at < text.size(); at += kRun) painter.drawText(0, 32, text.mid(at, kRun));
    }
}

// The controls the windows are made of, polished and drawn once.
void DrawControls() {
    // Lives on the stack and owns the controls created below, which are deleted with it when the
    // function returns.
    QWidget host;
    host.setAttribute(Qt::WA_DontShowOnScreen);
    host.setFont(DefaultWindowFont());
    // Large enough for everything placed below. At 15 twips to the pixel the combo box ends at
    // 4000 + 1995 = 5995 twips, about 400 pixels across, and the grid at 2160 + 3600 = 5760 twips,
    // 384 pixels down.
    host.resize(640, 480);
    auto* button =
        MakeButton(&host, QStringLiteral("Command1"), QStringLiteral("グラフ表示"), 60, 60, 1695, 375);
    // Changes a copy of the button's font, which has to be set again to take effect.
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    auto* picture = MakeButton(&host, QStringLiteral("Command2"), QString(), 1800, 60, 345, 375);
    picture->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton));
    MakeLabel(&host, QStringLiteral("Label1"), QStringLiteral("荷重 - 変位"), 60, 480, 1500, 255);
    MakeFrame(&host, QStringLiteral("Frame1"), QStringLiteral("選択中のセル以降の計算"), 60, 780, 2235, 1275);
    auto* box = new TextBox(&host);
    PlaceTwips(box, 2400, 60, 1035, 240);
    box->setText(QStringLiteral("0.000"));
    auto* check = new CheckBox(QStringLiteral("ｵｰﾄｽｹｰﾙ"), &host);
    PlaceTwips(check, 2400, 480, 1155, 315);
    auto* option = new OptionButton(QStringLiteral("下に移動する"), &host);
    PlaceTwips(option, 2400, 900, 1400, 255);
    option->setValue(true);
    auto* styled = new OptionButton(QStringLiteral("時間 - 変位"), &host);
    // A style sheet makes Qt paint the control by another route than the plain style, so this
    // option is drawn in addition to the one above.
    styled->setStyleSheet(QStringLiteral(
        "QRadioButton { border: 1px solid gray; background: palette(button); padding-left: 4px; }"
        "QRadioButton:checked { background: palette(mid); }"
        "QRadioButton::indicator { width: 0; height: 0; }"));
    PlaceTwips(styled, 2400, 1320, 1215, 315);
    auto* combo = new QComboBox(&host);
    combo->addItem(QStringLiteral("全体を番号順"));
    PlaceTwips(combo, 4000, 60, 1995, 270);
    auto* grid = new Grid(&host);
    PlaceTwips(grid, 60, 2160, 5700, 3600);
    grid->setFormatString(QStringLiteral("|> 荷重 - 保持|^種 別|> 頭部変位1;|1|2|3"));
    // Row 0 and column 0 are left to the headings; the three columns filled are those captioned in
    // the format string.
    for (int row = 1; row < grid->Rows(); ++row) {
        grid->setTextMatrix(row, 1, QStringLiteral("10.0 - 1"));
        grid->setTextMatrix(row, 2, QStringLiteral("新規"));
        grid->setTextMatrix(row, 3, QStringLiteral("0.50"));
    }
    QImage image(host.size(), QImage::Format_ARGB32_Premultiplied);
    // Comes last because it draws the controls as they stand now. render() works on a widget that
    // was never shown.
    host.render(&image);
}

// A question as the windows ask it, laid out and drawn once.
void DrawQuestion() {
    // The box is only rendered, never executed, so it does not wait for an answer.
    QMessageBox box;
    box.setAttribute(Qt::WA_DontShowOnScreen);
    box.setFont(DefaultWindowFont());
    box.setWindowTitle(QStringLiteral("スケール情報"));
    box.setText(QStringLiteral("スケールを同じにしますか？"));
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Yes);
    // A box that was never shown has not taken the size of its contents yet, and the image below
    // is made from that size.
    box.adjustSize();
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    box.render(&image);
}

// The strokes of the graphs and plan diagrams, drawn once.
void DrawStrokes() {
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Two passes, without and with antialiasing, each through four pen styles: eight rounds of
    // line, circle and rectangle.
    for (bool smooth : {false, true}) {
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        for (Qt::PenStyle style : {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine}) {
            painter.setPen(QPen(Qt::blue, 1, style));
            painter.drawLine(0, 0, 200, 120);
            painter.drawEllipse(QPointF(100, 100), 3, 3);
            painter.drawRect(10, 10, 100, 60);
        }
        painter.setBrush(Qt::red);
        painter.drawEllipse(QPointF(60, 60), 4, 4);
        // Without this the circles and rectangles of the second pass would be filled red as well.
        painter.setBrush(Qt::NoBrush);
    }
    painter.save();
    painter.translate(128, 128);
    // Turns the text to read from bottom to top, starting at the middle of the image. Rotated text
    // is drawn apart from the level text of DrawCharacters.
    painter.rotate(-90);
    painter.setFont(MakeFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    painter.drawText(0, 0, QStringLiteral("位変 ∥Ｙ 0123456789."));
    painter.restore();
}

}  // namespace

// Does one piece of the work per call, so the caller can handle events in between. True means a
// piece was done, not that another is left: counting from 0, pieces 0 to 14 are the fonts, 15 the
// controls, 16 the question and 17 the strokes, and piece 18 gives false. Since it creates
// widgets, it must run on the GUI thread.
bool WarmUp::step() {
    // Moves on before the drawing starts, so no piece is taken twice.
    const int piece = next_++;
    if (piece < int(kFonts.size())) {
        DrawCharacters(kFonts[std::size_t(piece)]);
        return true;
    }
    // Numbered from the end of the font table, so a font added there needs no change here, while a
    // new drawing function needs its own case before the default.
    switch (piece - int(kFonts.size())) {
        case 0:
            DrawControls();
            return true;
        case 1:
            DrawQuestion();
            return true;
        case 2:
            DrawStrokes();
            return true;
        default:
            return false;
    }
}

}  // namespace platform
