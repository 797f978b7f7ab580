// halvorsund-console: plays a chapter in text. Lines come from --script
// (separated by ";") or from standard input, one per line; every output item
// is printed in order, then a status line after the start and after every
// line. With --saves DIR the game is saved there after every line, as the
// game saves it, and a chapter with a slot there is restored at start.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "console_format.hpp"
#include "console_saves.hpp"
#include "engine/chapter_start.hpp"
#include "engine/game_state.hpp"
#include "save/save_slots.hpp"

namespace {

using namespace hv;

constexpr const char* usage =
    "usage: halvorsund-console --chapter ID --lang pt|en [--document PATH] [--script \"line;line;...\"]"
    " [--saves DIR]";

struct Options {
  std::string chapter;
  story::Language language = story::Language::pt_br;
  std::optional<std::string> document;
  std::optional<std::string> script;
  std::optional<std::string> saves;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options options;
  bool have_chapter = false;
  bool have_language = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string value = argv[++i];
    if (flag == "--chapter" && !have_chapter) {
      options.chapter = value;
      have_chapter = !value.empty();
    } else if (flag == "--lang" && !have_language && (value == "pt" || value == "en")) {
      options.language = value == "pt" ? story::Language::pt_br : story::Language::en;
      have_language = true;
    } else if (flag == "--document" && !options.document) {
      options.document = value;
    } else if (flag == "--script" && !options.script) {
      options.script = value;
    } else if (flag == "--saves" && !options.saves && !value.empty()) {
      options.saves = value;
    } else {
      return std::nullopt;
    }
  }
  if (!have_chapter || !have_language) return std::nullopt;
  return options;
}

// A document file, for drafts: read like a built-in one.
Result<engine::GameState, story::StoryLoadError> game_from_file(const Options& options, story::Marks marks) {
  const std::string label = options.chapter + "." + std::string(story::language_code(options.language));
  std::ifstream in(*options.document, std::ios::binary);
  if (!in) return failure(story::StoryLoadError{story::StoryLoadError::Format{label + ": cannot open " + *options.document}});
  std::ostringstream text;
  text << in.rdbuf();
  auto read = story::read_story_document(label, text.str());
  if (!read) return failure(read.error());
  return engine::make_game_state(std::make_shared<const story::StoryData>(std::move(read.value())), options.chapter,
                                 options.language, std::move(marks));
}

// The chapter's game: from the draft document when one is given, else
// built in. The document stands for the chapter of its own id (or of
// --chapter when it has none); any other chapter, which a slot may hold, is
// built in.
save::GameMaker game_maker(const Options& options, std::string document_chapter) {
  return [&options, document_chapter](const std::string& chapter, story::Language language, story::Marks marks) {
    if (options.document && chapter == document_chapter && language == options.language) {
      return game_from_file(options, std::move(marks));
    }
    return save::built_in_game(chapter, language, std::move(marks));
  };
}

std::string load_message(const story::StoryLoadError& error) {
  if (std::holds_alternative<story::StoryLoadError::NoSuchChapter>(error.error)) {
    return "no such chapter: " + error.message();
  }
  return error.message();
}

void print(const engine::Lines& lines, const engine::GameState& state) {
  for (const auto& line : lines) std::cout << console::format_line(line) << '\n';
  std::cout << console::status_line(state) << '\n';
}

std::vector<std::string> script_lines(const std::string& script) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const auto cut = script.find(';', from);
    out.push_back(script.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
    if (cut == std::string::npos) return out;
    from = cut + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const auto options = parse_options(argc, argv);
  if (!options) {
    std::cerr << usage << '\n';
    return 2;
  }
  auto game = game_maker(*options, options->chapter)(options->chapter, options->language, {});
  if (!game) {
    std::cerr << "halvorsund-console: " << load_message(game.error()) << '\n';
    return 1;
  }
  std::optional<console::ConsoleSaves> saves;
  std::optional<console::ConsoleSaves::Restored> restored;
  if (options->saves) {
    // Slot names come from the game's chapter ids only.
    if (!save::is_catalogue_chapter(game->chapter)) {
      std::cerr << "halvorsund-console: --saves needs a chapter of the game; " << game->chapter << " is none\n";
      return 2;
    }
    saves.emplace(*options->saves, options->language);
    restored = saves->restore(game->chapter, game_maker(*options, game->chapter));
  }
  if (restored) {
    if (!restored->replay) {
      // The slot stays as it is: starting afresh would overwrite it.
      std::cerr << "halvorsund-console: cannot restore the saved game: " << load_message(restored->replay.error())
                << '\n';
      return 1;
    }
    game = std::move(restored->replay->game);
  }
  engine::GameState& state = game.value();
  if (restored) {
    for (const auto& line : restored->replay->transcript) std::cout << console::format_line(line) << '\n';
    std::cout << "@ restored " << restored->lines << " lines\n";
    std::cout << console::status_line(state) << '\n';
  } else {
    print(engine::start_chapter(state), state);
  }
  const auto play = [&](const std::string& line) {
    print(engine::submit_line(state, line), state);
    if (saves) saves->after_line(state);
  };
  if (options->script) {
    for (const auto& line : script_lines(*options->script)) play(line);
  } else {
    for (std::string line; std::getline(std::cin, line);) play(line);
  }
  std::cout.flush();
  return 0;
}
