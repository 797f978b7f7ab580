/*
 * Finds a story's text by checking the id against the catalogue, then scanning the embedded files
 * for the name built from id and language code.
 */
#include "story/catalogue.hpp"

#include <algorithm>

#include "embedded_file.hpp"

namespace hv::story {

// Generated at build time from data/stories/<id>.<code>.json.
std::span<const hv::EmbeddedFile> embedded_story_documents();

namespace {

// Whether an embedded file name is "<id>.<code>.json".
bool names_document(std::string_view file_name, std::string_view id, std::string_view code) {
  constexpr std::string_view extension = ".json";
  // For chapter1 in English the length must be 8 + 1 + 2 + 5 = 16. Checking it first keeps the
  // index and the substr positions below in range.
  if (file_name.size() != id.size() + 1 + code.size() + extension.size()) return false;
  return file_name.substr(0, id.size()) == id && file_name[id.size()] == '.' &&
         file_name.substr(id.size() + 1, code.size()) == code &&
         file_name.substr(id.size() + 1 + code.size()) == extension;
}

}  // namespace

std::optional<std::string_view> story_document(std::string_view id, Language language) {
  if (std::find(story_ids.begin(), story_ids.end(), id) == story_ids.end()) return std::nullopt;
  for (const auto& file : embedded_story_documents()) {
    // This returns a view of the embedded bytes, not a copy.
    if (names_document(file.name, id, language_code(language))) return file.bytes;
  }
  // A known id without a matching file ends like an unknown id.
  return std::nullopt;
}

}  // namespace hv::story
