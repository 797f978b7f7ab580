/*
 * Builds the starting state of a chapter from its story document. new_game_state loads the
 * document and, only if that succeeds, hands it to make_game_state, which fills the state step by
 * step. The order counts: the story pointer is set before anything reads it, and the clock before
 * the starting mail and the jobs that are compared with it. Later changes go into the state, since
 * the document is held through a pointer to const.
 */
#include "engine/game_state.hpp"

#include <algorithm>

#include "engine/numbers.hpp"

namespace hv::engine {
namespace {

// In a chapter with networks each host starts discovered and owned, whatever its node says.
// Otherwise the node's flags decide: an owned host counts as discovered even without `known`,
// while `unlisted` keeps it undiscovered even when owned. If two nodes share an ip, the later
// one's entry stays.
void index_hosts(GameState& state) {
  const auto& story = *state.story;
  const bool night = story.networks.has_value();
  for (std::size_t i = 0; i < story.nodes.size(); ++i) {
    const auto& node = story.nodes[i];
    HostRef ref{i, true, true};
    if (!night) {
      ref.owned = node.owned.value_or(false);
      ref.discovered = (ref.owned || node.known.value_or(false)) && !node.unlisted.value_or(false);
    }
    state.hosts.insert_or_assign(node.ip, ref);
    if (node.closed.value_or(false)) state.closed_hosts.insert(node.ip);
  }
}

}  // namespace

MailRecord mail_instance(const story::MailData& mail, std::int64_t clock) {
  MailRecord record{mail.from, mail.subject, {}, mail.id, mail.time.value_or(clock)};
  // The two forms exclude each other: when parts are given, the mail's own level and text are
  // ignored.
  if (mail.parts) {
    for (const auto& part : *mail.parts) record.parts.push_back({part.level, part.text});
  } else {
    record.parts.push_back({mail.level, mail.text.value_or("")});
  }
  return record;
}

GameState make_game_state(std::shared_ptr<const story::StoryData> story, std::string chapter_id, Language language,
                          Marks marks) {
  GameState state;
  state.story = std::move(story);
  const auto& s = *state.story;
  state.text = builtin_text_table(story::language_code(language));
  state.language = language;
  // The document's own id wins over the one the caller asked for.
  state.chapter = s.id ? *s.id : std::move(chapter_id);
  state.current_host = s.start;
  // This copy has to come before the move on the next line. The rest of the function reads
  // start_marks, because `marks` is then moved from.
  state.start_marks = marks;
  state.marks = std::move(marks);
  state.clock = s.clock_start;
  state.reading_level = s.reading ? s.reading->start : 0;
  if (s.vocabulary) state.words.insert(s.vocabulary->start.begin(), s.vocabulary->start.end());
  index_hosts(state);
  if (s.mail) {
    for (const auto& mail : *s.mail) {
      if (mail.start.value_or(false)) state.mailbox.push_back(mail_instance(mail, state.clock));
    }
  }
  for (const auto& node : s.nodes) {
    if (!node.jobs) continue;
    for (const auto& job : *node.jobs) {
      // Cron jobs due by the first minute are recorded as run, and a job without a kind counts as
      // cron. With a clock starting at 600, a job at 600 is recorded and one at 601 is not.
      if (job.kind.value_or("cron") == "cron" && job.at <= state.clock) state.jobs_run.insert(node.ip + "#" + job.id);
    }
  }
  if (auto echoes = state.start_marks.find("ecos"); echoes != state.start_marks.end()) {
    std::string_view rest = echoes->second;
    // Splits the mark at its commas and skips empty pieces, so "a,,b" teaches echo.a and echo.b.
    // Spaces are not trimmed.
    while (!rest.empty()) {
      const auto comma = rest.find(',');
      const auto piece = rest.substr(0, comma);
      if (!piece.empty()) state.learned.insert("echo." + std::string(piece));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
  }
  state.hidden_skill = state.start_marks.count("skill.hidden") > 0;
  if (s.modules && std::find(s.modules->begin(), s.modules->end(), "desktop") != s.modules->end()) {
    DesktopState desk;
    if (s.desktop) {
      for (const auto& app : s.desktop->apps) {
        if (app.open.value_or(false)) desk.open.push_back(app.id);
      }
      desk.owner_present = s.desktop->present.value_or(true);
    }
    // The vision level is carried over only inside this block, so a chapter without the desktop
    // module does not take it up here.
    if (auto vision = state.start_marks.find("skill.vision"); vision != state.start_marks.end()) {
      desk.vision = int_or_zero(vision->second);
    }
    state.desktop = std::move(desk);
  }
  if (s.prologue) state.phase = Phase::prologue;
  return state;
}

Result<GameState, story::StoryLoadError> new_game_state(std::string_view chapter_id, Language language, Marks marks) {
  auto loaded = story::load_story(chapter_id, language);
  if (!loaded) return failure(loaded.error());
  return make_game_state(std::move(loaded.value()), std::string(chapter_id), language, std::move(marks));
}

std::int64_t effective_deadline(const GameState& state) {
  return saturating_add(state.story->deadline, state.deadline_extension);
}

}  // namespace hv::engine
