// Edits of single points of the load-stage table made in the point editor
// and the table editor: the kind options both editors offer, the kind
// change, the insertion of a new load stage after the current point, the
// table editor's list lines and its change, insertion and deletion of the
// selected point. Every edit marks the plan as edited and re-times it with
// RetimePlanTable; the windows then refresh the plan window.
#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "loadplan/plan_edit.h"
#include "loadplan/plan_state.h"
#include "record/test_record.h"

namespace loadplan {

// The kind options Option1(0) to Option1(7) of both editors.
struct KindOption {
    const char16_t* code;
    const char16_t* caption;    // the option's caption
    const char16_t* listLabel;  // the label of the table editor's list, ten cells wide
    bool virgin;                // a kind of the virgin load stages
};
inline constexpr std::array<KindOption, 8> kKindOptions{{
    {u"SJS", u"新規荷重START", u"新規 START", true},
    {u"SJE", u"新規荷重END", u"新規  END ", true},
    {u"SJM", u"その他新規荷重", u"新規その他", true},
    {u"UPP", u"上げ履歴", u"上げ  履歴", false},
    {u"DWP", u"下げ履歴", u"下げ  履歴", false},
    {u"XWS", u"塑性荷重START", u"塑性 START", false},
    {u"XWE", u"塑性荷重END", u"塑性  END ", false},
    {u"XWM", u"その他塑性荷重", u"塑性その他", false},
}};
inline constexpr int kHoldingTimeBoxes = 12;

// The option of a kind code (blanks trimmed, letter case counting); none
// for a blank or unknown code.
std::optional<int> KindOptionOf(QStringView code);

// --- Point editor ----------------------------------------------------------------

// The kind change of the current point: suppresses the rebuild, marks the
// plan edited, gives the current point the code of `option` (nothing is
// written without an option or when the current point is no point of the
// plan) and re-times the plan.
void ChangePointKind(record::LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state,
                     std::optional<int> option, double loadingSpeed, double unloadingSpeed);

// What the point editor's insertion reads: the load box, the twelve
// holding-time boxes and the chosen kind option.
struct Insertion {
    QString load;
    std::array<QString, kHoldingTimeBoxes> holds;
    int option = 0;
};

// The holding times given: the boxes from the first one up to the first
// empty one.
int HoldingTimeCount(const Insertion& insertion);

enum class InsertOutcome {
    NoLoad,    // the load box is empty: nothing happens
    Refused,   // nothing to add, no room, no point to add after, no speed for the load change
    Inserted,  // the new points stand after the current point, the plan re-timed
};
// The box whose number keeps a refused insertion from being made: the load
// box, or a holding-time box (0 to 11).
constexpr int kLoadBox = -1;
struct InsertResult {
    InsertOutcome outcome = InsertOutcome::NoLoad;
    int added = 0;  // points added
    // Refused because a time to be written would not fit its field: the box
    // that gives it (kLoadBox when the change of load alone does).
    std::optional<int> blockingBox;
};

// Inserts one load stage of N points (N holding times) at the typed load
// after the current point: the later points move N rows on and are delayed
// by the time the new stage takes, the new points get the load, their
// holding times, kinds and times from the current point, MaxLoad rises to a
// load above it (MaxLoadFixed records it), and the plan is counted, re-timed
// and its TotalTestTime set. Everything is checked before anything changes:
// a refused insertion leaves the table, the flags and MaxLoad as they were.
InsertResult InsertPoints(record::LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state,
                          const Insertion& insertion, double loadingSpeed, double unloadingSpeed);

// --- Table editor ----------------------------------------------------------------

// The list line of a point: elapsed time, holding time, load and the kind's
// label in fixed-width columns, each closed by "｜".
QString PlanListLine(const record::LoadStageTable& table, int row);

// What the selection of a list line puts into the edit fields (none for a
// column the line lacks).
struct ListLineFields {
    std::optional<QString> elapsed;  // "#####0.00"
    std::optional<QString> hold;     // "####0"
    std::optional<QString> load;     // "#####0.0"
};
ListLineFields FieldsOfListLine(const QString& line);

// The edit fields for the change of a point: the fields whose text was
// edited since the point was selected; the others keep the stored texts.
struct EditedFields {
    std::optional<QString> elapsed;
    std::optional<QString> hold;
    std::optional<QString> load;
};

// Changes point `row` from the edited fields: a new elapsed time (not of the
// last point) moves the later points when it passes the next point's listed
// time, or the earlier ones when it falls before the previous point's; a new
// holding time moves the point ("SJM") or the point and the later ones; the
// kind becomes `kind` ("SJS" when it is empty). Then the plan is re-timed
// and the rebuild suppressed. False, and nothing changes, when `row` is no
// point of the plan.
bool ChangeTablePoint(record::LoadStageTable& table, std::int16_t& planEdited, LoadPlanState& state, int row,
                      const EditedFields& fields, double listedElapsed, const QString& kind,
                      double loadingSpeed, double unloadingSpeed);

// Inserts a point with the typed texts and the kind as they stand after
// point `row` and re-times the plan. False, and nothing changes, when `row`
// is no point of the plan or the plan holds 1,000 points already.
bool InsertTablePoint(record::LoadStageTable& table, std::int16_t& planEdited, int row,
                      const QString& elapsed, const QString& hold, const QString& load, const QString& kind,
                      double loadingSpeed, double unloadingSpeed);

// Deletes point `row` as the plan window's deletion does and re-times the
// plan with RetimePlanTable.
DeleteOutcome DeleteTablePoint(record::LoadStageTable& table, int row, std::int16_t& planEdited,
                               LoadPlanState& state, double loadingSpeed, double unloadingSpeed);

}  // namespace loadplan
