// The load-cycle chart: the printed form of the load-stage plan on one
// landscape page. The diagram of load against elapsed time of every
// measurement point, the totals of the plan, the reading schedules and
// speeds as the plan window shows them, and an optional title.
#pragma once

#include <QString>
#include <array>
#include <span>

#include "platform/draw/printer.h"
#include "record/test_record.h"

namespace loadplan {

// What the chart takes from the plan window's boxes and labels, as shown.
struct CycleChartBoxes {
    QString unitBox;            // Text17, the unit behind each load label
    QString totalTimeCaption;   // Label6(0), the total test time
    QString pointCountCaption;  // Label6(1), the number of points
    std::array<QString, record::kLevelReadings> virginReadingTimes;  // Text2(0..11)
    std::array<QString, record::kStepReadings> reloadReadingTimes;   // Text14(0..5)
    std::array<QString, record::kStepReadings> unloadReadingTimes;   // Text15(0..5)
    QString loadingSpeed;                                            // Text16(0)
    QString unloadingSpeed;                                          // Text16(1)
};

// What the plan print dialog takes of the plan window: the boxes as shown
// and its redraw ("再描画"). The plan window implements it.
class PlanChartSource {
public:
    virtual ~PlanChartSource() = default;
    virtual CycleChartBoxes ChartBoxes() const = 0;
    virtual void RedrawScheduleDiagram() = 0;
};

struct ChartTitle {
    bool print = true;  // the print dialog's tick box
    QString text;       // the title as stored (trimmed)
};

// The reading-time list of a row of boxes: the first box and every box after
// it up to the one before the first empty box, trimmed, joined by " → " and
// closed by " (分後)". The first box is listed even when empty; a box of
// blanks only counts as filled.
QString ReadingTimeList(std::span<const QString> boxes);

enum class ChartPrint {
    Sent,         // the document was ended and the job sent
    SetUpFailed,  // the page set-up or the frame failed: the job was aborted
    NotSent,      // the chart was drawn but the job could not be completed
};

// InsatuGraphs (print graphs): sets up the page, draws the whole chart and
// ends the document, so that the job is sent before it returns. When the
// page set-up or the frame fails (a printer that refuses landscape, a job no
// longer open) the job is aborted; from the diagram on a step whose numbers
// cannot be computed is passed over and the document is ended in every case.
// Pumps no events.
ChartPrint InsatuGraphs(platform::draw::Printer& printer, const record::LoadStageTable& table,
                        const record::LoadPlanInput& plan, const CycleChartBoxes& boxes,
                        const ChartTitle& title);

}  // namespace loadplan
