/*
 * Runs the story linter over fixture documents, each built around one family of faults, and
 * compares the complete list of findings. The linter judges a story together with a `LintContext`,
 * which supplies what the document itself can't show: marks and knowledge from outside, the
 * campaign's endings and the keys of the text table. Separate tests check how that context is
 * derived from a chapter's id and the documents before it. The last test applies the same linter
 * to the built-in stories and expects no findings.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "story/catalogue.hpp"
#include "story/lint.hpp"
#include "story/loader.hpp"

namespace {

using hv::story::Language;
using hv::story::LintContext;
using hv::story::StoryData;

// Uses EXPECT and returns an empty story on failure, because the fatal ASSERT macros work only in
// functions returning void. The caller therefore runs on, and a fixture that can't be read shows
// up first as the parse error with its file name.
StoryData fixture(const std::string& name) {
  std::ifstream in(std::string(HV_FIXTURES) + "/lint/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto story = hv::story::read_story(text.str());
  EXPECT_TRUE(story) << name << ": " << (story ? "" : story.error().text());
  return story ? std::move(*story) : StoryData{};
}

// Joins each finding into one string and keeps the linter's order. The tests compare whole
// vectors, so an additional, missing or reordered finding fails as surely as a wrong message.
std::vector<std::string> lines(const StoryData& story, const LintContext& context) {
  std::vector<std::string> out;
  for (const auto& finding : hv::story::lint_story(story, context)) out.push_back(finding.path + ": " + finding.message);
  return out;
}

// The text keys every fixture's cues need, so that only text-keys.json lacks some.
LintContext with_keys() {
  LintContext context;
  // `presence.appears` and `end.path.marina` count as present. A fixture that uses another key
  // gets a finding for it, as fade.feed does in two of them.
  context.text_keys = std::set<std::string>{"presence.appears", "end.path.marina"};
  return context;
}

TEST(StoryLint, ACleanDocumentHasNoFindings) {
  EXPECT_EQ(lines(fixture("clean.json"), with_keys()), std::vector<std::string>{});
}

TEST(StoryLint, EachRuleFindsItsFaults) {
  // Only ending.json gets this context. `base.final` is declared as set from outside, so the mark
  // itself is accepted, and a finding arises only because its tested value, "sentinel", isn't
  // among the two campaign endings.
  LintContext ending = with_keys();
  ending.marks.names = {"base.final"};
  ending.campaign_endings = {"fugir", "apagar"};
  // A fixture file, the context to lint it in and the findings expected, in order.
  struct Case {
    const char* fixture;
    LintContext context;
    std::vector<std::string> findings;
  };
  // Paths count from zero, and a key containing a dot or `#` is written in brackets with quotes,
  // as in `ifMarks["pr.x"]`, so that it can't be taken for two steps of the path. One place may
  // yield two findings: in text-keys.json `trusts[0]` names no person and also lacks its key
  // `end.path.ruri`, while `trusts[1]` lacks only the person, because `end.path.marina` is in the
  // table.
  const std::vector<Case> cases = {
      {"marks.json",
       with_keys(),
       {
           "intro[0].ifMarks.porta: mark \"porta\" is never set",
           "intro[2].ifMarks.luz: mark \"luz\" is never set to \"apagada\"",
           "intro[4].ifAtLeast.passos: mark \"passos\" is never set",
           "intro[5].ifUnset[0]: mark \"sombra\" is never set",
           "intro[7].ifMarks[\"pr.x\"]: mark \"pr.x\" is never set to \"c\"",
           "intro[8].ifMarks.final: mark \"final\" is never set",
           "nodes[0].files[0].erasedBy: mark \"apagado\" is never set",
       }},
      {"knowledge.json",
       with_keys(),
       {
           "hints[0].when.lacks[0]: knowledge \"nunca\" is never given",
           "intro[1].ifKnows[1]: knowledge \"sonhado\" is never given",
           "intro[2].ifLacks[0]: knowledge \"esquecido\" is never given",
           "intro[3].ifKnows[1]: knowledge \"echo.v9\" is never given",
           "nodes[1].defense.requires: knowledge \"chave\" is never given",
           "people[0].style: knowledge \"estilo:lucas\" is never given",
       }},
      {"hosts.json",
       with_keys(),
       {
           "hints[0].when.at: \"files\" is a host's name; its address is needed here",
           "intro[0].reveal[1]: no host has the address \"10.0.0.9\"",
           "intro[1].returnTo: no host is called or addressed \"away\"",
           "nodes[0].links[1]: no host has the address \"10.0.0.3\"",
           "start: \"home\" is a host's name; its address is needed here",
       }},
      {"files.json",
       with_keys(),
       {
           "intro[1].ask.typed.from: no host has a file \"notes.txt\"",
           "nodes[0].challenge.steps[1].from: no host has a file \"manual.txt\"",
           "shows[1].file: no host has a file \"carta.txt\"",
       }},
      {"ids.json",
       with_keys(),
       {
           "desktop.owner: no person has the id \"lucas\"",
           "desktop.schedule[1].focus: no app has the id \"chat\"",
           "ending.after.venn: no person has the id \"venn\"",
           "intro[0].grant: no person has the id \"venn\"",
           "intro[1].mail: no mail has the id \"m2\"",
           "intro[2].openThread: no thread has the id \"fio\"",
           "intro[3].learnWords[1]: no concept has the id \"casa\"",
           "mail[0].from: no contact has the id \"jussara\"",
           "nodes[0].files[0].fragment: no echo has the id \"v7\"",
           "nodes[0].nets[1]: no network has the id \"predial\"",
           "people[0].trusts[1]: no person has the id \"lucas\"",
           "vocabulary.start[1]: no concept has the id \"rede\"",
       }},
      {"processes.json",
       with_keys(),
       {
           "intro[0].ifProc.vigia: process key \"vigia\" is not host#process: the test never holds",
           "intro[1].ifProc[\"nada#p\"]: no host is called or addressed \"nada\": the test never holds",
           "intro[2].ifProc[\"home#ghost\"]: host \"home\" runs no process \"ghost\": only \"gone\" can hold",
           "intro[5].signal: host \"home\" runs no process \"ghost\"",
           "intro[6].ifReadable: host \"home\" has no file \"x.txt\": the test never holds",
       }},
      {"night.json",
       with_keys(),
       {
           "watcher.proc: host \"vigia-01\" runs no process \"sentinel-hbr\"",
           "router.routes[0].over: host \"posto\" is not on the network \"predial\"",
           "router.routes[0].alts[1].over: host \"vigia-01\" is not on the network \"predial\"",
           "nodes[0].tube[1].to: host \"posto\" has no station \"cozinha\"",
           "nodes[0].files[0].copyOf: \"lab:fila.bin\" names no host's file (host:file)",
           "nodes[0].files[1].copyOf: host \"posto\" has no file \"nada.bin\"",
           "nodes[0].files[2].copyOf: \"semdoispontos\" names no host's file (host:file)",
       }},
      {"contradictions.json",
       with_keys(),
       {
           "hints[0].when: \"a\" is both in `has` and in `lacks`: the condition never holds",
           "intro[1]: \"a\" is both in `ifKnows` and in `ifLacks`: the condition never holds",
           "intro[2]: mark \"m\" is both in `ifMarks` and in `ifUnset`: the condition never holds",
           "intro[3]: mark \"m\" can never be at least 3 and below 2: the condition never holds",
       }},
      {"ending.json",
       ending,
       {
           "ending.choices[1].when: an empty `when`: the choice can never be taken",
           "intro[0].ifMarks.final: no ending choice has the id \"sentinel\"",
           "intro[2].ifMarks[\"base.final\"]: the campaign has no ending \"sentinel\"",
       }},
      {"commands.json",
       with_keys(),
       {
           "hints[0].try: \"read nada.txt\": no host has a file \"nada.txt\"",
           "hints[0].try: \"link 10.9.9.9\": no host is called or addressed \"10.9.9.9\"",
           "mainPath[1]: \"cat nada.txt\": no host has a file \"nada.txt\"",
           "mainPath[6]: \"impersonate lucas\": no person who can be spoken as has the id \"lucas\"",
           "mainPath[7]: \"ask marina hi\": no person who can grant access has the id \"marina\"",
       }},
      {"never-reached.json",
       with_keys(),
       {
           "hints[2]: never given: hints[1] always holds before it",
           "sentinel.thresholds[2]: never fires: an earlier entry has the same `at` 35",
           "fade[2]: never fires: an earlier step fades \"feed\"",
           "timeline[1]: never fires: play stops at 950",
           "intro[1].ask.choices[2]: never chosen: \"Sim\" is the id of an earlier option",
           "fade[0].part: text key \"fade.feed\" is missing from the text table",
           "fade[1].part: text key \"fade.map\" is missing from the text table",
           "fade[2].part: text key \"fade.feed\" is missing from the text table",
       }},
      {"text-keys.json",
       with_keys(),
       {
           "people[0].trusts[0]: no person has the id \"ruri\"",
           "people[0].trusts[1]: no person has the id \"marina\"",
           "fade[0].part: text key \"fade.feed\" is missing from the text table",
           "intro[0].presence: text key \"presence.twin\" is missing from the text table",
           "intro[1].scene: text key \"scene.zoomOut\" is missing from the text table",
           "people[0].trusts[0]: text key \"end.path.ruri\" is missing from the text table",
       }},
  };
  // The check after the loop lints text-keys.json again with an empty context. Four of its six
  // findings concern text keys, so two remain.
  for (const auto& c : cases) {
    EXPECT_EQ(lines(fixture(c.fixture), c.context), c.findings) << c.fixture;
  }
  // Without a text table the keys are not checked.
  EXPECT_EQ(lines(fixture("text-keys.json"), LintContext{}).size(), 2u);
}

TEST(StoryLint, WhatReachesAChapterFromOutside) {
  // Whether a mark counts as set from outside when the named story begins.
  struct Case {
    const char* story;
    const char* mark;
    bool carried;
  };
  // No earlier documents are passed, so the answers follow from the story's id alone. What is
  // carried differs by chapter: `legado` reaches chapter1 but not chapter4, and `sentinel` reaches
  // chapter2 but not chapter1. The campaign's ending arrives in plantao1 as `base.final`, never as
  // plain `final`, and plantao2 no longer receives it.
  const std::vector<Case> cases = {
      {"chapter1", "legado", true},         {"chapter1", "legado.sentinel", true}, {"chapter1", "sentinel", false},
      {"chapter1", "skill.hidden", false},  {"chapter2", "sentinel", true},        {"chapter2", "skill.hidden", true},
      {"chapter3", "marina", true},         {"chapter3", "final", false},          {"chapter5", "sacrificio", true},
      {"chapter4", "legado", false},        {"plantao1", "base.final", true},      {"plantao1", "final", false},
      {"plantao2", "relatorio.r1", true},   {"plantao2", "base.final", false},     {"desktop-demo", "sentinel", false},
      {"desktop-demo", "skill.vision", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(hv::story::carried_context(c.story, {}).marks.holds(c.mark), c.carried) << c.story << " " << c.mark;
  }
  EXPECT_TRUE(hv::story::carried_context("chapter4", {}).knowledge.holds("echo.v3"));
  EXPECT_FALSE(hv::story::carried_context("chapter3", {}).knowledge.holds("echo.v3"));

  // What an earlier chapter's document sets, and what the engine writes for
  // its mechanisms, reach the later one.
  const StoryData earlier = fixture("clean.json");
  // The chain holds pointers to the stories, so `earlier` has to outlive the call.
  const StoryData* chain[] = {&earlier};
  const LintContext later = hv::story::carried_context("chapter2", chain);
  // `porta` comes from the earlier document and `persona` from the engine. `sacrificio`, which
  // does reach chapter5, shows that the context hasn't simply begun to accept every name.
  EXPECT_TRUE(later.marks.holds("porta"));
  EXPECT_TRUE(later.marks.holds("persona"));
  EXPECT_FALSE(later.marks.holds("sacrificio"));

  // The archive's document names the echoes that can be carried out of it.
  StoryData archive = fixture("knowledge.json");
  // The id is what marks a document as the archive's, so the fixture takes on chapter3 before it
  // enters the chain.
  archive.id = "chapter3";
  const StoryData* with_archive[] = {&archive};
  const LintContext after_archive = hv::story::carried_context("chapter4", with_archive);
  // With no documents given, chapter4 accepted `echo.v3` above. Once the archive's document is in
  // the chain, its own echoes decide, and `echo.v3` is refused.
  EXPECT_TRUE(after_archive.knowledge.holds("echo.v1"));
  EXPECT_FALSE(after_archive.knowledge.holds("echo.v3"));

  // The engine's own marks follow the document's mechanisms: a chapter with
  // the night shift's networks has no outcome marks of the main campaign.
  EXPECT_EQ(lines(fixture("night.json"), with_keys()).size(), 7u);
  StoryData night = fixture("night.json");
  night.intro.push_back({});
  // Two marks are tested at once, but only `destino` adds a finding, taking the count from 7 to 8.
  // `purges` passes, so it counts as set in a chapter of this kind.
  night.intro.back().if_marks = hv::story::Marks{{"destino", "nenhum"}, {"purges", "1"}};
  const auto found = lines(night, with_keys());
  // Fatal, because the next line indexes the vector.
  ASSERT_EQ(found.size(), 8u);
  EXPECT_EQ(found[0], "intro[0].ifMarks.destino: mark \"destino\" is never set");
}

TEST(StoryLint, ReadsTheKeysOfATextTable) {
  EXPECT_EQ(hv::story::text_table_keys("{\"a.b\": \"x\", \"c\": \"y\"}"), (std::set<std::string>{"a.b", "c"}));
  // One value that isn't a string voids the table: the result is no set at all, not a set of the
  // remaining keys. A document that isn't an object or doesn't parse gives the same.
  EXPECT_EQ(hv::story::text_table_keys("{\"a\": 1}"), std::nullopt);
  EXPECT_EQ(hv::story::text_table_keys("[]"), std::nullopt);
  EXPECT_EQ(hv::story::text_table_keys("{"), std::nullopt);
}

// The gate for the content: every built-in document lints clean.
TEST(StoryLint, EveryBuiltInDocumentLintsClean) {
  auto& loader = hv::story::built_in_stories();
  for (std::string_view id : hv::story::story_ids) {
    for (Language language : hv::story::languages) {
      // A story not yet written in some language is skipped, so the gate covers the documents that
      // exist and doesn't demand the full catalogue.
      if (!loader.document(id, language)) continue;
      auto story = loader.load(id, language);
      // Fatal, since the story is dereferenced below; one document that fails to load ends the
      // whole gate.
      ASSERT_TRUE(story) << story.error().message();
      // The context is built anew for each story and language.
      const auto context = hv::story::built_in_context(loader, id, language);
      EXPECT_EQ(lines(**story, context), std::vector<std::string>{})
          << id << "." << hv::story::language_code(language);
    }
  }
}

}  // namespace
