// The live monitors' exchange with the logger: the query of each step of the
// command cycle, the value a reply carries, which monitor a reply belongs to,
// and the peak hold.
#pragma once

#include <QString>
#include <optional>

namespace instrument {

// The cycle: -1 the first query of a run, 4 its reply, then 0 (1st monitor),
// 1 (2nd monitor, or the channel selection of a TC-31K), 2, 3.
// The query of a step without CR LF; empty in step 4. channel is the 2nd
// monitor's validated channel.
QString MonitorQuery(int state, int model, bool smallPanel, int channel);
// The step after a complete reply.
int NextMonitorState(int state);

// The value text of a reply: the 8 characters from its first "+", else from
// its first "-", else the whole text.
QString MonitorValueText(const QString& received);

enum class MonitorTarget { None, First, Second };
// Which display a complete reply goes to, by the step it advanced to.
MonitorTarget CompleteReplyTarget(int advancedState, int model);

// The held text after a new shown value: MAX keeps the greater, MIN the
// smaller, compared as numbers; an equal value keeps the held text.
QString HeldPeak(const QString& held, const QString& shown, bool max);

// The 2nd monitor's channel box: its channel when it holds one digit 0..4.
std::optional<int> SecondChannelOf(const QString& box);

}  // namespace instrument
