#pragma once

// Pairs the two language versions of one story so that a game typed in one
// language can be replayed in the other. The map holds the identifying texts
// that differ between the versions:
//   - an `id`, `name` or `expects` of the old version, lower-cased, mapped to
//     the new version's text as written;
//   - "~ok:" + the first accepted answer of a typed field, as written in the
//     old version, mapped to the new version's first answer;
//   - "~miss:" + the first word of a wrong-answer rule, likewise.

#include <map>
#include <string>

#include "json/value.hpp"

namespace hv::story {

using TranslationMap = std::map<std::string, std::string>;

// Walks `old_version` and `new_version` together (the trees of the two
// documents, as parse_json_value gives them) and adds to `map`; an entry met
// again later in the walk replaces the earlier one. Shapes that do not match
// are passed over: this never fails.
void build_translation_map(const json::Value& old_version, const json::Value& new_version, TranslationMap& map);

}  // namespace hv::story
