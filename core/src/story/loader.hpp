#pragma once

// Turns a story id and a language into the shared, read-only StoryData of
// that document. Each document is read at most once per loader as long as
// reading succeeds; every caller gets a handle to the same record, which
// lives as long as its last holder.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "json/reader.hpp"
#include "result.hpp"
#include "story/catalogue.hpp"
#include "story/story_data.hpp"

namespace hv::story {

struct StoryLoadError {
  // No document for the id; carries the id as it was asked for.
  struct NoSuchChapter {
    std::string id;
  };
  // The document did not read; carries "<id>.<code>: " and the reader's
  // error with its position.
  struct Format {
    std::string message;
  };
  std::variant<NoSuchChapter, Format> error;

  // The text the error carries.
  const std::string& message() const;
  // The variant and its text in quotes, as start-up failures print it:
  // Format("chapter1.en: missing field `title` at line 1 column 2").
  std::string debug() const;
};

using StoryHandle = std::shared_ptr<const StoryData>;

// Where a loader takes its documents from. The texts must stay valid while
// the loader is in use.
using DocumentSource = std::function<std::optional<std::string_view>(std::string_view id, Language language)>;

// Reads one document as a StoryData. A reading error becomes Format, with
// `label` ("<id>.<code>", or a file name) in front of the reader's text.
Result<StoryData, StoryLoadError> read_story_document(std::string_view label, std::string_view text);

class StoryLoader {
 public:
  explicit StoryLoader(DocumentSource source) : source_(std::move(source)) {}

  // The story for the id and language, read on the first successful call
  // and shared from then on. Failures are not kept: the next call reads the
  // document again.
  Result<StoryHandle, StoryLoadError> load(std::string_view id, Language language);

  // The text the loader would read for the id and language.
  std::optional<std::string_view> document(std::string_view id, Language language) const {
    return source_(id, language);
  }

  // How many stories are held.
  std::size_t cached_count() const;

 private:
  using Key = std::pair<std::string, Language>;

  DocumentSource source_;
  // Held only to look a story up and to store one, never while reading:
  // two threads asking for the same new story both read it, and the later
  // store replaces the earlier one.
  mutable std::mutex mutex_;
  std::map<Key, StoryHandle> cache_;
};

// The process-wide loader of the built-in documents.
StoryLoader& built_in_stories();

// built_in_stories().load(id, language).
Result<StoryHandle, StoryLoadError> load_story(std::string_view id, Language language);

}  // namespace hv::story
