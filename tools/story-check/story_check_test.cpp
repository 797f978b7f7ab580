#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "story/story_data.hpp"
#include "story_check.hpp"

namespace {

using hv::story::Language;

const std::string stories = std::string(HV_FIXTURES) + "/stories/";

std::string read_fixture(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome run(std::vector<std::string> args, hv::story::StoryLoader& loader) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = hv::tools::story_check(args, loader, out, err);
  return {code, out.str(), err.str()};
}

hv::story::StoryLoader no_documents() {
  return hv::story::StoryLoader([](std::string_view, Language) { return std::optional<std::string_view>(); });
}

TEST(StoryCheck, ADocumentAndItsDumpReadToEqualRecords) {
  auto loader = no_documents();
  for (const char* name : {"farol.pt-BR.json", "farol.en.json", "complete.json"}) {
    const Outcome dump = run({"--dump", stories + name}, loader);
    ASSERT_EQ(dump.code, 0) << name << dump.err;
    auto original = hv::story::read_story(read_fixture(stories + name));
    auto again = hv::story::read_story(dump.out);
    ASSERT_TRUE(original) << name;
    ASSERT_TRUE(again) << name << ": " << again.error().text();
    EXPECT_TRUE(*again == *original) << name;
  }
  // Every field is written, in declaration order; absent ones as null.
  const Outcome dump = run({"--dump", stories + "farol.en.json"}, loader);
  EXPECT_NE(dump.out.find("{\n  \"id\": \"farol\",\n  \"number\": 1,\n"), std::string::npos);
  EXPECT_NE(dump.out.find("\n  \"prints\": null\n}\n"), std::string::npos);
  EXPECT_NE(dump.out.find("\"deadlineEnds\": false"), std::string::npos);
}

TEST(StoryCheck, ChecksEveryCatalogueDocument) {
  const std::string good = read_fixture(stories + "farol.en.json");
  std::map<std::pair<std::string, Language>, std::string> documents = {
      {{"chapter1", Language::en}, good},
      {{"plantao4", Language::pt_br}, good},
  };
  hv::story::StoryLoader loader([&](std::string_view id, Language language) -> std::optional<std::string_view> {
    auto found = documents.find({std::string(id), language});
    if (found == documents.end()) return std::nullopt;
    return found->second;
  });
  const std::string size = std::to_string(good.size());
  Outcome all_good = run({}, loader);
  EXPECT_EQ(all_good.code, 0);
  std::istringstream lines(all_good.out);
  std::vector<std::string> report;
  for (std::string line; std::getline(lines, line);) report.push_back(line);
  // Twenty documents, then the key counts of the two text tables.
  ASSERT_EQ(report.size(), 22u);
  EXPECT_EQ(report[0], "desktop-demo.pt-BR missing");
  EXPECT_EQ(report[3], "chapter1.en ok " + size + " bytes");
  EXPECT_EQ(report[18], "plantao4.pt-BR ok " + size + " bytes");
  EXPECT_EQ(report[19], "plantao4.en missing");
  EXPECT_EQ(report[20].rfind("text pt-BR ", 0), 0u);
  EXPECT_EQ(report[21].rfind("text en ", 0), 0u);

  documents[{"chapter1", Language::pt_br}] = "{}";
  Outcome one_bad = run({}, loader);
  EXPECT_EQ(one_bad.code, 1);
  EXPECT_NE(one_bad.out.find("\nchapter1.pt-BR error: chapter1.pt-BR: missing field `title` at line 1 column 2\n"),
            std::string::npos)
      << one_bad.out;
}

TEST(StoryCheck, ChecksDraftFiles) {
  auto loader = no_documents();
  const std::string good = stories + "farol.pt-BR.json";
  const std::string bad = stories + "missing-title.json";
  const std::string absent = stories + "no-such-file.json";
  const std::string size = std::to_string(read_fixture(good).size());

  Outcome both = run({good, good}, loader);
  EXPECT_EQ(both.code, 0);
  EXPECT_EQ(both.out, good + " ok " + size + " bytes\n" + good + " ok " + size + " bytes\n");

  Outcome with_bad = run({bad, good}, loader);
  EXPECT_EQ(with_bad.code, 1);
  EXPECT_EQ(with_bad.out, bad + " error: " + bad + ": missing field `title` at line 3 column 1\n" + good + " ok " +
                              size + " bytes\n");

  Outcome with_absent = run({absent}, loader);
  EXPECT_EQ(with_absent.code, 1);
  EXPECT_EQ(with_absent.out, absent + " error: cannot read the file: No such file or directory\n");
}

TEST(StoryCheck, LintsCatalogueDocumentsAndDrafts) {
  const std::string lint = std::string(HV_FIXTURES) + "/lint/";
  const std::string hosts = read_fixture(lint + "hosts.json");
  std::map<std::pair<std::string, Language>, std::string> documents;
  hv::story::StoryLoader loader([&](std::string_view id, Language language) -> std::optional<std::string_view> {
    auto found = documents.find({std::string(id), language});
    if (found == documents.end()) return std::nullopt;
    return found->second;
  });
  Outcome none = run({"--lint"}, loader);
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.out, "");

  documents[{"chapter3", Language::en}] = hosts;
  documents[{"chapter4", Language::pt_br}] = "{}";
  Outcome found = run({"--lint"}, loader);
  EXPECT_EQ(found.code, 1);
  EXPECT_EQ(found.out.find("chapter3.en: hints[0].when.at: \"files\" is a host's name; its address is needed here\n"),
            0u)
      << found.out;
  EXPECT_NE(found.out.find("\nchapter3.en: start: \"home\" is a host's name; its address is needed here\n"),
            std::string::npos);
  EXPECT_NE(found.out.find("\nchapter4.pt-BR error: chapter4.pt-BR: missing field `title`"), std::string::npos);

  const std::string absent = lint + "no-such-file.json";
  Outcome drafts = run({"--lint", lint + "contradictions.json", absent}, loader);
  EXPECT_EQ(drafts.code, 1);
  EXPECT_EQ(drafts.out.find(lint + "contradictions.json: hints[0].when: \"a\" is both in `has` and in `lacks`"), 0u);
  EXPECT_NE(drafts.out.find("\n" + absent + " error: cannot read the file: No such file or directory\n"),
            std::string::npos);
}

TEST(StoryCheck, ComparesTwoLanguageVersions) {
  auto loader = no_documents();
  Outcome same = run({"--parity", stories + "farol.en.json", stories + "farol.en.json"}, loader);
  EXPECT_EQ(same.code, 0);
  EXPECT_EQ(same.out, "");
  Outcome apart = run({"--parity", stories + "farol.pt-BR.json", stories + "farol.en.json"}, loader);
  EXPECT_EQ(apart.code, 1);
  EXPECT_NE(apart.out.find("\nnodes[0].name: \"casa\" in the first version, \"home\" in the second\n"),
            std::string::npos)
      << apart.out;
  Outcome unread = run({"--parity", stories + "missing-title.json", stories + "farol.en.json"}, loader);
  EXPECT_EQ(unread.code, 1);
  EXPECT_NE(unread.out.find("missing field `title`"), std::string::npos);
}

TEST(StoryCheck, RefusesABadCall) {
  auto loader = no_documents();
  const std::vector<std::vector<std::string>> calls = {
      {"--dump"}, {"--dump", "a.json", "b.json"}, {"--dump", "--dump"}, {"--help"}, {"a.json", "--dump", "b.json"},
      {"--lint", "--dump"}, {"--parity", "a.json"}, {"--parity", "a.json", "b.json", "c.json"}, {"a.json", "--lint"}};
  for (const auto& call : calls) {
    Outcome bad = run(call, loader);
    EXPECT_EQ(bad.code, 2) << call[0];
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "usage: story-check [FILE...] | story-check --dump FILE | story-check --lint [FILE...] | "
              "story-check --parity A.json B.json\n");
  }
  Outcome failed_dump = run({"--dump", stories + "missing-title.json"}, loader);
  EXPECT_EQ(failed_dump.code, 1);
  EXPECT_EQ(failed_dump.out, "");
  EXPECT_NE(failed_dump.err.find("missing field `title`"), std::string::npos);
}

}  // namespace
