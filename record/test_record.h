// The test record: every record of the saved test, and the run records that
// live beside it for the whole run. Fields, widths and index ranges are those
// of the record file.
#pragma once

#include <array>
#include <cstdint>

#include <QDateTime>
#include <QString>

#include "platform/core/text.h"

namespace record {

using platform::FixedText;
using Text3 = FixedText<3>;
using Text4 = FixedText<4>;
using Text5 = FixedText<5>;
using Text8 = FixedText<8>;
using Text10 = FixedText<10>;
using Text16 = FixedText<16>;
using Text26 = FixedText<26>;

constexpr int kLevels = 12;         // load levels 0..11
constexpr int kLevelReadings = 12;  // reading times per level 0..11
constexpr int kStepReadings = 6;    // reloading / unloading reading times 0..5
constexpr int kPoints = 1001;       // measurement points 0..1000
constexpr int kReadingRows = 1001;  // reading rows 0..1000 (row 0 unused by editing)
constexpr int kGauges = 4;          // head and reaction gauges 0..3
constexpr int kScaleSlots = 28;

struct LoadPlanInput {
    std::array<Text8, kLevels> LevelLoads;
    std::array<std::array<Text3, kLevelReadings>, kLevels> LevelReadingTimes;
    std::array<std::int16_t, kLevels> ConfirmLoadFlags{};
    std::array<Text3, kStepReadings> ReloadReadingTimes;
    std::array<Text3, kStepReadings> UnloadReadingTimes;
    Text8 LoadingSpeed;
    Text8 UnloadingSpeed;
    std::int16_t IntervalMode = 0;
    Text8 LoadUnitText;
    std::int16_t PlanUnitOption = 0;
    std::int16_t PlanEdited = 0;
    bool operator==(const LoadPlanInput&) const = default;
};

struct TestConditions {
    std::int16_t HeadGaugeCount = 0;
    std::int16_t ReactionGaugeCount = 0;
    Text26 ProjectName1;
    Text26 ProjectName2;
    Text16 AnchorHoleNo;
    Text5 TestYear;
    Text3 TestMonth;
    Text3 TestDay;
    Text8 AnchorDiameter;
    Text8 TendonFreeLength;
    Text8 TendonBondLength;
    Text8 AnchorBodyLength;
    Text8 AnchorTotalLength;
    Text8 JackExtraLength;
    Text8 AnchorAngle;
    Text8 ElasticModulus;
    Text8 TendonArea;
    Text4 TendonCount;
    Text26 TendonType;
    Text8 InitialTestLoad;
    Text8 MaxTestLoad;
    Text8 DesignAnchorForce;
    Text8 LockOffTension;
    Text26 TestKind;
    std::int16_t UnitSystem = 0;
    std::int16_t UpperLimitType = 0;
    std::int16_t NoLimitCurves = 0;
    std::int16_t NoTrTsPoints = 0;
    Text10 AngleKind;
    bool operator==(const TestConditions&) const = default;
};

struct TheoreticalValues {
    float DeltaEt = 0;
    float DeltaEtUpper = 0;
    float DeltaEtLower = 0;
    float LoadTR = 0;
    float LoadTS = 0;
    bool operator==(const TheoreticalValues&) const = default;
};

struct LoadStageTable {
    std::array<Text4, kPoints> PointKind;
    std::array<Text8, kPoints> PointTimeStep;
    std::array<Text8, kPoints> PointElapsedTime;
    std::array<Text8, kPoints> PointHoldTime;
    std::array<Text8, kPoints> PointLoad;
    std::int16_t PointCount = 0;
    float MaxLoad = 0;
    float TotalTestTime = 0;
    // Not saved: the current point (0-based point on the plan side, 1-based
    // reading row on the readings side).
    std::int16_t CurrentPoint = 0;
};

struct DisplacementReadings {
    // [gauge][reading row]
    std::array<std::array<Text8, kReadingRows>, kGauges> HeadDisplacement;
    std::array<std::array<Text8, kReadingRows>, kGauges> ReactionDisplacement;
    // Not saved: rows of the data in hand when it differs from PointCount.
    std::int16_t DataReadingCount = 0;
};

// The averages of the gauges by reading row: column 0 as computed from the
// readings grid (graphs, prints and the creep coefficient use it), column 1
// as edited in the averages window; and the edit ratios of the conversion
// back into gauge readings. Not saved.
struct AverageDisplacements {
    // [column][reading row]
    std::array<std::array<Text8, kReadingRows>, 2> HeadAverage;
    std::array<std::array<Text8, kReadingRows>, 2> ReactionAverage;
    std::array<Text8, kReadingRows> HeadEditRatio;
    std::array<Text8, kReadingRows> ReactionEditRatio;
};

struct AnalysisResults {
    float LinearPartStartLoad = 0;
    float LinearPartEndLoad = 0;
    float FrictionLoss = 0;
    float LinearPartStartDisplacement = 0;
    float LinearPartEndDisplacement = 0;
    float FrictionSpare = 0;
    float LoadAxisIntercept = 0;
    std::int16_t ShowCalculatedFreeLength = 0;
    Text8 CreepCoefficient;
    std::int16_t CreepFirstPoint = 0;
    std::int16_t CreepLastPoint = 0;
    bool operator==(const AnalysisResults&) const = default;
};

// The elastic curve of the load cycles as the elastic-plastic graph drew it
// last (not saved): slot 0 the start point (the load of the first "XWE"
// point, displacement 0), slots 1 to 20 the peak load and the elastic
// displacement of each cycle in order. Every drawing sets the slots after the
// last one it writes to 0, so that the curve ends where its zeros begin.
constexpr int kCycleSlots = 21;
struct CycleElasticCurve {
    std::array<float, kCycleSlots> CyclePeakLoads{};
    std::array<float, kCycleSlots> CycleElasticDisplacements{};
};

struct GraphScales {
    std::int16_t GraphScaleMode = 0;
    std::array<Text8, kScaleSlots> GraphScaleSlots;
    bool operator==(const GraphScales&) const = default;
};

struct SupervisorSettings {
    Text16 SupervisorName;
    std::int16_t HideSupervisorOnPrint = 0;
    bool operator==(const SupervisorSettings&) const = default;
};

struct TestRecord {
    TestConditions conditions;
    TheoreticalValues theoretical;
    LoadPlanInput plan;
    LoadStageTable stages;
    DisplacementReadings readings;
    AnalysisResults analysis;
    GraphScales scales;
    SupervisorSettings supervisor;

    // Equal in every saved field (CurrentPoint and DataReadingCount aside).
    bool sameSavedFields(const TestRecord& other) const;
};

struct RunState {
    std::int16_t EditingFlag = 0;        // -1: unsaved changes may exist
    std::int16_t OverwriteSaveFlag = 0;  // -1: save window over a working window
    std::int16_t CalcTopmostState = 0;
};

// The readings window's working state, shared with the averages and graph
// windows. Not saved. Flags are -1 (true) or 0.
struct ReadingEditorState {
    std::int16_t GridReordered = 0;         // a sort has run since the grid was filled
    std::int16_t GridInNumberOrder = -1;    // the last sort put the rows in number order
    std::int16_t AverageReloadPending = 0;  // the averages window refills from the readings grid
    std::int16_t GraphWindowClosed = 0;     // the graph window was closed by the user
    std::int16_t InitialRowCount = 0;       // the row count in use when the readings window opened
    QString CellTextBeforeEdit;             // Esc text of the readings grid
    QString AverageCellTextBeforeEdit;      // Esc text of the averages grid
};

struct CurrentFile {
    QString CurrentFileDrive;
    QString CurrentFileDir;
    QString CurrentFilePath;  // empty: no current file
    QString CurrentFileName;
};

struct CrashMarker {
    std::int16_t RunMarker = 0;
    QDateTime RunMarkerDate;  // invalid until set
};

struct InstrumentState {
    std::int16_t IntervalIdle = 0;  // 1: no interval measurement running
};

// The geometry that keeps a tool window on top, as the last window wrote it
// (not saved). Each field reads 0 until it is first written.
struct TopmostWindowGeometry {
    float Height = 0;  // the outer height, screen pixels
    float Width = 0;   // the outer width
    float Top = 0;     // the top of the outer frame
    float Left = 0;    // the left of the outer frame
};

// The readings each conversion of an edited average starts from, and the
// cell texts the last conversion wrote, per reading row and gauge (head
// gauges first, then reaction gauges): a row whose grid cells no longer hold
// what the conversion wrote was changed outside a conversion and takes its
// cells as its new base. Not saved.
struct ConversionBases {
    std::array<std::array<QString, kReadingRows>, 2 * kGauges> BaseReadings;
    std::array<std::array<QString, kReadingRows>, 2 * kGauges> ConvertedCells;
    std::array<bool, kReadingRows> BaseKnown{};
};

// The graph window's run-time state (not saved, kept across openings).
struct GraphState {
    std::int16_t YAxisReversed = 0;           // -1: the displacement axis runs the other way
    std::int16_t SelectedReading = 1;         // 1-based reading row of the cross-hair
    std::int16_t ReactionCorrectionMode = 0;  // -1: the reaction-correction view is on
};

// The press-and-hold buttons of the correction and friction-loss windows
// (not saved): -1 while the button half they belong to is held.
struct HoldRepeatFlags {
    std::int16_t AutoRepeatUp = 0;
    std::int16_t AutoRepeatDown = 0;
    std::int16_t EndCursorRepeatUp = 0;
    std::int16_t EndCursorRepeatDown = 0;
};

// The print settings of the graph sheets (not saved): 0 until the first
// 「次へ」 of the print-settings window stores them.
struct PrintSettings {
    std::int16_t PrintColourMode = 0;            // 0 monochrome, 1 colour: the grid colour
    std::int16_t PrintCycleColours = 0;          // 0 one colour, 1 a colour per load cycle
    std::int16_t PrintValueLineWidth = 0;        // 1–4: the curves
    std::int16_t PrintScaleLineWidth = 0;        // 1–4: the grids
    int PrintPaperSize = 0;                      // 9 A4, 8 A3 (the paper codes)
    std::int16_t PrintWithLoadDisplacement = 0;  // 1: the elastic sheet with the load–displacement half page
};

// Everything the program holds for the run, owned in one place and handed
// to every window.
struct AppState {
    TestRecord record;
    RunState run;
    CycleElasticCurve elasticCurve;
    CurrentFile currentFile;
    CrashMarker marker;
    InstrumentState instrument;
    TopmostWindowGeometry topmost;
    AverageDisplacements averages;
    GraphState graph;
    ReadingEditorState readingEditor;
    HoldRepeatFlags holdRepeat;
    ConversionBases conversionBases;
    PrintSettings print;

    // A new test, a load and the recovery start without the averages and
    // edit ratios of the test before.
    void clearAverages() {
        averages = AverageDisplacements{};
        conversionBases = ConversionBases{};
    }
};

}  // namespace record
