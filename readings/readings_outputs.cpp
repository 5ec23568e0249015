// The outputs of the readings window: the readings sheet, the test-result
// data sheet and the per-cycle and creep tables.
#include "platform/core/clock.h"
#include "platform/print/print_dialog.h"
#include "platform/sheet/export_sheet.h"
#include "platform/ui/controls.h"
#include "readings/data_sheet.h"
#include "readings/readings_controls.h"
#include "readings/readings_tables.h"

namespace readings {

namespace {

// One export, into the spreadsheet of the shell's services.
void Export(app::Shell& shell, const QString& question, const std::vector<ExportCell>& cells) {
    auto& services = shell.services();
    platform::sheet::ExportCells(question, true, services.messages, services.beeper, services.sheets, cells);
}

}  // namespace

void Form6::Command16_Click() {
    shell_.AutoSaveTest();
    // The readings go as last stored: the grid is not stored first.
    Export(shell_, platform::sheet::ExportQuestion(), ReadingsExportCells(shell_.record()));
}

void Form6::prepareRecordForOutput() {
    auto& record = shell_.record();
    record.readings.DataReadingCount = record.stages.PointCount;
    storeCreepCoefficient();
    RestoreReadingOrder();
    StoreReadingsGrid();
}

void Form6::Command19_Click() {
    shell_.AutoSaveTest();
    prepareRecordForOutput();
    std::unique_ptr<platform::draw::Printer> printer = shell_.services().printers.ChoosePrinter(widget());
    if (!printer) return;  // cancelled: what was stored stays stored
    platform::WaitSeconds(shell_.services().clock, 1, &shell_.services().pump);
    // A print that fails part way is discarded without a word.
    PrintDataSheet(*printer, shell_.record());
}

void Form6::Command24_Click() {
    shell_.AutoSaveTest();
    prepareRecordForOutput();
    const auto& record = shell_.record();
    Export(shell_, platform::sheet::CreepTableExportQuestion(),
           CycleTableCells(record, GatherCycleTables(record)));
}

}  // namespace readings
