#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Fondel {

/// A moment: seconds since 1970-01-01 00:00:00 UTC.
using TimeT = std::int64_t;

/// A reading of the local calendar and wall clock. Every day of it has 24 hours.
using WallTime = std::chrono::local_seconds;

namespace TimeUtil {

/// Names the system's zone in TZ when that is unset. Without it the C library looks for the zone file again at every
/// conversion, which makes them many times slower. Call it first in main.
void PinZone();

TimeT Now();

/// The time on a clock that nobody sets and that also runs while the machine is suspended.
std::chrono::nanoseconds TimeSinceBoot();

WallTime ToWallTime(TimeT moment);

/// The moment at which the wall clock shows the reading. Of a reading that a clock change repeats, the first;
/// a reading that a clock change skips is moved forward by the length of the gap.
TimeT FromWallTime(WallTime reading);

/// The reading of a text "yyyy-MM-dd HH:mm:ss"; nothing unless the whole text is a real date and time.
std::optional<WallTime> ParseDatetime(std::string_view text);

std::string TimeT2StrDate(TimeT moment);     ///< "yyyy-MM-dd"
std::string TimeT2StrDatetime(TimeT moment); ///< "yyyy-MM-dd HH:mm:ss"
std::string TimeT2StrTime(TimeT moment);     ///< "HH:mm:ss"

// The reverse conversions give 0 for a text that does not parse.

/// The first moment of the day with which the text begins.
TimeT StrDate2TimeT(std::string_view text);
TimeT StrDatetime2TimeT(std::string_view text);
/// That time of day on a fixed day without a clock change, so that results compare and subtract as times of day.
TimeT StrTime2TimeT(std::string_view text);

} // namespace TimeUtil
} // namespace Fondel
