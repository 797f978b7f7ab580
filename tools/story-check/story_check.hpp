#pragma once

// The story-check tool as a function, so that its tests can run it with
// their own documents and read what it prints.
//
//   story-check               every catalogue document in both languages
//   story-check FILE...       each file as one story document (a draft)
//   story-check --dump FILE   the file's records written back as JSON
//   story-check --lint        the cross-references of every catalogue document
//   story-check --lint FILE...  those of each file (a draft)
//   story-check --parity A B  where two language versions of a story differ
//
// Exit code 0 when everything read (and, for --lint and --parity, nothing was
// found), 1 when a present document or a named file failed or a finding or
// difference was printed, 2 on a bad call. Findings print as
// "<document>: <path>: <message>", differences as "<path>: <what>".

#include <iosfwd>
#include <span>
#include <string>

#include "story/loader.hpp"

namespace hv::tools {

int story_check(std::span<const std::string> args, story::StoryLoader& loader, std::ostream& out, std::ostream& err);

}  // namespace hv::tools
