/*
 * Checks the comparison that holds two language versions of a story against each other, and the
 * path notation it reports in. One test builds a path by hand and tries patterns on it, another
 * edits two copies of a fixture story and expects an exact list of differences, and the last runs
 * the same comparison over the built-in stories. Texts the player reads may differ, while links,
 * addresses, numbers, flags and list lengths must agree; ids must too, apart from some ending
 * choice ids. Expected lists are compared whole, so the order of the differences counts as well as
 * their wording.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "story/catalogue.hpp"
#include "story/loader.hpp"
#include "story/parity.hpp"

namespace {

using hv::story::Language;
using hv::story::StoryData;
using hv::story::TreePath;

// A story that can't be read fails the test yet returns an empty StoryData, since EXPECT_TRUE lets
// execution go on; ASSERT_TRUE would not compile in a function that returns a value.
StoryData fixture(const std::string& name) {
  std::ifstream in(std::string(HV_FIXTURES) + "/lint/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto story = hv::story::read_story(text.str());
  EXPECT_TRUE(story) << name;
  return story ? std::move(*story) : StoryData{};
}

std::vector<std::string> differences(const StoryData& first, const StoryData& second) {
  std::vector<std::string> out;
  for (const auto& d : hv::story::compare_versions(first, second)) out.push_back(d.path + ": " + d.what);
  return out;
}

TEST(StoryParity, PathsAndPatterns) {
  const TreePath path = {{"nodes", 0, false}, {"", 3, true}, {"files", 0, false}, {"", 1, true},
                         {"ifMarks", 0, false}, {"base.final", 0, false}};
  EXPECT_EQ(hv::story::path_text(path), "nodes[3].files[1].ifMarks[\"base.final\"]");
  struct Case {
    const char* pattern;
    bool matches;
  };
  // "base.final" is one step of the path although it holds a dot, so `*` takes it whole and `base`
  // does not match it. A pattern has to cover the path from the root to its last step:
  // `files[].ifMarks.*` starts too late and `nodes[].files[].ifMarks` stops one step short.
  const std::vector<Case> cases = {
      {"nodes[].files[].ifMarks.*", true}, {"**.ifMarks.*", true},     {"**.files[].ifMarks.*", true},
      {"**.ifMarks.base", false},          {"files[].ifMarks.*", false}, {"nodes[].files[].ifMarks", false},
      {"**.[].ifMarks.*", true},           {"nodes.files", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hv::story::PathPattern(c.pattern).matches(path), c.matches) << c.pattern;
}

TEST(StoryParity, ComparesAllButWhatThePlayerReads) {
  struct Case {
    const char* name;
    std::function<void(StoryData& first, StoryData& second)> change;
    std::vector<std::string> differences;
  };
  const std::vector<Case> cases = {
      {"the same document", [](StoryData&, StoryData&) {}, {}},
      {"translated texts",
       [](StoryData&, StoryData& second) {
         second.title = "Laboratório";
         second.intro[1].ruri = "a porta está aberta.";
         second.nodes[0].files[0].name = "notas.txt";
         second.nodes[0].files[0].text = "oi";
         (*second.hints)[0].try_ = "ls · read notas.txt";
         (*second.threads)[0].title = "a carta";
         (*second.main_path)[0] = "read notas.txt";
       },
       {}},
      {"an id, a link, an address",
       [](StoryData&, StoryData& second) {
         (*second.threads)[0].id = "letter";
         // The thread's id is changed before the nodes are, yet its difference is expected last:
         // the order of the report does not follow the order of the edits.
         second.nodes[0].links.push_back("10.0.0.3");
         second.nodes[1].ip = "10.0.0.9";
       },
       {"nodes[0].links: 1 entry in the first version, 2 in the second",
        "nodes[1].ip: \"10.0.0.2\" in the first version, \"10.0.0.9\" in the second",
        "threads[0].id: \"carta\" in the first version, \"letter\" in the second"}},
      {"numbers, flags and presence",
       [](StoryData&, StoryData& second) {
         second.deadline = 710;
         second.nodes[1].monitored = true;
         // Clearing an optional field makes it a difference of presence, reported without the
         // value.
         second.nodes[0].owned.reset();
       },
       {"deadline: 700 in the first version, 710 in the second", "nodes[0].owned: only in the first version",
        "nodes[1].monitored: only in the second version"}},
      {"a mark named like a beat's text",
       [](StoryData& first, StoryData& second) {
         // The name `sentinel` occurs twice in this beat, as a mark and as a spoken text. Both
         // differ, but only the mark may be reported, so the name alone can't decide what is
         // exempt.
         first.intro[1].if_marks = hv::story::Marks{{"sentinel", "junto"}};
         second.intro[1].if_marks = hv::story::Marks{{"sentinel", "virou"}};
         first.intro[1].sentinel = "who?";
         second.intro[1].sentinel = "quem?";
       },
       {"intro[1].ifMarks.sentinel: \"junto\" in the first version, \"virou\" in the second"}},
      {"ending choice ids where they are words of the language",
       [](StoryData& first, StoryData& second) {
         // The story's id decides here: under chapter1 the changed choice id is accepted, under
         // chapter5 the same edit is a difference.
         first.id = second.id = "chapter1";
         second.ending.choices[0].id = "yes";
       },
       {}},
      {"ending choice ids of the last chapter",
       [](StoryData& first, StoryData& second) {
         first.id = second.id = "chapter5";
         second.ending.choices[0].id = "yes";
       },
       {"ending.choices[0].id: \"sim\" in the first version, \"yes\" in the second"}},
      {"lists of beats",
       [](StoryData&, StoryData& second) {
         second.deadline_beats.pop_back();
         (*second.nodes[1].files[0].beats)[0].if_knows->push_back("senha");
       },
       {"deadlineBeats: 2 entries in the first version, 1 in the second",
        "nodes[1].files[0].beats[0].ifKnows: 1 entry in the first version, 2 in the second"}},
  };
  const StoryData clean = fixture("clean.json");
  for (const auto& c : cases) {
    // Fresh copies for each case keep one case's edits out of the next.
    StoryData first = clean;
    StoryData second = clean;
    c.change(first, second);
    EXPECT_EQ(differences(first, second), c.differences) << c.name;
  }
}

// The gate for the content: the two versions of every built-in story that has
// both are one chapter.
TEST(StoryParity, BuiltInVersionsAgree) {
  auto& loader = hv::story::built_in_stories();
  for (std::string_view id : hv::story::story_ids) {
    // A story with one version has nothing to be compared with.
    if (!loader.document(id, Language::pt_br) || !loader.document(id, Language::en)) continue;
    auto portuguese = loader.load(id, Language::pt_br);
    auto english = loader.load(id, Language::en);
    // ASSERT rather than EXPECT, because the next line dereferences both results.
    ASSERT_TRUE(portuguese && english) << id;
    EXPECT_EQ(differences(**portuguese, **english), std::vector<std::string>{}) << id;
  }
}

}  // namespace
