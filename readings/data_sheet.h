// The test-result data sheet "試験結果データシート": a ruled table with one row
// per measurement point (its number, holding time, load and the reading of
// every gauge in use), 40 rows to a portrait page, the title, page number and
// column header on every page. Drawn on the printer's page surface.
#pragma once

#include <QString>

#include "platform/draw/printer.h"
#include "record/test_record.h"

namespace readings {

// A cell of the sheet: the value in the picture of its class, or in the
// widest picture of its column when it lies outside every class.
QString NumberCell(int number);
QString HoldTimeCell(double minutes);
QString LoadCell(double load);
QString ReadingCell(double millimetres);

enum class DataSheetPrint {
    Sent,     // the document was ended and the job sent
    Aborted,  // a step failed: the job was discarded
};

// Sets up the page, draws the sheet and ends the document. The first step
// that fails (a printer that refuses portrait, a page that cannot be begun,
// a job that cannot be completed) discards the job. Pumps no events.
DataSheetPrint PrintDataSheet(platform::draw::Printer& printer, const record::TestRecord& record);

}  // namespace readings
