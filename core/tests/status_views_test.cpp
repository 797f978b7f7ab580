// The application's views of a game: suggestions, prompt, map and skills.

#include <gtest/gtest.h>

#include "engine/chapter_start.hpp"
#include "engine/skills_view.hpp"
#include "engine/state_views.hpp"
#include "engine/status_views.hpp"
#include "engine/story_queries.hpp"
#include "engine_fixture.hpp"

namespace {

using namespace hv;
using namespace hv::engine;
using hv::testing::fixture_game;
using hv::testing::styled;
using Texts = std::vector<std::string>;

// Five files on the first host, one of them hidden, and three hosts that differ in ownership,
// monitoring and defence, so that each suggestion rule below has something to include and
// something to leave out.
constexpr std::string_view network = R"({"nodes": [
  {"ip": "10.0.0.1", "name": "sandbox", "x": 0, "y": 0, "links": ["10.0.0.2"], "owned": true,
   "files": [{"name": "a", "text": ""}, {"name": "b", "text": ""}, {"name": ".h", "text": "", "hidden": true},
             {"name": "c", "text": ""}, {"name": "d", "text": ""}]},
  {"ip": "10.0.0.2", "name": "open", "x": 1, "y": 0, "links": [], "known": true, "monitored": true, "files": []},
  {"ip": "10.0.0.3", "name": "locked", "x": 2, "y": 1, "links": [], "known": true, "files": [],
   "defense": {"label": "key", "requires": "key"}}]})";

TEST(StatusViews, SuggestionsFollowThePlay) {
  auto state = fixture_game(network);
  EXPECT_EQ(suggest_commands(state),
            (Texts{"ls", "read a", "read b", "read c", "scan", "link 10.0.0.2", "link 10.0.0.3"}));
  submit_line(state, "ls");
  // Once `ls` has been run it gives up its place at the front.
  EXPECT_EQ(suggest_commands(state).front(), "read a");

  state.current_host = "10.0.0.2";
  EXPECT_EQ(suggest_commands(state), (Texts{"inspect", "spread", "link 10.0.0.1", "link 10.0.0.3", "back"}));
  state.current_host = "10.0.0.3";
  EXPECT_EQ(suggest_commands(state), (Texts{"inspect", "link 10.0.0.1", "link 10.0.0.2", "back"}));

  // Three minutes before the deadline neither reads nor scan fit; links do.
  state.current_host = "10.0.0.1";
  state.clock = 1017;
  EXPECT_EQ(suggest_commands(state), (Texts{"link 10.0.0.2", "link 10.0.0.3"}));

  // The pending question outranks the ordinary play, so only its two answers remain.
  state.restart_asked = true;
  EXPECT_EQ(suggest_commands(state), (Texts{"y", "n"}));
  state.restart_asked = false;
  state.phase = Phase::lost;
  EXPECT_EQ(suggest_commands(state), Texts{"restart"});
  // `retry` needs a checkpoint and is offered only after a loss; the won phase below ignores the
  // same checkpoint.
  state.checkpoint = Checkpoint{"here", 1};
  EXPECT_EQ(suggest_commands(state), (Texts{"retry", "restart"}));
  state.phase = Phase::won;
  EXPECT_EQ(suggest_commands(state), Texts{"restart"});
}

TEST(StatusViews, NeverMoreThanNineSuggestions) {
  auto state = fixture_game(R"({"nodes": [{"ip": "10.0.0.1", "name": "s", "x": 0, "y": 0, "links": [], "owned": true,
    "files": []}, {"ip": "10.0.0.2", "name": "t", "x": 0, "y": 0, "links": [], "known": true, "files": []}],
    "send": {"at": "10.0.0.1", "targets": [{"id": "a", "label": "A", "beats": []}, {"id": "b", "label": "B",
    "beats": []}, {"id": "c", "label": "C", "beats": []}, {"id": "d", "label": "D", "beats": []}], "nothing": []},
    "timeline": [{"at": 1000, "beats": [{"ask": {"id": "q", "expiresIn": 30, "choices": [{"id": "x", "beats": []},
    {"id": "y", "beats": []}, {"id": "z", "beats": []}]}}]}]})");
  submit_line(state, "clear");
  EXPECT_EQ(suggest_commands(state), (Texts{"reply x", "reply y", "reply z", "send a", "send b", "send c", "send d",
                                            "ls", "scan"}));
}

TEST(StatusViews, PromptAndMap) {
  auto state = fixture_game(network);
  // The prompt ends in `$` for an ordinary user and in `#` when the protagonist has `root`.
  EXPECT_EQ(prompt_text(state), "ruri@sandbox:~$");
  auto night = fixture_game(R"({"protagonist": {"id": "sentinel", "user": "sentinel", "root": true}})");
  EXPECT_EQ(prompt_text(night), "sentinel@sandbox:~#");
  state.prompt = "you:";
  // A prompt set in the state replaces the whole text, user and host included.
  EXPECT_EQ(prompt_text(state), "you:");

  state.closed_hosts.insert("10.0.0.2");
  const auto nodes = map_nodes(state);
  ASSERT_EQ(nodes.size(), 3u);
  EXPECT_EQ(nodes[0].links, Texts{"10.0.0.2"});
  EXPECT_TRUE(nodes[0].owned);
  EXPECT_TRUE(nodes[1].monitored && nodes[1].closed && nodes[1].spreadable && nodes[1].discovered);
  EXPECT_FALSE(nodes[2].spreadable);
  EXPECT_EQ(nodes[2].y, 1.0);
}

// Three people share two styles, since rafa writes in marina's. The mimicry maximum counts
// distinct styles, hence 0/2 below and not 0/3.
constexpr std::string_view two_styles = R"({"people": [
  {"id": "marina", "name": "Marina Costa", "handle": "marina", "style": "style:marina"},
  {"id": "lucas", "name": "Lucas", "handle": "lucas", "style": "style:lucas"},
  {"id": "rafa", "name": "Rafa", "handle": "rafa", "style": "style:marina"}]})";

TEST(StatusViews, SkillsTable) {
  auto state = fixture_game(two_styles);
  EXPECT_EQ(styled(skills_command(state)), (Texts{"1:Ruri's abilities", "0:  hidden   □  0/1", "1:    see what is hidden",
                                                  "0:  mimicry  □□  0/2", "1:    imitate writing", "1:  ???      □□□  ",
                                                  "1:  ???      □  ", "1:  ???      □□□□□□  "}));
  // The two levels come from different places: the first row from a flag, the second from the
  // number of styles learned.
  state.hidden_skill = true;
  state.learned.insert("style:lucas");
  const auto rows = skill_rows(state);
  EXPECT_EQ(rows[0].level, 1);
  EXPECT_EQ(rows[1].level, 1);

  auto inherited = fixture_game(two_styles, story::Language::en, {{"skill.hearing", "2"}, {"skill.mimic", "x"}});
  const auto lines = styled(skills_command(inherited));
  // An inherited level may exceed the maximum. Hearing has one square while unknown, yet level 2
  // draws two filled ones and reads 2/1. Its description adds a line, so the table grows from 8 to
  // 9.
  EXPECT_EQ(lines[6], "0:  hearing  ■■  2/1");
  EXPECT_EQ(skill_level(inherited.start_marks, "mimic"), 0);
  // Marks are text, and only whole numbers count. A sign is accepted, so "+2" is 2 and "-1" stays
  // negative, while "x" and "2.5" fall back to 0.
  EXPECT_EQ(skill_level({{"skill.vision", "+2"}}, "vision"), 2);
  EXPECT_EQ(skill_level({{"skill.vision", "2.5"}}, "vision"), 0);
  EXPECT_EQ(skill_level({{"skill.vision", "-1"}}, "vision"), -1);
  // skills costs nothing and is answered in any host.
  EXPECT_EQ(submit_line(inherited, "skills").size(), 9u);
  EXPECT_EQ(inherited.clock, 1000);
}


TEST(StatusViews, TheWatchedDesktopsOwnerAndItsWindows) {
  auto state = fixture_game(R"({"modules": ["desktop"],
    "people": [{"id": "marina", "name": "Marina Costa", "handle": "marina"}],
    "desktop": {"host": "10.0.0.1", "owner": "marina", "levels": [], "caught": [],
      "apps": [{"id": "mail", "name": "Mail", "process": "mail", "title": "Mail", "elements": []},
               {"id": "chat", "name": "Chat", "process": "chat", "title": "Chat", "elements": []}]}})");
  // The title is the first word of the owner's name; a story without a desktop gives "?".
  EXPECT_EQ(owner_window_title(*state.story), "Marina");
  EXPECT_EQ(owner_window_title(*hv::testing::fixture_story()), "?");
  state.desktop->open = {"mail", "chat"};
  // The last entry is the window in front. Raising `chat`, already last, changes nothing; raising
  // `mail` moves it to the end without a duplicate; an id that wasn't open is appended, even one
  // the story has no app for.
  raise_window(state, "chat");
  EXPECT_EQ(state.desktop->open, (Texts{"mail", "chat"}));
  raise_window(state, "mail");
  raise_window(state, "notes");
  EXPECT_EQ(state.desktop->open, (Texts{"chat", "mail", "notes"}));
  state.desktop->open.pop_back();
  state.desktop->vision = 2;
  // With `notes` removed, `mail` is in front again, and `look` names it by the app's name, not its
  // id.
  EXPECT_EQ(suggest_commands(state), (Texts{"ls", "scan", "windows", "watch", "look Mail"}));
}

}  // namespace
