#pragma once

// Turning text keys into the texts of the running chapter: the protagonist's
// variant where the chapter has one, the singular form of counted texts, and
// the plain look-up.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/game_state.hpp"
#include "engine/output_line.hpp"

namespace hv::engine {

using Args = std::initializer_list<std::string_view>;

// The key's text, or the protagonist's variant ("key.<id>") when the chapter
// names a protagonist and the table holds it; placeholders filled.
std::string emit_text(const TextTable& table, const story::StoryData& story, std::string_view key, Args args = {});
std::string emit_text(const GameState& state, std::string_view key, Args args = {});

// "key.one" when the count is exactly 1 and the table holds it, else the key.
std::string text_count(const TextTable& table, std::string_view key, std::int64_t count, Args args = {});

// Plain look-up with no variant.
std::string lookup_text(const TextTable& table, std::string_view key, Args args = {});

// One text line of an emitted key.
OutputLine emit_line(const GameState& state, std::string_view key, LineStyle style, Args args = {});

}  // namespace hv::engine
