/*
 * Checks the conversion between RFC 3339 text and seconds since 1970 in both directions. Reading
 * is tested against a table of accepted and refused texts, writing against fixed strings, and a
 * long walk over the years then checks that the two undo each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "save/stored_time.hpp"

namespace {

using hv::save::format_rfc3339;
using hv::save::parse_rfc3339;

TEST(StoredTime, ReadsTheTwoShapesAndRefusesEverythingElse) {
  const std::int64_t june_2 = *parse_rfc3339("2024-06-02T00:00:00Z");
  const std::int64_t lunch = *parse_rfc3339("2024-06-01T12:00:00Z");
  // The day is checked against 31 whatever the month, so 30 February 2024 rolls over to 1 March,
  // and second 60 rolls into the next minute. Offsets are subtracted to reach UTC: +05:30 takes
  // off 5 * 3600 + 30 * 60 = 19800 seconds. Their digits have no upper limit, as +99:99 shows.
  const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
      {"1970-01-01T00:00:00Z", 0},
      {"2024-02-29T12:00:00+02:00", 1709200800},
      {"2024-02-29T10:00:00Z", 1709200800},
      {"2024-02-30T00:00:00Z", *parse_rfc3339("2024-03-01T00:00:00Z")},
      {"2024-06-01T23:59:60Z", june_2},
      {"2024-06-01T12:00:00+05:30", lunch - 19800},
      {"2024-06-01T12:00:00-01:00", lunch + 3600},
      {"2024-06-01T12:00:00+99:99", lunch - 99 * 3600 - 99 * 60},
      {"1969-12-31T23:59:59Z", -1},
      {"2024-13-01T00:00:00Z", std::nullopt},
      {"2024-00-01T00:00:00Z", std::nullopt},
      {"2024-01-32T00:00:00Z", std::nullopt},
      {"2024-01-01T24:00:00Z", std::nullopt},
      {"2024-01-01T00:60:00Z", std::nullopt},
      {"2024-01-01T00:00:61Z", std::nullopt},
      {"2024-01-01T00:00:00.5Z", std::nullopt},
      {"2024-01-01T00:00:00z", std::nullopt},
      {"2024-01-01t00:00:00Z", std::nullopt},
      {"2024-01-01 00:00:00Z", std::nullopt},
      {"2024-01-01T00:00:00+0530", std::nullopt},
      {"2024-01-01T00:00:0Z", std::nullopt},
      {"2024-01-01T00:00:00*05:30", std::nullopt},
      {"2024-0a-01T00:00:00Z", std::nullopt},
      {"2024-01-01T00:00:00\xc3\xa9", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(parse_rfc3339(text), seconds) << text;
}

TEST(StoredTime, WritesUtcWithAFourCharacterYear) {
  EXPECT_EQ(format_rfc3339(0), "1970-01-01T00:00:00Z");
  EXPECT_EQ(format_rfc3339(86399), "1970-01-01T23:59:59Z");
  EXPECT_EQ(format_rfc3339(1700000000), "2023-11-14T22:13:20Z");
  EXPECT_EQ(format_rfc3339(-1), "1969-12-31T23:59:59Z");
  EXPECT_EQ(hv::save::file_name_stamp(1700000000), "20231114T221320Z");
}

TEST(StoredTime, EveryYearFromZeroToNineThousandNineHundredNinetyNineReadsBack) {
  const std::int64_t year0 = *parse_rfc3339("0000-01-01T00:00:00Z");
  const std::int64_t year9999 = *parse_rfc3339("9999-12-31T23:59:59Z");
  // A step of 97 days plus 1:01:01 shifts the date and the time of day together, so the samples
  // don't all fall at midnight.
  for (std::int64_t t = year0; t <= year9999; t += 86400 * 97 + 3661) {
    ASSERT_EQ(parse_rfc3339(format_rfc3339(t)), t) << format_rfc3339(t);
  }
  // Outside the four-digit years the text changes shape: a fifth digit appears, or the minus sign
  // takes one of the four places.
  EXPECT_EQ(format_rfc3339(year9999 + 1), "10000-01-01T00:00:00Z");
  EXPECT_EQ(format_rfc3339(year0 - 1), "-001-12-31T23:59:59Z");
}

}  // namespace
