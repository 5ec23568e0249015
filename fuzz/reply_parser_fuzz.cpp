// Fuzz target of the logger reply parser: any received text is taken apart
// without a crash, every value is empty or exactly as wide as the model's
// value, and the time stamp is empty or a whole stamp.
#include <cstdint>
#include <cstdlib>

#include <QString>

#include "instrument/reply_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int model = data[0] % 3;
    const int channels = (data[0] / 3) % 10;
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const auto values = instrument::ChannelValues(reply, model, channels);
    if (values.size() != static_cast<std::size_t>(channels)) std::abort();
    const qsizetype width = model == 2 ? 7 : 8;
    for (const QString& value : values)
        if (!value.isEmpty() && (value.size() != width || value.contains(QLatin1Char('\r')))) std::abort();
    const QString stamp = instrument::HeaderTimeStamp(reply);
    if (!stamp.isEmpty() && stamp.size() != 16 && stamp.size() != 17) std::abort();
    (void)instrument::ListLine(values, data[0] & 1, stamp);
    return 0;
}
