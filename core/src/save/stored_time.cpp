/*
 * Converts between RFC 3339 text and Unix seconds with integer arithmetic alone. Parsing checks
 * the shape and ranges, turns the date into a day number, adds the time of day and takes off the
 * zone offset. Formatting goes the other way: split separates days from the time of day, and
 * civil_from_days turns the day number back into a date. The two calendar helpers are inverses and
 * must keep the same constants; both count years from 1 March, which puts the leap day at the end
 * of the year.
 */
#include "save/stored_time.hpp"

#include <fmt/format.h>

namespace hv::save {
namespace {

constexpr std::int64_t seconds_per_day = 86400;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) {
  // January and February belong to the year before, so 1970-01-01 is worked out as month 10 of
  // 1969, counting March as 0.
  year -= month <= 2;
  // Division rounds toward zero, so negative years are shifted by 399 first to round down; year -1
  // gives era -1 and year_of_era 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto year_of_era = static_cast<unsigned>(year - era * 400);
  // Gives the days before a month counted from March: 0 for March, 31 for April, 61 for May.
  const unsigned day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era of 400 years has 146097 days. For 2000-03-01 the era is 5 and day_of_era is 0, so the
  // result is 730485 - 719468 = 11017.
  return era * 146097 + static_cast<std::int64_t>(day_of_era) - 719468;
}

struct Civil {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

Civil civil_from_days(std::int64_t days) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<unsigned>(days - era * 146097);
  // The corrections take out leap days before dividing. Day 1460 is the 29 February that ends year
  // 3: (1460 - 1) / 365 gives 3, where a plain division would give 4.
  const unsigned year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const unsigned day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const unsigned mp = (5 * day_of_year + 2) / 153;
  const unsigned day = day_of_year - (153 * mp + 2) / 5 + 1;
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2), month, day};
}

// The decimal digits at [at, at + count), or nothing when one is not a digit.
std::optional<unsigned> digits(std::string_view text, std::size_t at, std::size_t count) {
  // There is no bounds check here: the caller must make sure that at + count does not pass the end
  // of the text.
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  return value;
}

struct SplitTime {
  std::int64_t days;
  std::int64_t hour, minute, second;
};

SplitTime split(std::int64_t unix_seconds) {
  std::int64_t days = unix_seconds / seconds_per_day;
  std::int64_t rest = unix_seconds % seconds_per_day;
  // The remainder of a negative time is negative, so a day is borrowed: -1 becomes day -1 with
  // 86399 seconds, which is 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += seconds_per_day;
    --days;
  }
  return {days, rest / 3600, rest % 3600 / 60, rest % 60};
}

}  // namespace

std::optional<std::int64_t> parse_rfc3339(std::string_view text) {
  // The length test comes first because the fixed positions read below rely on it: 20 characters
  // for the "Z" form, 25 for a numeric offset.
  if (text.size() != 20 && text.size() != 25) return std::nullopt;
  for (auto [at, c] : {std::pair{4, '-'}, {7, '-'}, {10, 'T'}, {13, ':'}, {16, ':'}}) {
    if (text[static_cast<std::size_t>(at)] != c) return std::nullopt;
  }
  const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
  const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  std::int64_t offset = 0;
  if (text.size() == 25) {
    const char sign = text[19];
    const auto offset_hours = digits(text, 20, 2), offset_minutes = digits(text, 23, 2);
    if ((sign != '+' && sign != '-') || text[22] != ':' || !offset_hours || !offset_minutes) return std::nullopt;
    // The offset is how far local time runs ahead of UTC, so it is subtracted at the end:
    // 12:00:00+02:00 has offset 7200 and gives 10:00:00 UTC.
    offset = (sign == '+' ? 1 : -1) * (std::int64_t{*offset_hours} * 3600 + std::int64_t{*offset_minutes} * 60);
  } else if (text[19] != 'Z') {
    return std::nullopt;
  }
  // Counting on from the first of the month lets 31 April land on 1 May.
  const std::int64_t days = days_from_civil(*year, *month, 1) + (*day - 1);
  return days * seconds_per_day + std::int64_t{*hour} * 3600 + std::int64_t{*minute} * 60 + *second - offset;
}

std::string format_rfc3339(std::int64_t unix_seconds) {
  const SplitTime t = split(unix_seconds);
  const Civil date = civil_from_days(t.days);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", date.year, date.month, date.day, t.hour, t.minute,
                     t.second);
}

std::string file_name_stamp(std::int64_t unix_seconds) {
  const SplitTime t = split(unix_seconds);
  const Civil date = civil_from_days(t.days);
  return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", date.year, date.month, date.day, t.hour, t.minute,
                     t.second);
}

}  // namespace hv::save
