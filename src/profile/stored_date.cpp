/*
 * Turns an instant into the decimal text of a tagged tick count, and back. Both directions count
 * from kYearOne. Reading masks the tag off, rejects what lies too late, and shifts a date without
 * a stated zone from local time to UTC.
 */
#include "profile/stored_date.h"

#include <ctime>

using namespace engine;

namespace {

constexpr Instant kYearOne = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
constexpr Instant kYearTenThousand = std::chrono::sys_days{std::chrono::year{10000} / 1 / 1};
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63U;
constexpr std::uint64_t kTickBits = (std::uint64_t{1} << 62U) - 1;

/// The instant at which the clocks here show what `reading` shows in UTC.
Instant asLocalTime(Instant reading)
{
    const auto whole = std::chrono::floor<std::chrono::seconds>(reading);
    const std::time_t asUtc = whole.time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&asUtc, &fields);
    // Leaves it to mktime() to find out whether summer time applied on that date.
    fields.tm_isdst = -1;
    // Where clocks are two hours ahead of UTC, a reading of 12:00 makes mktime() give 10:00 UTC,
    // so the shift is -2 hours.
    return reading + std::chrono::seconds{std::mktime(&fields) - asUtc};
}

}  // namespace

std::string packDate(Instant date)
{
    const auto ticks = static_cast<std::uint64_t>((date - kYearOne).count());
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalBit));
}

std::optional<Instant> unpackDate(std::string_view text)
{
    const std::optional<std::int64_t> packed = parseInteger<std::int64_t>(text);
    if (!packed) {
        return std::nullopt;
    }
    const auto bits = static_cast<std::uint64_t>(*packed);
    const Instant date = kYearOne + Ticks{static_cast<std::int64_t>(bits & kTickBits)};
    // The 62 bits can hold more than 14000 years of ticks, so masking alone does not bound the
    // date.
    if (date >= kYearTenThousand) {
        return std::nullopt;
    }
    const bool statesNoZone = bits <= kTickBits;
    return statesNoZone ? asLocalTime(date) : date;
}
