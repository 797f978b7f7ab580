/*
 * Defines the story step and declares its schema table. Steps and questions contain each other:
 * ask.hpp declares Beat without defining it and keeps steps in vectors, which may name an
 * unfinished type, while this header needs the whole AskData because an optional stores its value
 * in place. That is why the include runs from here to ask.hpp and not back.
 */
#pragma once

// One story step: 56 optional parts, any number of which stand together in
// one step (a condition, a line of text and a mark to set, say). Every part is
// none unless given; none is not false, zero, empty text or an empty list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "story/ask.hpp"
#include "story/beat_parts.hpp"
#include "story/schema.hpp"

namespace hv::story {

struct Beat {
  // A given pause of 0.0 is still a given part, so test for presence and not for the value.
  std::optional<double> pause;
  std::optional<double> glitch;
  std::optional<ProgressBeat> progress;
  std::optional<std::string> sys;
  std::optional<std::string> ok;
  std::optional<std::string> err;
  std::optional<std::string> hl;
  std::optional<std::string> big;
  std::optional<std::string> huge;
  std::optional<std::string> ruri;
  std::optional<std::string> sentinel;
  std::optional<std::string> dm;
  std::optional<FeedBeat> feed;
  std::optional<std::string> objective;
  std::optional<std::string> haptic;
  // The condition and the change share the type Marks; only the member name tells a test from a
  // setting.
  std::optional<Marks> if_marks;
  std::optional<Marks> set_marks;
  std::optional<std::string> checkpoint;
  std::optional<std::vector<std::string>> if_knows;
  std::optional<std::vector<std::string>> if_lacks;
  // This closes the loop between steps and questions. The nested steps sit in vectors on the heap,
  // so the size of a Beat stays finite.
  std::optional<AskData> ask;
  std::optional<bool> sentinel_awake;
  std::optional<std::int64_t> hint_bonus;
  std::optional<std::vector<std::string>> reveal;
  std::optional<std::vector<std::string>> learn;
  std::optional<std::int64_t> hunt_shift;
  std::optional<double> blackout;
  std::optional<std::int64_t> attention;
  std::optional<std::string> open_thread;
  std::optional<std::string> close_thread;
  // An optional bool has three states. Testing the optional alone tells only that the part was
  // given, so a given false also passes; the value has to be read separately.
  std::optional<bool> lose;
  std::optional<std::string> grant;
  std::optional<PresenceCue> presence;
  std::optional<SceneEffect> scene;
  std::optional<std::string> prompt;
  std::optional<std::string> file;
  std::optional<std::string> thought;
  std::optional<std::int64_t> read_level;
  std::optional<ReportEvent> event;
  std::optional<std::int64_t> inconsistency;
  std::optional<std::vector<std::string>> learn_words;
  std::optional<std::string> mail;
  std::optional<Counters> if_at_least;
  std::optional<Counters> if_below;
  std::optional<bool> win;
  std::optional<SignalBeat> signal;
  std::optional<Marks> if_proc;
  std::optional<ReadCheck> if_readable;
  std::optional<ReadCheck> if_not_readable;
  std::optional<CloseNet> close_net;
  std::optional<ShiftJobs> shift_jobs;
  std::optional<bool> tally_routes;
  std::optional<std::int64_t> advance;
  std::optional<std::string> return_to;
  std::optional<std::vector<std::string>> if_unset;
  std::optional<AliasCheck> if_alias;
  // Compares the members one by one, down through nested questions and their steps. A part that is
  // none does not equal one that holds zero or empty text.
  bool operator==(const Beat&) const = default;
};

// Files that use the table must see this declaration first, so that they refer to the definition
// in beat.cpp.
template <>
const RecordTable<Beat>& RecordSchema<Beat>::table();

}  // namespace hv::story
