/*
 * Tests the catalogue of built-in stories and the loader that parses and caches them. Most loader
 * tests replace the built-in documents with an in-memory table that counts its fetches, so they
 * can tell a cached record from a new read and can change a text between two loads. A successful
 * load is cached by story and language and shared by handle; a failure leaves nothing behind. The
 * final test makes two threads fetch at the same moment to show that the loader holds no lock
 * while it does so.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "story/catalogue.hpp"
#include "story/loader.hpp"

namespace {

using hv::story::Language;
using hv::story::StoryLoadError;
using hv::story::StoryLoader;

// A file that can't be opened gives an empty string. Binary mode keeps the bytes unchanged, which
// the comparison with the built-in documents depends on.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const std::string english = read_file(std::string(HV_FIXTURES) + "/stories/farol.en.json");
const std::string portuguese = read_file(std::string(HV_FIXTURES) + "/stories/farol.pt-BR.json");

// Fixture documents by id and language, in place of the built-in ones.
class Documents {
 public:
  std::map<std::pair<std::string, Language>, std::string> texts = {
      {{"chapter1", Language::en}, english},
      {{"chapter1", Language::pt_br}, portuguese},
  };
  // Counts calls of the fetch function, including those that find nothing.
  int fetches = 0;

  StoryLoader loader() {
    // The function captures `this` and returns a view into `texts`, so the `Documents` object must
    // outlive the loader and stay where it is.
    return StoryLoader([this](std::string_view id, Language language) -> std::optional<std::string_view> {
      ++fetches;
      auto found = texts.find({std::string(id), language});
      if (found == texts.end()) return std::nullopt;
      return found->second;
    });
  }
};

std::string error_of(StoryLoader& loader, std::string_view id, Language language) {
  auto story = loader.load(id, language);
  // Takes the `debug` form, which names the kind of error and escapes quotes; `message` gives only
  // the content.
  return story ? "ok" : story.error().debug();
}

TEST(StoryCatalogue, LanguagesAndIds) {
  EXPECT_EQ(hv::story::language_code(Language::pt_br), "pt-BR");
  EXPECT_EQ(hv::story::language_code(Language::en), "en");
  EXPECT_EQ(hv::story::language_flag(Language::pt_br), 0);
  EXPECT_EQ(hv::story::language_flag(Language::en), 1);
  EXPECT_LT(Language::pt_br, Language::en);
  EXPECT_EQ(hv::story::story_ids.front(), "desktop-demo");
  EXPECT_EQ(hv::story::story_ids.back(), "plantao4");
}

// A built-in document is the file of data/stories byte for byte; one that is
// not there yet gives none, as does any id outside the catalogue.
TEST(StoryCatalogue, DocumentsAreTheFilesOfTheDataFolder) {
  for (std::string_view id : hv::story::story_ids) {
    for (Language language : hv::story::languages) {
      const std::string path = std::string(HV_DATA) + "/stories/" + std::string(id) + "." +
                               std::string(hv::story::language_code(language)) + ".json";
      auto document = hv::story::story_document(id, language);
      // Checked in both directions: an existing file must be built in unchanged, and a missing one
      // must not have a document.
      if (std::filesystem::exists(path)) {
        ASSERT_TRUE(document) << path;
        EXPECT_EQ(*document, read_file(path)) << path;
      } else {
        EXPECT_FALSE(document) << path;
      }
    }
  }
  // Ids match exactly: no case folding, no trimming, no language suffix.
  for (const char* id : {"Chapter1", " chapter1", "chapter6", "", "chapter1.en"}) {
    EXPECT_FALSE(hv::story::story_document(id, Language::en)) << id;
  }
}

TEST(StoryLoader, SharesOneRecordPerStoryAndLanguage) {
  Documents documents;
  StoryLoader loader = documents.loader();
  auto first = loader.load("chapter1", Language::en);
  auto second = loader.load("chapter1", Language::en);
  ASSERT_TRUE(first);
  ASSERT_TRUE(second);
  // Compares addresses, not contents: both handles must point to one record, and the single fetch
  // confirms that the second load came from the cache.
  EXPECT_EQ(first->get(), second->get());
  EXPECT_EQ(documents.fetches, 1);
  EXPECT_EQ((*first)->title, "Lighthouse · Vigil");

  auto other = loader.load("chapter1", Language::pt_br);
  ASSERT_TRUE(other);
  EXPECT_NE(other->get(), first->get());
  EXPECT_EQ((*other)->title, "Farol · Vigília");
  EXPECT_EQ(loader.cached_count(), 2u);
}

TEST(StoryLoader, UnknownIdsAreNoSuchChapter) {
  Documents documents;
  StoryLoader loader = documents.loader();
  for (const char* id : {"Chapter1", " chapter1", "chapter6", ""}) {
    EXPECT_EQ(error_of(loader, id, Language::en), "NoSuchChapter(\"" + std::string(id) + "\")") << id;
  }
  EXPECT_EQ(loader.cached_count(), 0u);
  // The built-in set has no documents for any of these either.
  auto story = hv::story::load_story("chapter6", Language::pt_br);
  ASSERT_FALSE(story);
  EXPECT_EQ(story.error().message(), "chapter6");
}

TEST(StoryLoader, ReadingErrorsAreFormatWithTheStoryAndLanguage) {
  Documents documents;
  documents.texts[{"chapter2", Language::en}] = "{\n  \"start\": \"10.8.0.6\"\n}";
  // Whitespace after the document is allowed, so this one loads; the `x` appended to the next text
  // is not.
  documents.texts[{"chapter3", Language::pt_br}] = english + "\n\t \n";
  documents.texts[{"chapter4", Language::en}] = english + " x";
  documents.texts[{"chapter5", Language::en}] = "\"chapter5\"";
  StoryLoader loader = documents.loader();
  EXPECT_EQ(error_of(loader, "chapter2", Language::en),
            "Format(\"chapter2.en: missing field `title` at line 3 column 1\")");
  EXPECT_EQ(error_of(loader, "chapter3", Language::pt_br), "ok");
  // The expected line is counted from the fixture, so editing it doesn't break the test. The
  // fixture must end in a newline, though: only then does " x" start a new line and put the `x` in
  // column 2.
  const auto lines = static_cast<std::size_t>(std::count(english.begin(), english.end(), '\n'));
  EXPECT_EQ(error_of(loader, "chapter4", Language::en),
            "Format(\"chapter4.en: trailing characters at line " + std::to_string(lines + 1) + " column 2\")");
  EXPECT_EQ(error_of(loader, "chapter5", Language::en),
            "Format(\"chapter5.en: invalid type: string \\\"chapter5\\\", expected struct StoryData at line 1 column "
            "10\")");
  // Of the four loads only chapter3 succeeded, so it alone is cached.
  EXPECT_EQ(loader.cached_count(), 1u);
}

TEST(StoryLoader, AFailureIsNotKept) {
  Documents documents;
  documents.texts[{"chapter1", Language::en}] = "{";
  StoryLoader loader = documents.loader();
  EXPECT_EQ(error_of(loader, "chapter1", Language::en),
            "Format(\"chapter1.en: EOF while parsing an object at line 1 column 1\")");
  EXPECT_EQ(loader.cached_count(), 0u);
  // The text is replaced under the same key. Had the loader remembered the failure, the next load
  // would repeat the error and the fetch count would stay at 1.
  documents.texts[{"chapter1", Language::en}] = english;
  EXPECT_EQ(error_of(loader, "chapter1", Language::en), "ok");
  EXPECT_EQ(loader.cached_count(), 1u);
  EXPECT_EQ(documents.fetches, 2);
}

// Two threads asking for the same new story both read it: each gets a whole
// record, and the loader keeps one of them.
TEST(StoryLoader, TwoThreadsLoadingOneStory) {
  std::mutex mutex;
  std::condition_variable changed;
  int waiting = 0;
  bool both_fetched = false;
  StoryLoader loader([&](std::string_view, Language) -> std::optional<std::string_view> {
    // Each fetch waits for the other one: they can meet only if the loader
    // holds no lock while it fetches and reads.
    std::unique_lock lock(mutex);
    ++waiting;
    changed.notify_all();
    // Waiting releases the mutex, which lets the other fetch enter and raise the count. The
    // predicate covers a notification sent before the wait began, and the time limit keeps the
    // wait from lasting forever if the second fetch doesn't come.
    both_fetched = changed.wait_for(lock, std::chrono::seconds(10), [&] { return waiting == 2; });
    return english;
  });
  hv::story::StoryHandle handles[2];
  std::thread threads[2];
  for (int i = 0; i < 2; ++i) {
    // Each thread writes only its own slot, so the handles need no lock; they are read after both
    // joins.
    threads[i] = std::thread([&, i] {
      auto story = loader.load("chapter1", Language::en);
      if (story) handles[i] = *story;
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_TRUE(both_fetched);
  ASSERT_TRUE(handles[0] && handles[1]);
  EXPECT_EQ(handles[0]->title, "Lighthouse · Vigil");
  // Compares contents, because the two threads may hold separate records.
  EXPECT_TRUE(*handles[0] == *handles[1]);
  EXPECT_EQ(loader.cached_count(), 1u);
  auto kept = loader.load("chapter1", Language::en);
  ASSERT_TRUE(kept);
  // Which thread's record is kept depends on timing, so either address is accepted.
  EXPECT_TRUE(kept->get() == handles[0].get() || kept->get() == handles[1].get());
}

}  // namespace
