// The crash marker file ERRENDF.cef: one line with the run flag and the date
// and time, "1,#2026-12-21 17:30:05#" CR LF; a midnight value carries the date
// alone.
#pragma once

#include <cstdint>
#include <string>

#include <QDateTime>
#include <QString>

#include "record/test_record.h"

namespace record {

inline const QString kCrashMarkerFile = QStringLiteral("ERRENDF.cef");
inline const QString kAutoSaveFile = QStringLiteral("AutoSave.cef");
inline const QString kNewTestFile = QStringLiteral("ClsFil.cmf");

// The line as written, CR LF included.
std::string EncodeCrashMarker(std::int16_t runMarker, const QDateTime& date);

// Writes the marker file; false on failure (the old file then stays).
bool WriteCrashMarker(const QString& path, std::int16_t runMarker, const QDateTime& date);

// Reads the marker file into marker. What cannot be read keeps its value:
// a missing or garbled file changes nothing; a flag without a date sets the
// flag alone. Returns true when the flag was read.
bool ReadCrashMarker(const QString& path, CrashMarker& marker);

// The date and time as the messages show it: "2026/12/21 9:05:03", a
// midnight value as the date alone, an empty text for an unset value.
QString GeneralDateText(const QDateTime& date);

}  // namespace record
