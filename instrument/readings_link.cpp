// The instrument windows' way into the readings.
#include "instrument/readings_link.h"

#include "app/shell/window_links.h"
#include "platform/core/text.h"
#include "platform/ui/grid_cells.h"

namespace instrument {

using app::WindowId;

bool WindowShown(app::Shell& shell, WindowId id) { return shell.windowExists(id) && shell.window(id).isVisible(); }

record::Text8& ChannelReading(record::TestRecord& record, int channel, int head, int row) {
    auto& readings = record.readings;
    return channel <= head ? readings.HeadDisplacement[std::size_t(channel - 1)][std::size_t(row)]
                           : readings.ReactionDisplacement[std::size_t(channel - 1 - head)][std::size_t(row)];
}

void ShowChannelReading(app::Shell& shell, int channel, int row, const record::Text8& reading) {
    if (!WindowShown(shell, WindowId::Form6)) return;
    if (auto* readings = shell.existingLinkOf<app::ReadingsWindowLink>(WindowId::Form6))
        readings->ReadingsGrid().setTextMatrix(row, channel + 3, platform::FormatPicture(reading.number(), "####0.00"));
    if (!WindowShown(shell, WindowId::Form7)) return;
    if (auto* graph = shell.existingLinkOf<app::GraphWindowLink>(WindowId::Form7)) graph->RedrawGraph();
}

}  // namespace instrument
