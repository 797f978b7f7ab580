/*
 * Turns an id and a language into a shared story. load looks for a kept handle under the lock; on
 * a miss it takes the text from the source, reads it unlocked and stores the result under the lock
 * again. A missing text or a reading error returns before the store, so nothing is cached for it.
 */
#include "story/loader.hpp"

namespace hv::story {

const std::string& StoryLoadError::message() const {
  if (const auto* missing = std::get_if<NoSuchChapter>(&error)) return missing->id;
  // With two alternatives, failing the first test leaves Format. The reference points into this
  // error, so it must not outlive it.
  return std::get<Format>(error).message;
}

std::string StoryLoadError::debug() const {
  const char* variant = std::holds_alternative<NoSuchChapter>(error) ? "NoSuchChapter" : "Format";
  return std::string(variant) + "(" + json::quote_string(message()) + ")";
}

Result<StoryData, StoryLoadError> read_story_document(std::string_view label, std::string_view text) {
  auto story = read_story(text);
  if (!story) {
    return failure(StoryLoadError{StoryLoadError::Format{std::string(label) + ": " + story.error().text()}});
  }
  return std::move(story).value();
}

Result<StoryHandle, StoryLoadError> StoryLoader::load(std::string_view id, Language language) {
  Key key(std::string(id), language);
  {
    std::lock_guard lock(mutex_);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
  }
  auto text = source_(id, language);
  if (!text) return failure(StoryLoadError{StoryLoadError::NoSuchChapter{std::string(id)}});
  auto story = read_story_document(key.first + "." + std::string(language_code(language)), *text);
  if (!story) return failure(story.error());
  auto handle = std::make_shared<const StoryData>(std::move(story).value());
  std::lock_guard lock(mutex_);
  // The key is moved from only now, because the label above still reads key.first. Replacing an
  // entry leaves handles already given out valid.
  cache_.insert_or_assign(std::move(key), handle);
  return handle;
}

std::size_t StoryLoader::cached_count() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

StoryLoader& built_in_stories() {
  static StoryLoader loader(story_document);
  return loader;
}

Result<StoryHandle, StoryLoadError> load_story(std::string_view id, Language language) {
  return built_in_stories().load(id, language);
}

}  // namespace hv::story
