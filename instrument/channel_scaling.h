// ChannelScaling: how a control panel turns a channel's value text into the
// reading it shows and stores, by the channel's calibration coefficient and
// decimals; and when a scan reply is complete.
#pragma once

#include <QString>
#include <optional>

namespace instrument {

constexpr int kPanelChannels = 9;  // CH.0 .. CH.8

// The value text's leading number times the coefficient box's leading number
// (for the TDS-302 also times 1, 0.1 or 0.01 after the decimals), written with
// "######0", "#####0.0" or "#####0.00". Empty when no decimals are chosen
// (decimals outside 0..2), the coefficient typed is beyond a double (see
// platform::FieldNumber) or the product is not a finite number.
std::optional<QString> ScaledValue(const QString& valueText, const QString& coefficientText, int decimals,
                                   int model);

// The same value as the reading of a scan stores it in its 8-character
// field (see FieldText): empty also when its whole part does not fit.
std::optional<QString> ScaledReading(const QString& valueText, const QString& coefficientText, int decimals,
                                     int model);

// A scan reply is complete once it holds the start mark and an "E" anywhere,
// or an "E" or "e" among its last 13 characters.
bool ScanReplyComplete(const QString& reply);

// How many times a scan sends "ST" while no record has come: the TDS-303
// once, the other models three times.
int ScanAttempts(int model);

}  // namespace instrument
