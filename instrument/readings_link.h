// How the instrument windows put a logger's channel into the readings: the
// gauge field a channel stands for, and its cell in the readings window's
// grid (the row showing that reading row, also in a sorted grid) and the
// graph, while those windows are shown.
#pragma once

#include "shell/shell.h"

namespace instrument {

// Whether a window is open and visible.
bool WindowShown(app::Shell& shell, app::WindowId id);

// The reading of logger channel k (1 .. head + reaction) at a reading row:
// channels 1..head are the head gauges, the following ones the reaction gauges.
record::Text8& ChannelReading(record::TestRecord& record, int channel, int head, int row);

// Writes the reading's "####0.00" text into the grid cell of the channel
// while the readings window is shown, and redraws the graph while the graph
// window is shown too.
void ShowChannelReading(app::Shell& shell, int channel, int row, const record::Text8& reading);

}  // namespace instrument
