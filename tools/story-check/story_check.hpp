#pragma once

// The story-check tool as a function, so that its tests can run it with
// their own documents and read what it prints.
//
//   story-check               every catalogue document in both languages
//   story-check FILE...       each file as one story document (a draft)
//   story-check --dump FILE   the file's records written back as JSON
//
// Exit code 0 when everything read, 1 when a present document or a named
// file failed, 2 on a bad call.

#include <iosfwd>
#include <span>
#include <string>

#include "story/loader.hpp"

namespace hv::tools {

int story_check(std::span<const std::string> args, story::StoryLoader& loader, std::ostream& out, std::ostream& err);

}  // namespace hv::tools
