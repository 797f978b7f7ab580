#pragma once

// Times stored in saves are RFC 3339 texts; code that compares or ages them
// turns them into Unix seconds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hv::save {

// Accepts exactly "YYYY-MM-DDTHH:MM:SSZ" and "YYYY-MM-DDTHH:MM:SS+HH:MM" (or
// "-HH:MM"). A day past the end of its month runs on into the next month and
// a second of 60 into the next minute, as older builds read them.
std::optional<std::int64_t> parse_rfc3339(std::string_view text);

// "YYYY-MM-DDTHH:MM:SSZ" in UTC; the year has at least four characters.
std::string format_rfc3339(std::int64_t unix_seconds);

// The same moment as a compact stamp for file names: "YYYYMMDDTHHMMSSZ".
std::string file_name_stamp(std::int64_t unix_seconds);

}  // namespace hv::save
