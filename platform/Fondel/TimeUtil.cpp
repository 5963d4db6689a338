#include "Fondel/TimeUtil.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

namespace Fondel::TimeUtil {

namespace {

using namespace std::chrono;

constexpr std::size_t DateLength = 10;
constexpr std::size_t TimeLength = 8;
constexpr local_days DayOfTimesOfDay{1970y / January / 4};

TimeT LookUpUtcOffset(TimeT moment)
{
    const std::time_t time = moment;
    std::tm fields{};
    return localtime_r(&time, &fields) ? fields.tm_gmtoff : 0;
}

/// The lookup takes a process-wide lock and is most of a conversion, so each thread remembers the hours it has seen:
/// enough of them for the months of a report, whose lines go through them once for each person.
TimeT UtcOffsetAt(TimeT moment)
{
    struct KnownHour
    {
        TimeT start = -1; // no hour starts here
        TimeT offset = 0;
    };
    constexpr std::size_t KnownHourCount = 4096;
    thread_local std::array<KnownHour, KnownHourCount> knownHours;

    const hours hour = floor<hours>(seconds(moment));
    const TimeT start = seconds(hour).count();
    KnownHour& known = knownHours[static_cast<std::size_t>(hour.count()) % knownHours.size()];
    if (known.start != start) {
        const TimeT offset = LookUpUtcOffset(start);
        if (offset != LookUpUtcOffset(seconds(hour + 1h).count() - 1))
            return LookUpUtcOffset(moment);
        known = {start, offset};
    }
    return known.offset;
}

/// Whether the text has a digit wherever the pattern has a 0, and the pattern's character elsewhere.
bool Matches(std::string_view text, std::string_view pattern)
{
    const auto fits = [](char character, char wanted) {
        return wanted == '0' ? character >= '0' && character <= '9' : character == wanted;
    };
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(), fits);
}

int TwoDigitsAt(std::string_view text, std::size_t position)
{
    return (text[position] - '0') * 10 + text[position + 1] - '0';
}

/// Writes the last two decimal digits of the value, and returns the place after them.
char* PutTwoDigits(char* out, std::int64_t value)
{
    *out++ = static_cast<char>('0' + std::abs(value) / 10 % 10);
    *out++ = static_cast<char>('0' + std::abs(value) % 10);
    return out;
}

std::optional<local_days> ParseDate(std::string_view text)
{
    if (!Matches(text, "0000-00-00"))
        return std::nullopt;
    const year_month_day date =
        year(TwoDigitsAt(text, 0) * 100 + TwoDigitsAt(text, 2)) / TwoDigitsAt(text, 5) / TwoDigitsAt(text, 8);
    return date.ok() ? std::optional(local_days(date)) : std::nullopt;
}

std::optional<seconds> ParseTime(std::string_view text)
{
    if (!Matches(text, "00:00:00"))
        return std::nullopt;
    const hours hour(TwoDigitsAt(text, 0));
    const minutes minute(TwoDigitsAt(text, 3));
    const seconds second(TwoDigitsAt(text, 6));
    return hour < 24h && minute < 60min && second < 60s ? std::optional(hour + minute + second) : std::nullopt;
}

/// The texts are made in place: a character at a time, they would cost more than the conversion.
char* PutDate(char* out, WallTime reading)
{
    const year_month_day date(floor<days>(reading));
    out = PutTwoDigits(out, static_cast<int>(date.year()) / 100);
    out = PutTwoDigits(out, static_cast<int>(date.year()));
    *out++ = '-';
    out = PutTwoDigits(out, static_cast<unsigned>(date.month()));
    *out++ = '-';
    return PutTwoDigits(out, static_cast<unsigned>(date.day()));
}

char* PutTime(char* out, WallTime reading)
{
    const hh_mm_ss time(reading - floor<days>(reading));
    out = PutTwoDigits(out, time.hours().count());
    *out++ = ':';
    out = PutTwoDigits(out, time.minutes().count());
    *out++ = ':';
    return PutTwoDigits(out, time.seconds().count());
}

/// Whether the clock keeps one offset from the first moment to the last, looked at hour by hour.
bool IsOffsetSteady(TimeT first, TimeT last)
{
    const TimeT offset = UtcOffsetAt(first);
    for (TimeT moment = first; moment < last; moment += seconds(1h).count()) {
        if (UtcOffsetAt(moment) != offset)
            return false;
    }
    return UtcOffsetAt(last) == offset;
}

/// The first moment of the day of the text, when that day and the days beside it keep one offset, so that every
/// reading of the day is that moment and its time of day. Rows read together hold a few days again and again, so the
/// days are kept, each in a place of its own that its day of the month chooses.
std::optional<TimeT> StartOfSteadyDay(std::string_view dateText)
{
    struct KnownDay
    {
        std::array<char, DateLength> text{}; // no date
        TimeT start = 0;
        bool isSteady = false;
    };
    thread_local std::array<KnownDay, 64> knownDays;

    if (dateText.size() != DateLength)
        return std::nullopt;
    const auto digit = [&](std::size_t position) { return static_cast<unsigned char>(dateText[position]); };
    KnownDay& known = knownDays[(digit(6) * 31 + digit(8) * 10 + digit(9)) % knownDays.size()];
    if (!std::ranges::equal(dateText, known.text)) {
        const auto date = ParseDate(dateText);
        if (!date)
            return std::nullopt;
        constexpr TimeT oneDay = seconds(days(1)).count();
        const TimeT start = FromWallTime(*date);
        std::ranges::copy(dateText, known.text.begin());
        known.start = start;
        known.isSteady = IsOffsetSteady(start - 2 * oneDay, start + 3 * oneDay);
    }
    return known.isSteady ? std::optional(known.start) : std::nullopt;
}

} // namespace

void PinZone()
{
    setenv("TZ", ":/etc/localtime", false);
    tzset();
}

TimeT Now()
{
    return std::time(nullptr);
}

std::chrono::nanoseconds TimeSinceBoot()
{
    timespec since{};
    clock_gettime(CLOCK_BOOTTIME, &since);
    return std::chrono::seconds(since.tv_sec) + std::chrono::nanoseconds(since.tv_nsec);
}

WallTime ToWallTime(TimeT moment)
{
    return WallTime(seconds(moment + UtcOffsetAt(moment)));
}

// Not mktime: around a clock change its answer depends on the call before.
TimeT FromWallTime(WallTime reading)
{
    constexpr TimeT oneDay = seconds(days(1)).count();
    const TimeT wall = reading.time_since_epoch().count();
    const TimeT offsetBefore = UtcOffsetAt(wall - oneDay);
    if (UtcOffsetAt(wall - offsetBefore) == offsetBefore)
        return wall - offsetBefore;

    const TimeT offsetAfter = UtcOffsetAt(wall + oneDay);
    return UtcOffsetAt(wall - offsetAfter) == offsetAfter ? wall - offsetAfter : wall - offsetBefore;
}

std::optional<WallTime> ParseDatetime(std::string_view text)
{
    if (text.size() != DateLength + 1 + TimeLength || text[DateLength] != ' ')
        return std::nullopt;
    const auto date = ParseDate(text.substr(0, DateLength));
    const auto time = ParseTime(text.substr(DateLength + 1));
    return date && time ? std::optional(*date + *time) : std::nullopt;
}

std::string TimeT2StrDate(TimeT moment)
{
    std::array<char, DateLength> text;
    PutDate(text.data(), ToWallTime(moment));
    return {text.data(), text.size()};
}

std::string TimeT2StrDatetime(TimeT moment)
{
    const WallTime reading = ToWallTime(moment);
    std::array<char, DateLength + 1 + TimeLength> text;
    char* const afterDate = PutDate(text.data(), reading);
    *afterDate = ' ';
    PutTime(afterDate + 1, reading);
    return {text.data(), text.size()};
}

std::string TimeT2StrTime(TimeT moment)
{
    std::array<char, TimeLength> text;
    PutTime(text.data(), ToWallTime(moment));
    return {text.data(), text.size()};
}

TimeT StrDate2TimeT(std::string_view text)
{
    if (const auto start = StartOfSteadyDay(text.substr(0, DateLength)))
        return *start;
    const auto date = ParseDate(text.substr(0, DateLength));
    return date ? FromWallTime(*date) : 0;
}

TimeT StrDatetime2TimeT(std::string_view text)
{
    if (text.size() == DateLength + 1 + TimeLength && text[DateLength] == ' ') {
        const auto start = StartOfSteadyDay(text.substr(0, DateLength));
        const auto time = ParseTime(text.substr(DateLength + 1));
        if (start && time)
            return *start + time->count();
    }
    const auto reading = ParseDatetime(text);
    return reading ? FromWallTime(*reading) : 0;
}

TimeT StrTime2TimeT(std::string_view text)
{
    const auto time = ParseTime(text);
    return time ? FromWallTime(DayOfTimesOfDay + *time) : 0;
}

} // namespace Fondel::TimeUtil
