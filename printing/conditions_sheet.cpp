// The conditions sheet print: page set-up, frame, title, anchor and
// tendon items, test loads, results, formulas, unit notes and the supervisor line.
#include "printing/conditions_sheet.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "conditions/conditions_record.h"
#include "platform/core/text.h"

namespace printing {

namespace {

using platform::FormatPicture;
using platform::LeadingNumber;
using platform::Trimmed;
using platform::draw::Surface;

// The formula lines, printed as they stand: the leading blanks place
// numerator and denominator over and under the bar of horizontal-bar
// characters.
constexpr std::array<const char16_t*, 7> kBlockA{
    u"",
    u"<< 弾性理論値（δet ) >>",
    u"",
    u"         {最大試験荷重(Tt)－初期荷重(To)}×{ﾃﾝﾄﾞﾝ自由長(lsf)＋ｼﾞｬｯｷ余長(lj)}",
    u" δet  = ―――――――――――――――――――――――――――――――――― ",
    u"                 弾性係数(E)×ﾃﾝﾄﾞﾝ１本当りの断面積(As)×ﾃﾝﾄﾞﾝ本数(n)",
    u"",
};
constexpr std::array<const char16_t*, 6> kBlockB1{
    u"<< 上限管理限界（δet″) >>",
    u"",
    u"          {最大試験荷重(Tt)－初期荷重(To)}×{ﾃﾝﾄﾞﾝ自由長(lsf)＋ｼﾞｬｯｷ余長(lj)}",
    u" δet″ = ―――――――――――――――――――――――――――――――――― ×1.1",
    u"                 弾性係数(E)×ﾃﾝﾄﾞﾝ１本当りの断面積(As)×ﾃﾝﾄﾞﾝ本数(n)",
    u"",
};
constexpr std::array<const char16_t*, 6> kBlockB2{
    u"<< 上限管理限界（δet″) >>",
    u"",
    u"          {最大試験荷重(Tt)－初期荷重(To)}×{{ﾃﾝﾄﾞﾝ自由長(lsf)＋(ｱﾝｶｰ体長(la)÷ 2)}＋ｼﾞｬｯｷ余長(lj)}",
    u" δet″ = ――――――――――――――――――――――――――――――――――――――――――――― ",
    u"                            弾性係数(E)×ﾃﾝﾄﾞﾝ１本当りの断面積(As)×ﾃﾝﾄﾞﾝ本数(n)",
    u"",
};
constexpr std::array<const char16_t*, 6> kBlockC{
    u"<< 下限管理限界（δet′) >>",
    u"",
    u"          {最大試験荷重(Tt)－初期荷重(To)}×{ﾃﾝﾄﾞﾝ自由長(lsf)＋ｼﾞｬｯｷ余長(lj)}",
    u" δet′ = ―――――――――――――――――――――――――――――――――― ×0.9",
    u"                  弾性係数(E)×ﾃﾝﾄﾞﾝ１本当りの断面積(As)×ﾃﾝﾄﾞﾝ本数(n)",
    u"",
};
constexpr std::array<const char16_t*, 6> kBlockD{
    u"<< ＴR点 ，TS点 >>",
    u"",
    u"        TR  = 初期試験荷重(To) ＋ 最大試験荷重(Tt) の １５％ の荷重  ( TR = To ＋ 0.15 × Tt )",
    u"        TS  = 初期試験荷重(To) ＋ 最大試験荷重(Tt) の ７５％ の荷重　( TS = To ＋ 0.75 × Tt )",
    u"",
    u"",
};
constexpr std::array<const char16_t*, 16> kUnitNotes{
    u"",
    u"※ ＳＩ単位と重力単位",
    u"",
    u"  << 力，荷重 >>",
    u"    1 N ≒ 0.102 kgf  [ 厳密な換算 : 1 N = 0.101972 kgf ]",
    u"    1 kN ≒ 0.102 tf  ",
    u"    1 kgf ≒ 9.81 N   [ 厳密な換算 : 1kgf = 9.80665 N ]",
    u"    1 tf ≒ 9.81 kN  ",
    u"",
    u"  << 応力，圧力 >>",
    u"    1 MPa ＝ 1000 kPa ＝ 1 N/m㎡ ＝ 0.001 kN/m㎡ ≒ 10.2 kgf/c㎡",
    u"    1 MPa =10.1972 kgf/c㎡",
    u"    1 kN/m㎡ =10197.16 kgf/c㎡",
    u"    1 kgf/c㎡ ≒ 0.0000981 kN/m㎡ ＝ 0.0981 N/m㎡ ＝ 98.1 kPa ＝ 0.0981 MPa",
    u"    1 kgf/c㎡ =0.09807 MPa = 0.0000980665 kN/m㎡",
    u"",
};

// The sheet's coordinates: x = 0 lies this far right of the printable area's
// left edge, y = 0 this far below its top edge.
constexpr double kOriginLeft = 1800;
constexpr double kOriginTop = 1500;

constexpr double kLineStep = 350;
constexpr double kLeftColumnX = 500;

// The printing state of one sheet on its page. A text that ends its line
// moves the position to x = 0 and one em of the current size lower (180
// twips at 9 points, PrintLine), the ascent plus descent of the Mincho face
// the sheet is laid out for, so that every block, the notes and the
// supervisor line end on the A4 page.
class Sheet {
public:
    explicit Sheet(Surface& page) : page_(page) {}

    Surface& page() { return page_; }
    void at(double x, double y) { page_.moveTo(x, y); }
    void size(double points) { page_.setFontSize(points); }
    void bold(bool bold) { page_.setFontBold(bold); }
    void line(const QString& text) { PrintLine(page_, text); }
    void keep(const QString& text) { page_.printContinue(text); }
    template <std::size_t N>
    void lines(const std::array<const char16_t*, N>& texts) {
        for (const char16_t* text : texts) line(QString::fromUtf16(text));
    }

private:
    Surface& page_;
};

// An item whose number is printed through a picture family: the line at
// (x, y) with label + number + " " + unit, or nothing when the value lies in
// no band of the family.
void FamilyItem(Sheet& sheet, double x, double y, const QString& label, double value,
                std::span<const std::string_view> family, const QString& unit) {
    sheet.at(x, y);
    if (const auto picture = PictureByMagnitude(value, family))
        sheet.line(label + PictureText(value, *picture) + QStringLiteral(" ") + unit);
}

// The page's frame, title, heading and the left-hand column of the
// 「仕 様」 block, from the project name to the jack extra length.
void PrintLeftColumn(Sheet& sheet, const ConditionsSheetInputs& in, double width) {
    const record::TestConditions& c = in.conditions;
    Surface& page = sheet.page();
    page.rectangle(-200, 850, width - 3200, 4800);
    page.rectangle(-250, 800, width - 3150, 4850);

    const double titleX = (width - 26 * 300) / 2;
    double lineY = 1000;
    sheet.size(14);
    sheet.at(titleX, -200);
    sheet.line(Trimmed(c.TestKind));
    sheet.size(12);
    sheet.at(-250, 500);
    sheet.line(QStringLiteral("【 仕 様 】"));
    sheet.size(11);

    sheet.at(kLeftColumnX, lineY);
    sheet.line(QStringLiteral("工事件名： ") + Trimmed(c.ProjectName1));
    sheet.at(1380, lineY + 250);
    sheet.line(QStringLiteral("： ") + Trimmed(c.ProjectName2));
    lineY += kLineStep + 250;
    sheet.at(kLeftColumnX, lineY);
    sheet.line(QStringLiteral("アンカー孔番： ") + Trimmed(c.AnchorHoleNo));
    lineY += kLineStep;
    sheet.at(kLeftColumnX, lineY);
    sheet.line(QStringLiteral("試 験 日： ") + Trimmed(c.TestYear) + QStringLiteral("年 ") +
               Trimmed(c.TestMonth) + QStringLiteral("月 ") + Trimmed(c.TestDay) + QStringLiteral("日 "));
    lineY += kLineStep;
    sheet.at(kLeftColumnX, lineY);
    sheet.line(QStringLiteral("アンカー体径　：    ") + FormatPicture(c.AnchorDiameter.number(), "###0.0") +
               QStringLiteral(" ") + Trimmed(in.window.diameterUnit));
    lineY += kLineStep;
    FamilyItem(sheet, kLeftColumnX, lineY, Trimmed(c.AngleKind) + QStringLiteral("　：   "),
               c.AnchorAngle.number(), kAnglePictures, Trimmed(in.window.angleUnit));

    const QString lengthUnit = Trimmed(in.window.lengthUnit);
    const std::array<std::pair<const char16_t*, const record::Text8*>, 5> lengths{{
        {u"テンドン自由長： ", &c.TendonFreeLength},
        {u"テンドン拘束長： ", &c.TendonBondLength},
        {u"アンカー体長　： ", &c.AnchorBodyLength},
        {u"アンカー全長　： ", &c.AnchorTotalLength},
        {u"ジャッキ部余長： ", &c.JackExtraLength},
    }};
    for (const auto& [label, field] : lengths) {
        lineY += kLineStep;
        FamilyItem(sheet, kLeftColumnX, lineY, QString::fromUtf16(label), field->number(), kLengthPictures,
                   lengthUnit);
    }
}

// The right-hand column of the 「仕 様」 block, from the elastic modulus to
// the four test loads. The smaller pieces of a line are printed at its y,
// their tops level, so that they stand raised like exponents.
void PrintRightColumn(Sheet& sheet, const ConditionsSheetInputs& in, double rightColumnX) {
    const record::TestConditions& c = in.conditions;
    const bool si = in.window.siUnits;
    double lineY = 1850 + 100;
    sheet.at(rightColumnX, lineY);
    const double modulus = c.ElasticModulus.number();
    if (si) {
        sheet.keep(QStringLiteral("弾性係数： ") + FormatPicture(modulus, "####0.0") +
                   QStringLiteral(" kN/㎜"));
    } else {
        sheet.keep(QStringLiteral("弾性係数： ") + FormatPicture(modulus, "##0.000") + QStringLiteral(" "));
        sheet.size(8);
        sheet.keep(QStringLiteral("*10"));
        sheet.size(6);
        sheet.keep(QStringLiteral("6 "));
        sheet.size(11);
        sheet.keep(QStringLiteral("kgf/cm"));
    }
    sheet.size(6);
    sheet.line(QStringLiteral("2"));
    sheet.size(11);

    lineY += kLineStep;
    sheet.at(rightColumnX, lineY);
    sheet.keep(QStringLiteral("テンドン1本当りの断面積： ") +
               FormatPicture(c.TendonArea.number(), "#####0.0") + QStringLiteral(" ㎜"));
    sheet.size(6);
    sheet.line(QStringLiteral("2"));
    sheet.size(11);
    lineY += kLineStep;
    sheet.at(rightColumnX, lineY);
    sheet.line(QStringLiteral("テンドン本数： ") + FormatPicture(c.TendonCount.number(), "###0") +
               QStringLiteral(" ") + Trimmed(in.window.countUnit));
    lineY += kLineStep;
    sheet.at(rightColumnX, lineY);
    sheet.line(QStringLiteral("テンドン種別： ") + Trimmed(c.TendonType));

    // The loads in one decimal with SI units, two with gravity units; the
    // design force and the lock-off tension are left out when 0.
    const std::span<const std::string_view> family =
        si ? std::span<const std::string_view>(kSiLoadPictures)
           : std::span<const std::string_view>(kGravityLoadPictures);
    const QString unit = Trimmed(in.window.loadUnit);
    const std::array<std::tuple<const char16_t*, const record::Text8*, bool>, 4> loads{{
        {u"初期試験荷重： ", &c.InitialTestLoad, false},
        {u"最大試験荷重： ", &c.MaxTestLoad, false},
        {u"設計ｱﾝｶｰ力  ： ", &c.DesignAnchorForce, true},
        {u"定着時緊張力： ", &c.LockOffTension, true},
    }};
    for (const auto& [label, field, omitZero] : loads) {
        lineY += kLineStep;
        const double value = field->number();
        if (omitZero && value == 0) continue;
        FamilyItem(sheet, rightColumnX, lineY, QString::fromUtf16(label), value, family, unit);
    }
}

// The results heading, the creep coefficient when given, and the results
// as the conditions window shows them.
void PrintResults(Sheet& sheet, const ConditionsSheetInputs& in, const record::Text8* creepCoefficient) {
    const conditions::ConditionsResultLabels& w = in.window;
    sheet.at(-250, 5000);
    sheet.size(11);
    sheet.bold(false);
    const QString heading = QStringLiteral("【 計算結果 】");
    if (!creepCoefficient) {
        sheet.line(heading);
    } else {
        sheet.keep(heading);
        sheet.bold(true);
        sheet.line(QStringLiteral(" 《クリープ係数：") +
                   FormatPicture(creepCoefficient->number(), "####0.000") + QStringLiteral("》"));
        sheet.bold(false);
    }

    auto shown = [&](int n) { return LeadingNumber(w.results[static_cast<std::size_t>(n)]); };
    const QString mm = Trimmed(w.displacementUnit);
    auto result = [&](const char16_t* label, int n) {
        return QString::fromUtf16(label) + FormatPicture(shown(n), "####0.00") + QStringLiteral(" ") + mm +
               QStringLiteral("    ");
    };
    sheet.at(0, 5350);
    if (w.noLimitCurves) {
        sheet.line(result(u"弾性理論値： ", 0));
        return;
    }
    sheet.keep(result(u"弾性理論値： ", 0));
    sheet.keep(result(u"上限管理限界： ", 1));
    sheet.line(result(u"下限管理限界： ", 2));
    if (w.noTrTsPoints) return;

    // TR and TS with lowered subscripts. A TS caption of "-----" (no TS point
    // below the maximum test load) is printed as it stands.
    const QString loadUnit = Trimmed(w.resultLoadUnit);
    const QString tsCaption = Trimmed(w.results[4]);
    const QString ts = tsCaption == QStringLiteral("-----") ? tsCaption : FormatPicture(shown(4), "####0.0");
    auto subscripted = [&](const QString& subscript) {
        sheet.keep(QStringLiteral("T"));
        sheet.size(8);
        sheet.page().setCurrentY(5680);
        sheet.keep(subscript);
        sheet.size(11);
        sheet.page().setCurrentY(5600);
    };
    sheet.at(0, 5600);
    subscripted(QStringLiteral("R "));
    sheet.keep(QStringLiteral("点： ") + FormatPicture(shown(3), "####0.0") + QStringLiteral(" ") + loadUnit +
               QStringLiteral("     "));
    subscripted(QStringLiteral("S "));
    sheet.line(QStringLiteral("点： ") + ts + QStringLiteral(" ") + loadUnit);
}

// The formulas of the results printed, the unit notes and the supervisor
// line, each line under the one before.
void PrintFormulas(Sheet& sheet, const ConditionsSheetInputs& in) {
    const conditions::ConditionsResultLabels& w = in.window;
    sheet.at(-250, 6000);
    sheet.size(11);
    sheet.line(QStringLiteral("【 計算式 】"));
    sheet.size(9);
    sheet.lines(kBlockA);
    if (!w.noLimitCurves) {
        if (w.factorRule) {
            sheet.lines(kBlockB1);
        } else {
            sheet.lines(kBlockB2);
        }
        sheet.lines(kBlockC);
        if (!w.noTrTsPoints) sheet.lines(kBlockD);
    }
    sheet.size(8);
    sheet.lines(kUnitNotes);

    if (!in.supervisor.print) return;
    sheet.size(11);
    for (int i = 0; i < 3; ++i) sheet.line(QString());
    sheet.line(QString(49, QLatin1Char(' ')) + QStringLiteral("試験責任者： ") + Trimmed(in.supervisor.name));
}

SheetPrint PrintSheet(platform::draw::Printer& printer, const ConditionsSheetInputs& inputs,
                      const record::Text8* creepCoefficient) {
    // Whatever happens below, the job does not stay open.
    platform::draw::PrintJobGuard job(printer);
    if (!printer.isOpen() || !printer.setOrientation(platform::draw::Orientation::Portrait))
        return SheetPrint::SetUpFailed;
    Surface& page = printer.page();
    page.setFontName(QStringLiteral("標準明朝"));
    page.setOrigin(-kOriginLeft, -kOriginTop);
    // The page width as a whole number of twips, read once the orientation
    // is set.
    const double width = std::round(page.widthTwips());

    Sheet sheet(page);
    PrintLeftColumn(sheet, inputs, width);
    PrintRightColumn(sheet, inputs, width / 2 - 1500);
    PrintResults(sheet, inputs, creepCoefficient);
    PrintFormulas(sheet, inputs);
    return job.end() ? SheetPrint::Sent : SheetPrint::NotSent;
}

}  // namespace

std::optional<std::string_view> PictureByMagnitude(double value, std::span<const std::string_view> family) {
    if (!(value >= 0)) return std::nullopt;
    double limit = 10;
    for (std::string_view picture : family) {
        if (value < limit) return picture;
        limit *= 10;
    }
    return std::nullopt;
}

QString PictureText(double value, std::string_view picture) {
    const std::size_t blanks = std::min(picture.find_first_not_of(' '), picture.size());
    return QString(static_cast<qsizetype>(blanks), QLatin1Char(' ')) +
           FormatPicture(value, picture.substr(blanks));
}

SheetPrint JyoukenPrints(platform::draw::Printer& printer, const ConditionsSheetInputs& inputs) {
    return PrintSheet(printer, inputs, nullptr);
}

SheetPrint JyoukenPrints2(platform::draw::Printer& printer, const ConditionsSheetInputs& inputs,
                          const record::Text8& creepCoefficient) {
    return PrintSheet(printer, inputs, &creepCoefficient);
}

}  // namespace printing
