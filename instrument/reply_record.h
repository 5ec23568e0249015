// The logger's reply record and the memory-read commands: how a reply is
// taken apart into channel value texts (shared by the memory read and the
// scan of the control panels), how a record request is written, and the
// lines the memory read lists.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace instrument {

// The value texts of channels 0 .. channels-1 of a reply: the text from its
// first "'" (from its first character when it has none), channel 0's line at
// position 25, each value the 8 characters before its line's CR (the last 7
// of them for the TDS-302), the next line 4 characters after the CR. A
// channel whose line is missing, or holds fewer characters before its CR
// than the value needs, has an empty value text.
std::vector<QString> ChannelValues(const QString& reply, int model, int channels);

// The reply from its start mark on (the whole text when it has none).
QString FromStartMark(const QString& reply);

// The header's time stamp as "yy/mm/dd h:mm:ss"; empty when the header's
// fields do not make a date and time.
QString HeaderTimeStamp(const QString& reply);

// The request of one record: command, the number in as many digits as the
// format has characters, CR LF. Empty when the number does not fit those
// digits, is negative, or the format is empty or longer than five.
std::optional<QString> RangeRequest(const QString& command, const QString& numberFormat, int number);

// A command with CR LF.
QString CommandLine(const QString& command);

// The range list line of a record: the value texts of channels 1..N each
// followed by a TAB; for other data, preceded by the time stamp, a TAB,
// channel 0 and a TAB.
QString ListLine(const std::vector<QString>& values, bool otherData, const QString& timeStamp);

// The end tests of the memory read, letter case ignored: whether the last
// count characters of text contain the end string.
bool TailContains(const QString& text, int count, const QString& end);
// A channel box's end test: its last 3 characters are the end string or its
// last 12 contain it.
bool BoxEnds(const QString& box, const QString& end);

// A record number box: its leading number as a 16-bit whole number within
// -1 .. 9999; empty for anything else (an empty box included).
std::optional<int> RecordNumberOf(const QString& text);

}  // namespace instrument
