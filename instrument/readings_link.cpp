// The instrument windows' way into the readings.
#include "instrument/readings_link.h"

#include "platform/core/field_text.h"
#include "platform/core/grid_cells.h"
#include "platform/core/text.h"
#include "shell/window_links.h"

namespace instrument {

using app::WindowId;

bool WindowShown(app::Shell& shell, WindowId id) {
    return shell.windowExists(id) && shell.window(id).isVisible();
}

record::Text8& ChannelReading(record::TestRecord& record, int channel, int head, int row) {
    auto& readings = record.readings;
    return channel <= head ? readings.HeadDisplacement[std::size_t(channel - 1)][std::size_t(row)]
                           : readings.ReactionDisplacement[std::size_t(channel - 1 - head)][std::size_t(row)];
}

namespace {

// The grid row that shows a reading row. The number column holds each row's
// reading row, so a grid sorted by kind or load keeps a reading elsewhere
// than in the grid row of its number; a row without a number stands for
// itself.
int GridRowOf(const platform::GridCells& grid, int row) {
    const auto numberOf = [&grid](int gridRow) {
        const QString text = grid.TextMatrix(gridRow, 0).trimmed();
        bool ok = false;
        const int number = text.toInt(&ok);
        return ok ? number : gridRow;
    };
    if (row < grid.Rows() && numberOf(row) == row) return row;
    for (int gridRow = 1; gridRow < grid.Rows(); ++gridRow)
        if (numberOf(gridRow) == row) return gridRow;
    return row;
}

}  // namespace

void ShowChannelReading(app::Shell& shell, int channel, int row, const record::Text8& reading) {
    if (!WindowShown(shell, WindowId::Form6)) return;
    if (auto* readings = shell.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6)) {
        auto& grid = readings->ReadingsGrid();
        // The reading as its field holds it, so that the cell shows what is
        // stored; one the field cannot hold leaves the cell as it is.
        if (const auto text = platform::FieldText(reading.number(), "####0.00"))
            grid.setTextMatrix(GridRowOf(grid, row), channel + 3, *text);
    }
    if (!WindowShown(shell, WindowId::Form7)) return;
    if (auto* graph = shell.existingLinkOf<app::GraphWindowLink>(WindowId::Form7)) graph->RedrawGraph();
}

}  // namespace instrument
