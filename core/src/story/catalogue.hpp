#pragma once

// The built-in story documents: ten stories, each in two languages. The texts
// are built into the program byte for byte and stay valid for the whole run.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hv::story {

// The game language. The value is its one-byte flag; Brazilian Portuguese
// sorts first wherever languages are compared.
enum class Language : std::uint8_t { pt_br = 0, en = 1 };

inline constexpr std::array<Language, 2> languages = {Language::pt_br, Language::en};

// "pt-BR" or "en": the code used in messages, settings and saves.
constexpr std::string_view language_code(Language language) {
  return language == Language::pt_br ? "pt-BR" : "en";
}

constexpr std::uint8_t language_flag(Language language) { return static_cast<std::uint8_t>(language); }

// The story ids of the catalogue: the demo, the five chapters, then the four
// night-shift stories.
inline constexpr std::array<std::string_view, 10> story_ids = {
    "desktop-demo", "chapter1", "chapter2", "chapter3", "chapter4",
    "chapter5",     "plantao1", "plantao2", "plantao3", "plantao4",
};

// The built-in document of a story in a language, or none when the id is not
// exactly one of the catalogue's or that document is not built in.
std::optional<std::string_view> story_document(std::string_view id, Language language);

}  // namespace hv::story
