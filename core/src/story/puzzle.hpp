#pragma once

// A small game found on the hosts: a word to guess, or a grid of lit and
// unlit cells (kind "grid").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/beat.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct PuzzleData {
  std::string id;
  std::string kind;
  std::string title;
  std::optional<std::string> at;
  std::optional<std::vector<std::string>> requires_;
  std::optional<Marks> if_marks;
  std::optional<std::vector<Beat>> intro;
  std::optional<std::vector<Beat>> on_solve;
  std::optional<std::vector<Beat>> on_fail;
  std::optional<std::vector<Beat>> on_share;
  std::optional<std::string> answer;
  std::optional<std::int64_t> tries;
  std::optional<std::vector<std::string>> start;
  std::optional<std::vector<std::string>> goal;
  std::optional<std::vector<std::string>> solution;
  std::optional<std::string> on_word;
  std::optional<std::int64_t> noise;
  bool operator==(const PuzzleData&) const = default;
};

template <>
const RecordTable<PuzzleData>& RecordSchema<PuzzleData>::table();

}  // namespace hv::story
