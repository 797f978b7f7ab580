#pragma once

// The story lint: the cross-references of a document that reading it does
// not check. A mark tested but never set, a knowledge name required but never
// given, a host, file, person, mail, thread, app, network, contact, process,
// echo or ending named but not there, a condition that can never hold, a
// text key the document makes the engine show but the text table lacks.
//
// Each rule is a small pure function over the document; lint_story runs them
// all. What reaches a chapter from outside it (marks the engine writes, marks
// carried along the chain or by the campaign) comes in a LintContext, which
// carried_context builds for a chapter of the catalogue.

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "story/catalogue.hpp"
#include "story/loader.hpp"
#include "story/story_data.hpp"

namespace hv::story {

struct LintFinding {
  std::string path;  // the place in the document, as parity.hpp writes it
  std::string message;
  bool operator==(const LintFinding&) const = default;
};

// Names the chapter holds from outside its own document.
struct NameSet {
  std::set<std::string> names;
  std::vector<std::string> prefixes;  // every name that begins with one

  bool holds(std::string_view name) const;
};

struct LintContext {
  // Marks set before the chapter starts or by the engine during it, besides
  // what the engine writes for the document's own mechanisms.
  NameSet marks;
  // Knowledge names the chapter holds from the start.
  NameSet knowledge;
  // The endings the main campaign can reach (the last chapter's choice ids),
  // for the tests of `base.final`; empty when not known.
  std::set<std::string> campaign_endings;
  // The keys of the text table of the document's language; none leaves text
  // keys unchecked.
  std::optional<std::set<std::string>> text_keys;
};

// What reaches the chapter with this catalogue id from the engine, the
// campaign and the chapters before it in its chain. `earlier` holds the
// documents of those chapters that exist (any order); what they set is added
// to what the campaign is known to carry.
LintContext carried_context(std::string_view story_id, std::span<const StoryData* const> earlier);

// The ids of the stories before this one in its chain, nearest last; empty
// for the first of a chain and for a story in none.
std::vector<std::string_view> earlier_in_chain(std::string_view story_id);

// Every finding of every rule, rule by rule, each rule's in tree order.
std::vector<LintFinding> lint_story(const StoryData& story, const LintContext& context);

// The context of a chapter of the catalogue in one language, from the
// documents the loader holds: carried_context over the chapters before it,
// the campaign's endings from the main chain's last chapter, and the keys of
// the built-in text table of that language.
LintContext built_in_context(StoryLoader& loader, std::string_view story_id, Language language);

// The keys of the built-in text table of a language; none when it is missing
// or does not read.
std::optional<std::set<std::string>> built_in_text_keys(Language language);

// The keys of a text table document (one JSON object of texts); none when it
// does not read as one.
std::optional<std::set<std::string>> text_table_keys(std::string_view text);

}  // namespace hv::story
