// The straight part of the elastic curve: intercept, friction loss, free
// length and their texts.
#include "graphs/friction_loss.h"

#include <cmath>

#include "graphs/elastic_analysis.h"
#include "platform/core/text.h"

namespace graphs {

namespace {

std::optional<float> FiniteSingle(long double value) {
    const auto single = static_cast<float>(value);
    if (!std::isfinite(single)) return std::nullopt;
    return single;
}

}  // namespace

QString SignedSingleText(float value) {
    return SignedForm(platform::ShortestText(value));
}

QString SignedForm(QString shortest) {
    const bool negative = shortest.startsWith(u'-');
    if (negative) shortest.remove(0, 1);
    if (shortest.startsWith(QLatin1String("0."))) shortest.remove(0, 1);
    return (negative ? QStringLiteral("-") : QStringLiteral(" ")) + shortest;
}

StraightPart StraightPartOf(const record::AnalysisResults& results) {
    return {results.LinearPartStartLoad, results.LinearPartStartDisplacement, results.LinearPartEndLoad,
            results.LinearPartEndDisplacement};
}

bool StraightPartSet(const record::AnalysisResults& results) {
    return results.LinearPartEndLoad != 0;
}

std::optional<float> LoadAxisIntercept(const StraightPart& part) {
    const float ds = part.endDisplacement - part.startDisplacement;
    if (ds == 0 || !std::isfinite(ds)) return std::nullopt;
    const long double p1 = part.startLoad;
    const long double slope =
        ((long double)part.endLoad - p1) / ((long double)part.endDisplacement - part.startDisplacement);
    return FiniteSingle(p1 - (long double)part.startDisplacement * slope);
}

std::optional<float> QuadrantLoadAxisIntercept(const StraightPart& part) {
    const float ds = part.endDisplacement - part.startDisplacement;
    const float dp = part.endLoad - part.startLoad;
    if (ds == 0 || dp == 0 || !std::isfinite(ds) || !std::isfinite(dp)) return std::nullopt;
    return FiniteSingle((long double)part.startLoad -
                        (long double)part.startDisplacement / ((long double)ds / dp));
}

std::optional<double> FreeLength(const StraightPart& part, const record::TestConditions& conditions) {
    const float dpSingle = part.endLoad - part.startLoad;
    if (!(dpSingle > 0) || !std::isfinite(dpSingle)) return std::nullopt;
    const double ds = double(part.endDisplacement) - double(part.startDisplacement);
    const double dp = double(part.endLoad) - double(part.startLoad);
    const double e = conditions.ElasticModulus.number();
    const double a = conditions.TendonArea.number();
    const double n = conditions.TendonCount.number();
    double length = 0;
    if (conditions.UnitSystem == 0)
        length = ds * e * a / dp / 1000 * n;
    else if (conditions.UnitSystem == 1)
        length = ds * (e * 100) * a / (dp * 1000) / 10 * n;
    else
        return std::nullopt;
    if (!std::isfinite(length)) return std::nullopt;
    return length;
}

double FrictionLossValue(float intercept, const record::LoadPlanInput& plan) {
    return double(intercept) - plan.LevelLoads[0].number();
}

QString StraightPartText(const StraightPart& part, const QString& unit) {
    using platform::ShortestText;
    return QStringLiteral("弾性変位量が直線的に変化した荷重と変位 : 始点 P=") + ShortestText(part.startLoad) +
           unit + QStringLiteral("  S=") + ShortestText(part.startDisplacement) +
           QStringLiteral("㎜   終点 P=") + ShortestText(part.endLoad) + unit + QStringLiteral("  S=") +
           ShortestText(part.endDisplacement) + QStringLiteral("㎜");
}

QString FrictionLossText(double frictionLoss, const QString& unit) {
    return QStringLiteral("摩擦損失量 : ") + platform::FormatPicture(frictionLoss, "#####0.0") +
           QStringLiteral(" ") + unit;
}

QString FreeLengthText(double freeLength) {
    return QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : ") +
           platform::FormatPicture(freeLength, "####0.00") + QStringLiteral(" ｍ");
}

QString PictureThenSigned(double value, std::string_view picture) {
    return SignedForm(
        platform::ShortestText(platform::LeadingNumber(platform::FormatPicture(value, picture))));
}

QString QuadrantStraightPartText(const StraightPart& part, const QString& unit) {
    return QStringLiteral("弾性変位量が直線的に変化した荷重と変位 : 始点 P=") +
           SignedSingleText(part.startLoad) + unit + QStringLiteral("  S=") +
           SignedSingleText(part.startDisplacement) + QStringLiteral("㎜   終点 P=") +
           SignedSingleText(part.endLoad) + unit + QStringLiteral("  S=") +
           SignedSingleText(part.endDisplacement) + QStringLiteral("㎜");
}

QString QuadrantFrictionLossText(double frictionLoss, const QString& unit) {
    return QStringLiteral("摩擦損失量 : ") + PictureThenSigned(frictionLoss, "#####0.0").trimmed() +
           QStringLiteral(" ") + unit;
}

QString QuadrantFreeLengthText(double freeLength) {
    return QStringLiteral("試験結果より算出したﾃﾝﾄﾞﾝ自由長 : ") +
           PictureThenSigned(freeLength, "####0.00").trimmed() + QStringLiteral(" ｍ");
}

}  // namespace graphs
