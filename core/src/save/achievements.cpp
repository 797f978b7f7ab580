/*
 * Works out which achievement ids are earned and stamps the new ones into the campaign. An
 * Evaluation first gathers won chapters, endings and pointers to the mark maps from the campaign
 * and the optional game, then granted() runs the rule tables and the special cases over them. The
 * result is a set of ids computed afresh on each call; add_achievements compares it with what the
 * campaign holds, so the earliest time of an id stays.
 */
#include "save/achievements.hpp"

#include <algorithm>
#include <charconv>

namespace hv::save {

using enum AchievementKind;

// The order matters: add_achievements walks this list to report new ids, and an id missing here is
// not stored even when a rule grants it.
const std::array<Achievement, 41> achievement_list = {{
    {"c1", progress},          {"c2", progress},           {"c3", progress},          {"c4", progress},
    {"fins", progress},        {"pl.1", progress},         {"pl.2", progress},        {"pl.3", progress},
    {"pl.4", progress},        {"fim.fugir", hinted},      {"fim.sentinel", hinted},  {"fim.expor", hinted},
    {"fim.apagar", hinted},    {"persona.venn", hinted},   {"furtiva", hinted},       {"sentinel.junto", hinted},
    {"marina.aliada", hinted}, {"virou", hinted},          {"ecos.tres", hinted},     {"lucas.aliado", hinted},
    {"imprensa", hinted},      {"pl.apagar", hinted},      {"pl.soltar", hinted},     {"pl.devolver", hinted},
    {"pl.mare", hinted},       {"pl.jussara", hinted},     {"ls-a", secret},          {"impressora", secret},
    {"sem.dicas", secret},     {"bilhete", secret},        {"sonho", secret},         {"carta.salva", secret},
    {"v6.lembrada", secret},   {"mingau", secret},         {"palavra", secret},       {"gato", secret},
    {"aurora", secret},        {"aprendi", secret},        {"pl.capsula", secret},    {"pl.calma", secret},
    {"pl.vermelho", secret},
}};

namespace {

// Grants the id when some mark map holds exactly this value under this mark.
struct MarkRule {
  std::string_view mark;
  std::string_view value;
  std::string_view id;
};

// A mark may appear with different values: "sentinel" grants one id for "junto" and another for
// "virou", and both can hold at once when two chapters recorded different values.
constexpr MarkRule mark_rules[] = {
    {"persona", "venn", "persona.venn"}, {"furtiva", "sim", "furtiva"},
    {"sentinel", "junto", "sentinel.junto"}, {"marina", "aliada", "marina.aliada"},
    {"sentinel", "virou", "virou"},      {"lucas", "aliado", "lucas.aliado"},
    {"destino", "imprensa", "imprensa"}, {"carta", "salva", "carta.salva"},
    {"v6", "lembrada", "v6.lembrada"},   {"mingau", "alimentado", "mingau"},
    {"palavra", "sonho", "palavra"},     {"gato", "fase7", "gato"},
    {"nome", "devolvido", "aurora"},     {"aprendi", "sim", "aprendi"},
    {"mare", "nome", "pl.mare"},         {"jussara", "sabe", "pl.jussara"},
    {"capsula", "entregue", "pl.capsula"}, {"ps4", "fluiu", "pl.calma"},
    {"vermelho", "dentro", "pl.vermelho"},
};

struct ChapterRule {
  std::string_view chapter;
  std::string_view id;
};

constexpr ChapterRule chapter_rules[] = {
    {"chapter1", "c1"}, {"chapter2", "c2"}, {"chapter3", "c3"}, {"chapter4", "c4"},
    {"plantao1", "pl.1"}, {"plantao2", "pl.2"}, {"plantao3", "pl.3"}, {"plantao4", "pl.4"},
};

constexpr std::string_view main_endings[] = {"fugir", "sentinel", "expor", "apagar"};
constexpr std::string_view night_endings[] = {"devolver", "apagar", "soltar"};
constexpr std::int64_t sonho_wait_below = 1005;
constexpr std::string_view printer_host = "10.0.0.44";

// At least three non-empty parts between commas; parts are not trimmed.
bool lists_three_echoes(std::string_view value) {
  // With "a,,b" the loop sees "a", an empty part and "b", counts 2 and gives false; "a,b,c" gives
  // true. Without a further comma the part runs to the end of the text, and start then moves past
  // the size, which ends the loop. Repeated parts count each time.
  int parts = 0;
  for (std::size_t start = 0; start <= value.size();) {
    const std::size_t comma = std::min(value.find(',', start), value.size());
    if (comma > start) ++parts;
    start = comma + 1;
  }
  return parts >= 3;
}

// The whole text as a signed 64-bit decimal, an optional "+" or "-" first.
std::optional<std::int64_t> whole_integer(std::string_view text) {
  // from_chars takes a leading "-" but no "+", so the plus is cut off by hand: "+7" gives 7, while
  // "+-7" and "++7" are refused.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Overflow shows in ec; trailing text as in "12x" shows in end, which then stops short.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> mark_of(const TextMap& marks, std::string_view name) {
  auto it = marks.find(std::string(name));
  return it == marks.end() ? std::nullopt : std::optional(it->second);
}

// Holds references and pointers into the campaign and the game, so both must outlive it and stay
// unchanged while it works. granted() moves its result out, so one object serves one call.
class Evaluation {
 public:
  Evaluation(const Campaign& campaign, const GameFacts* game) : campaign_(campaign), game_(game) {
    for (const auto& [id, result] : campaign.completed) {
      won_.insert(id);
      mark_maps_.push_back(&result.marks);
    }
    endings_ = campaign.endings;
    if (game) {
      // The marks of an unfinished game count too, so mark rules can grant during play, while its
      // chapter and ending wait for the win.
      mark_maps_.push_back(&game->marks);
      if (game->phase == GamePhase::won) {
        won_.insert(game->chapter());
        // A night-shift final is left out here; grant_night_ending gives it the other prefix,
        // since "apagar" is an ending of both kinds.
        if (auto final = mark_of(game->marks, "final"); final && !game->night_shift) endings_.insert(*final);
      }
    }
  }

  std::set<std::string> granted() {
    for (const auto& rule : chapter_rules) grant_if(won_.contains(std::string(rule.chapter)), rule.id);
    // The ending is not checked against a list here; an id that achievement_list lacks drops out
    // in add_achievements.
    for (const auto& ending : endings_) grant("fim." + ending);
    grant_if(std::all_of(std::begin(main_endings), std::end(main_endings),
                         [&](std::string_view e) { return endings_.contains(std::string(e)); }),
             "fins");
    for (const auto& rule : mark_rules) grant_if(some_mark(rule.mark, [&](auto& v) { return v == rule.value; }), rule.id);
    grant_if(some_mark("ecos", lists_three_echoes), "ecos.tres");
    grant_night_ending();
    grant_if(some_mark("c5.wait",
                       [](const std::string& v) {
                         auto n = whole_integer(v);
                         // 1004 passes and 1005 does not; a value that is no whole number fails as
                         // well.
                         return n && *n < sonho_wait_below;
                       }),
             "sonho");
    if (game_) grant_game_rules();
    return std::move(granted_);
  }

 private:
  void grant(std::string id) { granted_.insert(std::move(id)); }
  void grant_if(bool holds, std::string_view id) {
    if (holds) grant(std::string(id));
  }

  template <class Test>
  bool some_mark(std::string_view name, Test test) const {
    // Each map is tested by itself, so a matching value in one chapter is not hidden by a
    // different value in another.
    return std::any_of(mark_maps_.begin(), mark_maps_.end(), [&](const TextMap* marks) {
      auto value = mark_of(*marks, name);
      return value && test(*value);
    });
  }

  // Grants at most one night ending per call: the final of a won night-shift game replaces the one
  // recorded for plantao4, and if the game has no final mark the recorded one stays.
  void grant_night_ending() {
    std::optional<std::string> final;
    if (auto it = campaign_.completed.find("plantao4"); it != campaign_.completed.end()) {
      final = mark_of(it->second.marks, "final");
    }
    if (game_ && game_->phase == GamePhase::won && game_->night_shift) {
      if (auto own = mark_of(game_->marks, "final")) final = own;
    }
    if (final && std::find(std::begin(night_endings), std::end(night_endings), *final) != std::end(night_endings)) {
      grant("pl." + *final);
    }
  }

  bool read_file(const StoryFile& file) const {
    return game_->files_read.contains(file.host_address + "/" + file.name);
  }

  void grant_game_rules() {
    const auto& files = game_->story_files;
    grant_if(std::any_of(files.begin(), files.end(), [&](const StoryFile& f) { return f.hidden && read_file(f); }),
             "ls-a");
    grant_if(game_->chapter() == "chapter1" && std::any_of(files.begin(), files.end(),
                                                           [&](const StoryFile& f) {
                                                             return !f.hidden && f.host_address == printer_host &&
                                                                    read_file(f);
                                                           }),
             "impressora");
    grant_if(game_->known_names.contains("lore:v7"), "bilhete");
    // The hint count is judged at the win, because a game still running could use a hint later.
    grant_if(game_->phase == GamePhase::won && game_->hints_used < 1 && !game_->night_shift, "sem.dicas");
  }

  const Campaign& campaign_;
  const GameFacts* game_;
  std::set<std::string> won_;
  std::set<std::string> endings_;
  std::vector<const TextMap*> mark_maps_;
  std::set<std::string> granted_;
};

}  // namespace

std::set<std::string> evaluate_achievements(const Campaign& campaign, const GameFacts* game) {
  return Evaluation(campaign, game).granted();
}

std::vector<std::string> add_achievements(Campaign& campaign, const std::set<std::string>& earned,
                                          std::string_view time) {
  std::vector<std::string> added;
  for (const auto& achievement : achievement_list) {
    std::string id(achievement.id);
    if (!earned.contains(id) || campaign.achievements.contains(id)) continue;
    campaign.achievements.emplace(id, std::string(time));
    added.push_back(std::move(id));
  }
  return added;
}

}  // namespace hv::save
