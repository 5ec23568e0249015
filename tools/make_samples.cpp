// Writes the five sample tests "SampleData1.cmf" ... "SampleData5.cmf" into
// the given folder: complete tests built from engineering values, as the
// conditions window, the plan window and the readings window would have
// stored them.
//   make_samples <folder>
//
// Each sample is described by its anchor, its plan inputs and a small model
// of how the anchor head moves: the elastic elongation of the apparent free
// length, a plastic part that grows with the highest load reached so far and
// stays after unloading, creep during the holds of the virgin loads (growing
// with the logarithm of the holding time), and a small scatter from a
// generator with a fixed seed. The same inputs give the same bytes every time.
#include <QDir>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "conditions/condition_boxes.h"
#include "conditions/conditions_record.h"
#include "conditions/elongation_inputs.h"
#include "conditions/theoretical_values.h"
#include "loadplan/plan_schedule.h"
#include "loadplan/plan_text.h"
#include "loadplan/stage_generator.h"
#include "record/record_file.h"

namespace {

using conditions::Box;
using platform::FormatPicture;
using platform::LeadingNumber;

// One sample: what the engineer entered, and how the anchor behaves.
struct Sample {
    QString fileName;

    // Conditions, as typed into the conditions window (numbers are rewritten
    // in the pictures of their boxes).
    int headGauges = 1;
    int reactionGauges = 0;
    QString project1;
    QString project2;
    QString holeNo;
    QString year, month, day;
    double diameter = 0;    // mm
    double freeLength = 0;  // lsf, m
    double bondLength = 0;  // lsb, m
    double bodyLength = 0;  // la, m
    double totalLength = 0;
    double jackLength = 0;  // lj, m
    double angle = 0;       // degrees
    QString angleKind;
    double modulus = 0;     // kN/mm² or 10⁶ kgf/cm²
    double tendonArea = 0;  // mm² per tendon
    int tendonCount = 0;
    QString tendonType;
    double initialLoad = 0;  // To
    double maxLoad = 0;      // Tt
    double designForce = 0;
    double lockOffTension = 0;
    QString testKind;
    bool gravityUnits = false;
    int upperLimitType = 0;
    int noLimitCurves = 0;
    int noTrTsPoints = 1;

    // Plan inputs, as typed into the plan window.
    std::vector<QString> levels;
    // Reading times: row 0 serves every level unless individualRows.
    std::vector<std::vector<QString>> readingRows;
    bool individualRows = false;
    std::vector<int> confirmLevels;  // levels ticked as confirmation loads
    std::vector<QString> reload;
    std::vector<QString> unload;

    // Behaviour of the anchor.
    double lengthFactor = 1;            // apparent free length ÷ (lsf + lj)
    double plasticAtMax = 0;            // mm of plastic displacement at the maximum load
    double plasticExponent = 2;         // how sharply it grows towards the maximum
    double creepPerDecade = 0;          // mm per decade of holding time at the maximum load
    std::vector<double> headTilt;       // gauge g reads (1 + tilt) of the head movement
    std::vector<double> reactionAtMax;  // mm of bearing settlement at the maximum load
    std::uint64_t seed = 1;
    bool creepRange = false;  // the creep coefficient is worked out and stored
    QString supervisor;
};

[[noreturn]] void Fail(const QString& sample, const char* what) {
    throw std::runtime_error((sample + QStringLiteral(": ") + QString::fromUtf8(what)).toStdString());
}

// A fixed-seed generator (splitmix64) and its uniform value in [-1, 1).
class Scatter {
public:
    explicit Scatter(std::uint64_t seed) : state_(seed) {}
    double next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t state_;
};

template <std::size_t N>
void Put(const Sample& sample, platform::FixedText<N>& field, const QString& text) {
    if (static_cast<std::size_t>(text.size()) > N) Fail(sample.fileName, "a text does not fit its field");
    field.store(text);
}

// A displacement as the readings grid stores it. The gauges are zeroed at
// the initial load, and the scatter does not take a reading below zero.
QString DisplacementText(double mm) {
    double rounded = std::round(std::max(0.0, mm) * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0.00"
    return FormatPicture(rounded, "####0.00");
}

// The conditions window's store of the boxes as the engineer left them.
void StoreConditions(const Sample& s, record::TestConditions& c) {
    conditions::ConditionTexts texts;
    const auto number = [&](Box box, double value) {
        texts.boxes[conditions::IndexOf(box)] =
            FormatPicture(value, conditions::LeavingPicture(box, s.gravityUnits));
    };
    const auto text = [&](Box box, const QString& value) { texts.boxes[conditions::IndexOf(box)] = value; };
    number(Box::Text20, s.headGauges);
    number(Box::Text21, s.reactionGauges);
    text(Box::Text1_0, s.project1);
    text(Box::Text1_1, s.project2);
    text(Box::Text2, s.holeNo);
    text(Box::Text3_0, s.year);
    text(Box::Text3_1, s.month);
    text(Box::Text3_2, s.day);
    number(Box::Text4, s.diameter);
    number(Box::Text5, s.freeLength);
    number(Box::Text6, s.bondLength);
    number(Box::Text23, s.bodyLength);
    number(Box::Text7, s.totalLength);
    number(Box::Text8, s.jackLength);
    number(Box::Text9, s.angle);
    number(Box::Text10, s.modulus);
    number(Box::Text11, s.tendonArea);
    number(Box::Text12, s.tendonCount);
    text(Box::Text13, s.tendonType);
    number(Box::Text14, s.initialLoad);
    number(Box::Text15, s.maxLoad);
    number(Box::Text16, s.designForce);
    number(Box::Text17, s.lockOffTension);
    texts.testKind = s.testKind;
    texts.angleKind = s.angleKind;
    texts.unitSystem = s.gravityUnits ? 1 : 0;
    texts.upperLimitType = s.upperLimitType;
    texts.noLimitCurves = s.noLimitCurves;
    texts.noTrTsPoints = s.noTrTsPoints;
    conditions::StoreConditions(texts, c);

    // The window fill must show exactly what was typed: nothing was cut.
    const conditions::ConditionTexts shown = conditions::FilledTexts(c);
    if (shown.boxes != texts.boxes || shown.testKind != texts.testKind || shown.angleKind != texts.angleKind)
        Fail(s.fileName, "a condition does not fit its field");
}

// Nobikeisan on the stored conditions, as the conditions window computes it.
void StoreTheoreticalValues(const Sample& s, const record::TestConditions& c,
                            record::TheoreticalValues& values) {
    if (!conditions::Nobikeisan(conditions::ElongationInputsFrom(c), values))
        Fail(s.fileName, "no theoretical values");
}

// The plan window's store of its boxes: every input field, the unused ones
// empty, the speeds those the window fills in for the maximum load.
void StorePlanInput(const Sample& s, record::LoadPlanInput& plan) {
    if (s.levels.empty() || s.levels.size() > record::kLevels) Fail(s.fileName, "bad level count");
    for (std::size_t k = 0; k < record::kLevels; ++k) {
        Put(s, plan.LevelLoads[k], k < s.levels.size() ? s.levels[k] : QString());
        const std::vector<QString>* row = k < s.readingRows.size() ? &s.readingRows[k] : nullptr;
        for (std::size_t n = 0; n < record::kLevelReadings; ++n)
            Put(s, plan.LevelReadingTimes[k][n], row && n < row->size() ? (*row)[n] : QString());
        plan.ConfirmLoadFlags[k] = 0;
    }
    for (const int k : s.confirmLevels) plan.ConfirmLoadFlags[static_cast<std::size_t>(k)] = 1;
    for (std::size_t n = 0; n < record::kStepReadings; ++n) {
        Put(s, plan.ReloadReadingTimes[n], n < s.reload.size() ? s.reload[n] : QString());
        Put(s, plan.UnloadReadingTimes[n], n < s.unload.size() ? s.unload[n] : QString());
    }
    const auto speeds = loadplan::DefaultSpeeds(LeadingNumber(s.levels.back()));
    Put(s, plan.LoadingSpeed, speeds[0]);
    Put(s, plan.UnloadingSpeed, speeds[1]);
    plan.IntervalMode = s.individualRows ? 1 : 0;
    plan.PlanUnitOption = s.gravityUnits ? 1 : 0;
    Put(s, plan.LoadUnitText, s.gravityUnits ? QStringLiteral("tf") : QStringLiteral("kN"));
    plan.PlanEdited = 0;
}

// The table as the plan window builds it from the stored inputs when it is
// opened: the boxes filled from the record, the generator run with the
// automatic speeds, then the count.
void BuildTable(const Sample& s, const record::LoadPlanInput& plan, record::LoadStageTable& table) {
    loadplan::LoadPlanState state;
    state.AutoSpeeds = -1;
    const loadplan::GeneratorResult result =
        loadplan::Kakunou(loadplan::BoxesFromRecord(plan), 0, state, table);
    table.PointCount = loadplan::CountPoints(table);
    if (!result.rebuilt || table.PointCount < 1 || table.PointCount > 1000) Fail(s.fileName, "no plan");
    if (result.speeds[0] != platform::Trimmed(plan.LoadingSpeed) ||
        result.speeds[1] != platform::Trimmed(plan.UnloadingSpeed))
        Fail(s.fileName, "the stored speeds are not the plan's own");
}

bool IsVirgin(const QString& kind) {
    return kind == u"SJS" || kind == u"SJM" || kind == u"SJE";
}

// The readings of every point: head gauges and reaction gauges, rows 1 to
// PointCount, the readings of point p in row p + 1.
void StoreReadings(const Sample& s, const record::TestRecord& r, record::DisplacementReadings& readings) {
    const auto& table = r.stages;
    const double p0 = LeadingNumber(s.levels.front());
    const double pMax = LeadingNumber(s.levels.back());
    const double span = pMax - p0;
    // The elongation of the apparent free length, in the form of δet.
    const double stiffness = s.tendonArea / 100 * s.modulus * s.tendonCount;
    const double unitFactor = s.gravityUnits ? 1.0 : 10.0;
    const double freeLength = (s.freeLength + s.jackLength) * s.lengthFactor;
    const auto elastic = [&](double load) { return (load - p0) * freeLength / stiffness * unitFactor; };
    const auto ratio = [&](double load) { return span > 0 ? std::max(0.0, (load - p0) / span) : 0.0; };

    if (s.headTilt.size() != static_cast<std::size_t>(s.headGauges) ||
        s.reactionAtMax.size() != static_cast<std::size_t>(s.reactionGauges))
        Fail(s.fileName, "gauge model does not match the gauge counts");

    Scatter scatter(s.seed);
    double peak = p0;
    double residual = 0;  // plastic part and creep: what stays after unloading
    for (int p = 0; p < table.PointCount; ++p) {
        const auto i = static_cast<std::size_t>(p);
        const double load = table.PointLoad[i].number();
        const double hold = table.PointHoldTime[i].number();
        const QString kind = platform::Trimmed(table.PointKind[i]);
        peak = std::max(peak, load);
        if (IsVirgin(kind)) {
            const double rho = ratio(load);
            const double creep = s.creepPerDecade * rho * rho * std::log10(1 + hold);
            residual = std::max(residual, s.plasticAtMax * std::pow(rho, s.plasticExponent) + creep);
        }
        const double head = elastic(load) + residual;
        const std::size_t row = i + 1;
        for (std::size_t g = 0; g < s.headTilt.size(); ++g) {
            const double noise = 0.03 * scatter.next();
            Put(s, readings.HeadDisplacement[g][row],
                DisplacementText(p == 0 ? 0.0 : head * (1 + s.headTilt[g]) + noise));
        }
        for (std::size_t g = 0; g < s.reactionAtMax.size(); ++g) {
            const double settlement = s.reactionAtMax[g] * (ratio(load) + 0.15 * ratio(peak));
            const double noise = 0.01 * scatter.next();
            Put(s, readings.ReactionDisplacement[g][row],
                DisplacementText(p == 0 ? 0.0 : settlement + noise));
        }
    }
}

// The creep coefficient of the maximum-load level as the creep-coefficient
// window works it out with its default times and hands it over on "O  K".
void StoreCreepCoefficient(const Sample& s, record::TestRecord& r) {
    auto& analysis = r.analysis;
    const auto& table = r.stages;
    const double maxTestLoad = r.conditions.MaxTestLoad.number();
    int first = -1;
    for (int p = 0; p < record::kPoints && first < 0; ++p)
        if (table.PointLoad[static_cast<std::size_t>(p)].number() == maxTestLoad) first = p;
    if (first < 0 || s.headGauges != 1) Fail(s.fileName, "no creep range");
    int last = first;
    for (int p = first; p <= first + 11 && p < record::kPoints; ++p)
        if (platform::Trimmed(table.PointKind[static_cast<std::size_t>(p)]) == u"SJE") {
            last = p;
            break;
        }
    if (last <= first + 1) Fail(s.fileName, "the maximum level is too short for a creep range");
    const auto hold = [&](int p) { return table.PointHoldTime[static_cast<std::size_t>(p)].number(); };
    const auto reading = [&](int p) {
        return r.readings.HeadDisplacement[0][static_cast<std::size_t>(p + 1)].number();
    };
    const double t2 = hold(last);
    const double t1 = hold(first + 1);
    const double difference = LeadingNumber(FormatPicture(reading(last) - reading(first + 1), "####0.000"));
    const double quotient = difference / (std::log(t2 / t1) / std::log(10.0));
    const QString computed = loadplan::NumberText(quotient).left(8);
    analysis.CreepFirstPoint = static_cast<std::int16_t>(first);
    analysis.CreepLastPoint = static_cast<std::int16_t>(last);
    Put(s, analysis.CreepCoefficient, FormatPicture(LeadingNumber(computed), "#####0.000").trimmed());
}

std::unique_ptr<record::TestRecord> BuildSample(const Sample& s) {
    auto r = std::make_unique<record::TestRecord>();
    StoreConditions(s, r->conditions);
    StoreTheoreticalValues(s, r->conditions, r->theoretical);
    StorePlanInput(s, r->plan);
    BuildTable(s, r->plan, r->stages);
    StoreReadings(s, *r, r->readings);
    if (s.creepRange) {
        StoreCreepCoefficient(s, *r);
    } else {
        // The readings window's finish copies its creep box, "0.000".
        Put(s, r->analysis.CreepCoefficient, QStringLiteral("0.000"));
    }
    r->scales.GraphScaleMode = 1;  // automatic scales
    Put(s, r->supervisor.SupervisorName, s.supervisor);
    r->supervisor.HideSupervisorOnPrint = 0;
    return r;
}

std::vector<Sample> Samples() {
    std::vector<Sample> samples;

    // 1. Multi-cycle confirmation test in SI units, one head gauge.
    Sample s1;
    s1.fileName = QStringLiteral("SampleData1.cmf");
    s1.headGauges = 1;
    s1.reactionGauges = 0;
    s1.project1 = QStringLiteral("県道三ツ森線道路改良工事");
    s1.project2 = QStringLiteral("第２工区　法面アンカー工");
    s1.holeNo = QStringLiteral("No.3");
    s1.year = QStringLiteral("2023");
    s1.month = QStringLiteral("10");
    s1.day = QStringLiteral("17");
    s1.diameter = 135;
    s1.freeLength = 9.0;
    s1.bondLength = 4.5;
    s1.bodyLength = 4.5;
    s1.totalLength = 13.5;
    s1.jackLength = 1.2;
    s1.angle = 45;
    s1.angleKind = QStringLiteral("アンカー傾角");
    s1.modulus = 195;
    s1.tendonArea = 98.71;
    s1.tendonCount = 4;
    s1.tendonType = QStringLiteral("PC鋼より線 SWPR7BL 12.7mm");
    s1.initialLoad = 44;
    s1.maxLoad = 440;
    s1.designForce = 400;
    s1.lockOffTension = 350;
    s1.testKind = QStringLiteral("品質保証試験（多サイクル確認試験）");
    s1.noTrTsPoints = 0;
    s1.levels = {QStringLiteral("44"),  QStringLiteral("176"), QStringLiteral("242"),
                 QStringLiteral("308"), QStringLiteral("374"), QStringLiteral("440")};
    s1.readingRows = {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                       QStringLiteral("10")}};
    s1.reload = {QStringLiteral("0"), QStringLiteral("1")};
    s1.unload = {QStringLiteral("0")};
    s1.lengthFactor = 0.97;
    s1.plasticAtMax = 2.4;
    s1.plasticExponent = 1.8;
    s1.creepPerDecade = 0.25;
    s1.headTilt = {0};
    s1.seed = 0x5A3101;
    s1.supervisor = QStringLiteral("山田 太郎");
    samples.push_back(s1);

    // 2. Multi-cycle test with three head gauges and two reaction gauges;
    // the upper control limit by the half-length rule.
    Sample s2;
    s2.fileName = QStringLiteral("SampleData2.cmf");
    s2.headGauges = 3;
    s2.reactionGauges = 2;
    s2.project1 = QStringLiteral("北浜地区地すべり対策工事");
    s2.project2 = QStringLiteral("抑止アンカー工");
    s2.holeNo = QStringLiteral("B-12");
    s2.year = QStringLiteral("2024");
    s2.month = QStringLiteral("05");
    s2.day = QStringLiteral("22");
    s2.diameter = 115;
    s2.freeLength = 12.0;
    s2.bondLength = 6.0;
    s2.bodyLength = 6.0;
    s2.totalLength = 18.0;
    s2.jackLength = 1.0;
    s2.angle = 30;
    s2.angleKind = QStringLiteral("アンカー傾角");
    s2.modulus = 195;
    s2.tendonArea = 138.7;
    s2.tendonCount = 5;
    s2.tendonType = QStringLiteral("PC鋼より線 SWPR7BL 15.2mm");
    s2.initialLoad = 66;
    s2.maxLoad = 660;
    s2.designForce = 600;
    s2.lockOffTension = 540;
    s2.testKind = QStringLiteral("品質保証試験（多サイクル確認試験）");
    s2.upperLimitType = 1;
    s2.levels = {QStringLiteral("66"),  QStringLiteral("264"), QStringLiteral("363"),
                 QStringLiteral("462"), QStringLiteral("561"), QStringLiteral("660")};
    s2.readingRows = {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("15")}};
    s2.reload = {QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4")};
    s2.unload = {QStringLiteral("0"), QStringLiteral("3")};
    s2.lengthFactor = 1.02;
    s2.plasticAtMax = 3.0;
    s2.plasticExponent = 2.0;
    s2.creepPerDecade = 0.3;
    s2.headTilt = {0, 0.025, -0.018};
    s2.reactionAtMax = {0.42, 0.31};
    s2.seed = 0x5A3102;
    s2.supervisor = QStringLiteral("鈴木 一郎");
    samples.push_back(s2);

    // 3. Single-cycle confirmation test in gravity units (tf): every level
    // above the initial load is a confirmation load, so the only unloading
    // is the final one.
    Sample s3;
    s3.fileName = QStringLiteral("SampleData3.cmf");
    s3.headGauges = 2;
    s3.reactionGauges = 1;
    s3.project1 = QStringLiteral("東谷ダム管理用道路法面工事");
    s3.project2 = QStringLiteral("法面アンカー工");
    s3.holeNo = QStringLiteral("A-7");
    s3.year = QStringLiteral("2022");
    s3.month = QStringLiteral("11");
    s3.day = QStringLiteral("08");
    s3.diameter = 135;
    s3.freeLength = 7.0;
    s3.bondLength = 0;  // a compression-type anchor body: no bond length
    s3.bodyLength = 5.0;
    s3.totalLength = 12.0;
    s3.jackLength = 1.0;
    s3.angle = 15;
    s3.angleKind = QStringLiteral("ｱﾝｶｰ水平角");
    s3.modulus = 2.0;
    s3.tendonArea = 98.71;
    s3.tendonCount = 4;
    s3.tendonType = QStringLiteral("PC鋼より線 SWPR7BL 12.7mm");
    s3.initialLoad = 4;
    s3.maxLoad = 40;
    s3.designForce = 36;
    s3.lockOffTension = 30;
    s3.testKind = QStringLiteral("品質保証試験（１サイクル確認試験）");
    s3.gravityUnits = true;
    s3.levels = {QStringLiteral("4"),  QStringLiteral("16"), QStringLiteral("22"),
                 QStringLiteral("28"), QStringLiteral("34"), QStringLiteral("40")};
    s3.readingRows = {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")}};
    s3.confirmLevels = {1, 2, 3, 4, 5};
    s3.reload = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")};
    s3.unload = {QStringLiteral("0")};
    s3.lengthFactor = 0.95;
    s3.plasticAtMax = 1.6;
    s3.plasticExponent = 1.5;
    s3.creepPerDecade = 0.2;
    s3.headTilt = {0, -0.02};
    s3.reactionAtMax = {0.25};
    s3.seed = 0x5A3103;
    s3.supervisor = QStringLiteral("高橋 誠");
    samples.push_back(s3);

    // 4. Pull-out test (basic investigation) on a short test anchor: seven
    // levels up to 0.9 of the tendon's yield load, the plastic part rising
    // steeply towards the end; no design force or lock-off tension.
    Sample s4;
    s4.fileName = QStringLiteral("SampleData4.cmf");
    s4.headGauges = 2;
    s4.reactionGauges = 2;
    s4.project1 = QStringLiteral("みなと大橋下部工基礎工事");
    s4.project2 = QStringLiteral("試験アンカー");
    s4.holeNo = QStringLiteral("TP-1");
    s4.year = QStringLiteral("2023");
    s4.month = QStringLiteral("06");
    s4.day = QStringLiteral("13");
    s4.diameter = 146;
    s4.freeLength = 7.0;
    s4.bondLength = 3.0;
    s4.bodyLength = 3.0;
    s4.totalLength = 10.0;
    s4.jackLength = 1.0;
    s4.angle = 20;
    s4.angleKind = QStringLiteral("アンカー傾角");
    s4.modulus = 195;
    s4.tendonArea = 138.7;
    s4.tendonCount = 6;
    s4.tendonType = QStringLiteral("PC鋼より線 SWPR7BL 15.2mm");
    s4.initialLoad = 120;
    s4.maxLoad = 1200;
    s4.designForce = 0;
    s4.lockOffTension = 0;
    s4.testKind = QStringLiteral("基本調査試験（引抜き試験）");
    s4.noLimitCurves = 1;
    s4.levels = {QStringLiteral("120"), QStringLiteral("300"),  QStringLiteral("480"), QStringLiteral("660"),
                 QStringLiteral("840"), QStringLiteral("1020"), QStringLiteral("1200")};
    s4.readingRows = {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                       QStringLiteral("10"), QStringLiteral("15")}};
    s4.reload = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    s4.unload = {QStringLiteral("0"), QStringLiteral("1")};
    s4.lengthFactor = 1.04;
    s4.plasticAtMax = 11.0;
    s4.plasticExponent = 3.0;
    s4.creepPerDecade = 0.6;
    s4.headTilt = {0, 0.02};
    s4.reactionAtMax = {0.65, 0.52};
    s4.seed = 0x5A3104;
    s4.supervisor = QStringLiteral("伊藤 和夫");
    samples.push_back(s4);

    // 5. Test with a long hold at the maximum load (one interval row per
    // level) and its creep coefficient worked out.
    Sample s5;
    s5.fileName = QStringLiteral("SampleData5.cmf");
    s5.headGauges = 1;
    s5.reactionGauges = 1;
    s5.project1 = QStringLiteral("西山トンネル坑口斜面対策工事");
    s5.project2 = QStringLiteral("アンカー工　長期試験");
    s5.holeNo = QStringLiteral("C-2");
    s5.year = QStringLiteral("2024");
    s5.month = QStringLiteral("02");
    s5.day = QStringLiteral("06");
    s5.diameter = 135;
    s5.freeLength = 10.0;
    s5.bondLength = 5.0;
    s5.bodyLength = 5.0;
    s5.totalLength = 15.0;
    s5.jackLength = 1.1;
    s5.angle = 40;
    s5.angleKind = QStringLiteral("アンカー傾角");
    s5.modulus = 195;
    s5.tendonArea = 138.7;
    s5.tendonCount = 4;
    s5.tendonType = QStringLiteral("PC鋼より線 SWPR7BL 15.2mm");
    s5.initialLoad = 60;
    s5.maxLoad = 600;
    s5.designForce = 500;
    s5.lockOffTension = 450;
    s5.testKind = QStringLiteral("基本調査試験");
    s5.levels = {QStringLiteral("60"),  QStringLiteral("240"), QStringLiteral("330"),
                 QStringLiteral("420"), QStringLiteral("510"), QStringLiteral("600")};
    const std::vector<QString> shortHold = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                            QStringLiteral("5"), QStringLiteral("10")};
    s5.readingRows = {{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5")},
                      shortHold,
                      shortHold,
                      shortHold,
                      shortHold,
                      {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                       QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"),
                       QStringLiteral("60")}};
    s5.individualRows = true;
    s5.reload = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
    s5.unload = {QStringLiteral("0"), QStringLiteral("1")};
    s5.lengthFactor = 0.99;
    s5.plasticAtMax = 2.2;
    s5.plasticExponent = 1.8;
    s5.creepPerDecade = 1.1;
    s5.headTilt = {0};
    s5.reactionAtMax = {0.3};
    s5.seed = 0x5A3105;
    s5.creepRange = true;
    s5.supervisor = QStringLiteral("渡辺 浩");
    samples.push_back(s5);

    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_samples: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        for (const Sample& sample : Samples()) {
            const auto built = BuildSample(sample);
            if (!record::WriteTestRecord(*built, QDir(folder).filePath(sample.fileName)))
                Fail(sample.fileName, "cannot be written");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_samples: %s\n", e.what());
        return 1;
    }
    return 0;
}
