/*
 * Walks two parsed documents in step, arrays by index and objects by shared key, and collects text
 * pairs in the caller's map. At each object the typed answers and the wrong-answer rules are
 * recorded first, then the members are compared or walked into. All levels of the recursion write
 * to the same map by plain assignment, so the last pair met for a key stays.
 */
#include "story/translation_map.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace hv::story {

namespace {

using json::Value;

// The keys whose differing texts are recorded instead of walked into.
constexpr std::array<std::string_view, 3> identifying_keys = {"id", "name", "expects"};

std::string lower_case(const std::string& text) {
  // The root locale keeps the result independent of the machine's language: "I" becomes "i" even
  // on a Turkish system.
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  unicode.toLower(icu::Locale::getRoot());
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

const Value* member(const Value::Object& object, const std::string& key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &it->second;
}

const Value::Array* array_member(const Value::Object& object, const std::string& key) {
  const Value* value = member(object, key);
  return value ? value->as_array() : nullptr;
}

// The first element of a non-empty array made of texts only.
const std::string* first_of_texts(const Value::Array* array) {
  if (!array || array->empty()) return nullptr;
  // The test is on the pointer, so an empty text still counts as a text, while one number among
  // the answers rejects the whole array.
  const bool all_texts = std::all_of(array->begin(), array->end(), [](const Value& v) { return v.as_string(); });
  return all_texts ? array->front().as_string() : nullptr;
}

bool all_objects(const Value::Array& array) {
  return std::all_of(array.begin(), array.end(), [](const Value& v) { return v.as_object(); });
}

// The first word of a wrong-answer rule: the first of its `words`.
const std::string* first_word(const Value& miss) {
  // The object pointer is used unchecked; map_misses calls this only after all_objects has
  // accepted both arrays.
  return first_of_texts(array_member(*miss.as_object(), "words"));
}

void map_typed_answers(const Value::Object& a, const Value::Object& b, TranslationMap& map) {
  const std::string* old_answer = first_of_texts(array_member(a, "answers"));
  const std::string* new_answer = first_of_texts(array_member(b, "answers"));
  // Case is kept in the key, and the pair is stored even when both answers are equal, unlike the
  // identifying texts.
  if (old_answer && new_answer) map["~ok:" + *old_answer] = *new_answer;
}

void map_misses(const Value::Object& a, const Value::Object& b, TranslationMap& map) {
  const Value::Array* old_misses = array_member(a, "misses");
  const Value::Array* new_misses = array_member(b, "misses");
  if (!old_misses || !new_misses || !all_objects(*old_misses) || !all_objects(*new_misses)) return;
  // Rules pair by position: with three old and two new ones, the third old rule gets no entry.
  const std::size_t pairs = std::min(old_misses->size(), new_misses->size());
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::string* old_word = first_word((*old_misses)[i]);
    const std::string* new_word = first_word((*new_misses)[i]);
    if (old_word && new_word) map["~miss:" + *old_word] = *new_word;
  }
}

bool is_identifying(const std::string& key) {
  return std::find(identifying_keys.begin(), identifying_keys.end(), key) != identifying_keys.end();
}

}  // namespace

void build_translation_map(const Value& old_version, const Value& new_version, TranslationMap& map) {
  if (const auto* a = old_version.as_array()) {
    const auto* b = new_version.as_array();
    if (!b) return;
    const std::size_t pairs = std::min(a->size(), b->size());
    for (std::size_t i = 0; i < pairs; ++i) build_translation_map((*a)[i], (*b)[i], map);
    return;
  }
  const auto* a = old_version.as_object();
  const auto* b = new_version.as_object();
  if (!a || !b) return;
  map_typed_answers(*a, *b, map);
  map_misses(*a, *b, map);
  for (const auto& [key, old_value] : *a) {
    const Value* new_value = member(*b, key);
    if (!new_value) continue;
    const std::string* old_text = old_value.as_string();
    const std::string* new_text = new_value->as_string();
    // An `id` "Gate" against "Puerta" stores "gate" -> "Puerta". Equal texts fall through to the
    // recursion, which returns at once because a text is neither array nor object.
    if (is_identifying(key) && old_text && new_text && *old_text != *new_text) {
      map[lower_case(*old_text)] = *new_text;
      continue;
    }
    build_translation_map(old_value, *new_value, map);
  }
}

}  // namespace hv::story
