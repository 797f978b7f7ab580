#pragma once

// The story document of one chapter in one language: everything the chapter
// is made of. It is read once, never changed, and shared read-only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/reader.hpp"
#include "result.hpp"
#include "story/archive_records.hpp"
#include "story/beat.hpp"
#include "story/clock_records.hpp"
#include "story/desktop.hpp"
#include "story/ending.hpp"
#include "story/hint.hpp"
#include "story/mail.hpp"
#include "story/night_records.hpp"
#include "story/node.hpp"
#include "story/person.hpp"
#include "story/prologue.hpp"
#include "story/puzzle.hpp"
#include "story/schema.hpp"
#include "story/sentinel.hpp"
#include "story/vocabulary.hpp"

namespace hv::story {

struct StoryData {
  std::optional<std::string> id;
  std::optional<std::int64_t> number;
  std::optional<std::vector<std::string>> modules;
  std::optional<Epigraph> epigraph;
  std::optional<std::string> next;
  std::optional<PrologueData> prologue;
  std::string title;
  std::string start;
  std::int64_t clock_start = 0;
  std::int64_t deadline = 0;
  std::optional<std::string> deadline_name;
  std::optional<std::string> deadline_past;
  std::optional<std::string> slack_note;
  std::vector<Beat> intro;
  std::vector<std::string> stage_messages;
  std::string stage_down;
  std::vector<PersonData> people;
  std::vector<NodeData> nodes;
  SentinelData sentinel;
  std::vector<Beat> deadline_beats;
  EndingData ending;
  std::optional<std::vector<HintData>> hints;
  std::optional<DesktopData> desktop;
  std::optional<std::vector<std::string>> main_path;
  std::optional<std::int64_t> stage_floor;
  std::optional<std::int64_t> memory_limit;
  std::optional<std::vector<EchoData>> echoes;
  std::optional<std::vector<ShowData>> shows;
  std::optional<std::vector<TimedBeat>> timeline;
  std::optional<SweepData> sweep;
  // Command word to the minutes it costs in this chapter.
  std::optional<Counters> costs;
  std::optional<HuntData> hunt;
  std::optional<SendData> send;
  std::optional<bool> deadline_ends;
  std::optional<std::int64_t> stop_at;
  std::optional<std::vector<FadeStep>> fade;
  std::optional<std::vector<ThreadData>> threads;
  std::optional<std::vector<PuzzleData>> puzzles;
  std::optional<DeadlineMask> deadline_mask;
  std::optional<std::vector<Beat>> pause;
  std::optional<std::string> help_note;
  std::optional<ProtagonistData> protagonist;
  std::optional<std::vector<NetworkData>> networks;
  std::optional<ReadingData> reading;
  std::optional<std::vector<ManPage>> manual;
  std::optional<std::vector<NeedleData>> needles;
  // Group name to the user names of its members.
  std::optional<std::map<std::string, std::vector<std::string>>> groups;
  std::optional<std::vector<ReportData>> reports;
  std::optional<TimeServerData> time_server;
  std::optional<VocabData> vocabulary;
  std::optional<std::vector<MailData>> mail;
  std::optional<std::vector<ContactData>> contacts;
  std::optional<RouterData> router;
  std::optional<WatcherData> watcher;
  std::optional<std::vector<PrintRule>> prints;
  bool operator==(const StoryData&) const = default;
};

template <>
const RecordTable<StoryData>& RecordSchema<StoryData>::table();

// Reads one whole story document: its one value, in the object or the array
// form, followed by nothing but white space. The error carries the reader's
// message and position ("missing field `title` at line 3 column 1").
Result<StoryData, json::ParseError> read_story(std::string_view text);

}  // namespace hv::story
