#pragma once

// What happens around taking a host in the chapters without networks: the
// defence test, the copy names SENTINEL lets through, owning a host, the
// neighbours it reveals, SENTINEL waking and the ending that the final host
// opens.

#include <optional>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

// The first exception whose prefix starts the copy name (both lower-cased)
// and whose requirement the player knows.
const story::SentinelException* sentinel_exception(const GameState& state, std::optional<std::string_view> copy_name);

// A copy name may hold letters, digits, '-', '_' and '.'; the empty name is
// not bad.
bool is_bad_proc_name(std::string_view name);

void set_host_owned(GameState& state, std::string_view key);

// Once `scan` is known: the host's links not discovered yet, now discovered,
// in one line.
Lines neighbors_line(GameState& state, std::string_view key);

Lines wake_sentinel(GameState& state);

}  // namespace hv::engine
