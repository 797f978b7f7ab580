/*
 * Checks a story document for names and conditions that lead nowhere, and works out which names
 * reach it from earlier chapters. lint_story builds one Document, which turns the story into a
 * tree, collects the names found at listed places and indexes what the story defines; the rules
 * then read that Document in table order and their findings are joined. The LintContext passed in
 * holds the names that come from outside, so it has to be filled first, by carried_context or, for
 * built-in stories, by built_in_context. The checks of text keys and of campaign endings stay
 * silent when the context lacks their data.
 */
#include "story/lint.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "embedded_file.hpp"
#include "story/catalogue.hpp"
#include "story/parity.hpp"

namespace hv::engine {
// Generated at build time from data/text/<code>.json.
std::span<const hv::EmbeddedFile> embedded_text_tables();
}  // namespace hv::engine

namespace hv::story {

// A prefix matches by its text alone: with the prefix `echo.`, both `echo.mar` and the bare
// `echo.` are held. `echo` is not, because substr on a shorter name yields the whole name, which
// then differs.
bool NameSet::holds(std::string_view name) const {
  if (names.count(std::string(name))) return true;
  return std::any_of(prefixes.begin(), prefixes.end(),
                     [&](const std::string& prefix) { return name.substr(0, prefix.size()) == prefix; });
}

// ---- what reaches a chapter from outside its document ----------------------

namespace {

// The order is what earlier_in_chain cuts at, so a chapter must stand at its place in play. The
// last entry also matters by itself: built_in_context takes the campaign's endings from it.
constexpr std::array main_chain = {std::string_view("chapter1"), std::string_view("chapter2"),
                                   std::string_view("chapter3"), std::string_view("chapter4"),
                                   std::string_view("chapter5")};
// Kept apart from the main chain, so plantao1 has no predecessors here; what the main campaign
// hands to it comes through campaign_marks instead.
constexpr std::array night_chain = {std::string_view("plantao1"), std::string_view("plantao2"),
                                    std::string_view("plantao3"), std::string_view("plantao4")};

// A name that reaches later chapters of a chain: `from` is the first chapter
// whose result holds it. Marks carry from chapter to chapter, knowledge does
// not, except the `echo.` names of the echoes carried out of the archive.
// Listed here so that a chapter can be linted before the chapters it follows
// are written; what those documents set once they exist is added to this.
struct CarriedName {
  std::string_view name;
  // When true, `name` is the beginning of a family of names, and add_name files it under the
  // prefixes.
  bool prefix;
  // carried_context adds the name to the chapters after this one, not to this chapter itself. A
  // mark from chapter3 is thus carried into chapter4 and chapter5 only.
  std::string_view from;
};

// An entry here makes a mark count as reached in later chapters and also takes it out of value
// checking there, since local_mark refuses a mark that the context holds. With the carried
// context, `marina` can be tested for any value from chapter3 on without a finding.
constexpr std::array carried_marks = {
    CarriedName{"pr.estado", false, "chapter1"},  // the prologue's answers
    CarriedName{"pr.sonho", false, "chapter1"},
    CarriedName{"pr.sexta", false, "chapter1"},
    CarriedName{"persona", false, "chapter1"},  // the first chat grant
    CarriedName{"sentinel", false, "chapter1"},
    CarriedName{"furtiva", false, "chapter1"},
    CarriedName{"carta", false, "chapter1"},
    CarriedName{"palavra", false, "chapter1"},
    CarriedName{"marina", false, "chapter2"},
    CarriedName{"mingau", false, "chapter2"},
    CarriedName{"gato", false, "chapter2"},
    CarriedName{"v6", false, "chapter3"},
    CarriedName{"nome", false, "chapter3"},
    CarriedName{"sacrificio", false, "chapter3"},  // the sweep's crossing
    CarriedName{"ecos", false, "chapter3"},
    CarriedName{"provas", false, "chapter3"},
    CarriedName{"destino", false, "chapter4"},  // the outcome of the send
    CarriedName{"ruri.user", false, "chapter4"},
    CarriedName{"isca", false, "chapter4"},
    CarriedName{"lucas", false, "chapter4"},
    CarriedName{"final", false, "chapter5"},
    CarriedName{"aprendi", false, "chapter5"},
    CarriedName{"relatorio.", true, "plantao1"},  // the night's reports
    CarriedName{"omitidos.", true, "plantao1"},
    CarriedName{"nota.", true, "plantao1"},
    CarriedName{"inconsistencia", false, "plantao1"},
    CarriedName{"purges", false, "plantao1"},
    CarriedName{"rotas.paradas", false, "plantao3"},
    CarriedName{"vermelho", false, "plantao3"},
    CarriedName{"capsula", false, "plantao3"},
    CarriedName{"mare", false, "plantao3"},
    CarriedName{"jussara", false, "plantao3"},
    CarriedName{"ps4", false, "plantao3"},
};

// Used while the chapter in `from` is not among the documents given to carried_context; once it
// is, the exact echo names replace the prefix and a misspelt one can be reported.
constexpr std::array carried_knowledge = {
    CarriedName{"echo.", true, "chapter3"},
};

// Marks the campaign gives a chapter at its start: chapter1 the legacy of an
// erased run, the first night what the main campaign's last win left, every
// later entry of a chain the abilities of the one before.
struct CampaignMark {
  std::string_view name;
  bool prefix;
  std::string_view into;  // a story id, or "later" for every entry but a chain's first
};

// The first entry of a chain is matched by its id, the following ones by the word `later`. For
// chapter2 that gives `skill.` alone, for plantao1 the four `base.` names.
constexpr std::array campaign_marks = {
    CampaignMark{"legado", false, "chapter1"},       CampaignMark{"legado.", true, "chapter1"},
    CampaignMark{"base.final", false, "plantao1"},   CampaignMark{"base.sentinel", false, "plantao1"},
    CampaignMark{"base.furtiva", false, "plantao1"}, CampaignMark{"base.nome", false, "plantao1"},
    CampaignMark{"skill.", true, "later"},
};

// These predicates are the conditions of engine_marks, plain functions so that the table can hold
// their addresses. The presence of `networks` is what tells a night-shift document from a main
// campaign one, so giving that field to a main chapter would swap its set of engine marks.
bool has_networks(const StoryData& s) { return s.networks.has_value(); }
bool main_campaign(const StoryData& s) { return !s.networks.has_value(); }
bool has_choices(const StoryData& s) { return !s.ending.choices.empty(); }
bool has_epilogue(const StoryData& s) { return s.ending.epilogue.has_value(); }
// Either deadline_ends given as true or a stop_at is enough; deadline_ends given as false counts
// like an absent one.
bool can_wait(const StoryData& s) { return s.deadline_ends.value_or(false) || s.stop_at.has_value(); }
bool has_sweep(const StoryData& s) { return s.sweep.has_value(); }
bool has_reports(const StoryData& s) { return s.reports.has_value(); }
bool has_grants(const StoryData& s) {
  return std::any_of(s.people.begin(), s.people.end(), [](const PersonData& p) { return p.grants.has_value(); });
}

// Marks the engine writes for a mechanism of the document itself.
struct EngineMark {
  std::string_view name;
  bool prefix;
  bool (*applies)(const StoryData&);
};

// A mark may stand here and in carried_marks at once: the chapter whose mechanism writes it needs
// this table, the chapters after it need the other. A mark matched here is exempt from value
// checks, because the document does not list the values the engine writes.
constexpr std::array engine_marks = {
    EngineMark{"aprendi", false, has_choices},  // `ls -a` while a choice waits
    EngineMark{"final", false, has_epilogue},   // the choice taken
    EngineMark{"c5.wait", false, can_wait},
    EngineMark{"provas", false, main_campaign},  // at `wait`, at the outcome
    EngineMark{"destino", false, main_campaign},
    EngineMark{"lucas", false, main_campaign},
    EngineMark{"ruri.user", false, main_campaign},
    EngineMark{"isca", false, main_campaign},  // the bait read; also known as "iscas"
    EngineMark{"iscas", false, main_campaign},
    EngineMark{"sacrificio", false, has_sweep},  // the crossing
    EngineMark{"ecos", false, has_sweep},
    EngineMark{"persona", false, has_grants},  // a chat grant
    EngineMark{"inconsistencia", false, has_networks},
    EngineMark{"purges", false, has_networks},
    EngineMark{"rotas.paradas", false, has_networks},
    EngineMark{"cp.", true, has_networks},  // a copy made with `cp`
    EngineMark{"relatorio.", true, has_reports},
    EngineMark{"omitidos.", true, has_reports},
    EngineMark{"nota.", true, has_reports},
};

// Serves CarriedName, CampaignMark and EngineMark alike, since it needs nothing but the members
// `name` and `prefix`.
template <class Names>
void add_name(NameSet& set, const Names& entry) {
  if (entry.prefix) {
    set.prefixes.emplace_back(entry.name);
  } else {
    set.names.emplace(entry.name);
  }
}

}  // namespace

// The result stops short of the chapter itself: chapter3 gives chapter1 and chapter2. It is empty
// both for the first entry of a chain and for an id in neither chain, so a caller cannot tell
// these apart. The views refer to literals and stay valid after the call.
std::vector<std::string_view> earlier_in_chain(std::string_view story_id) {
  for (const auto& chain :
       {std::span<const std::string_view>(main_chain), std::span<const std::string_view>(night_chain)}) {
    const auto at = std::find(chain.begin(), chain.end(), story_id);
    if (at != chain.end()) return std::vector<std::string_view>(chain.begin(), at);
  }
  return {};
}

// ---- the places of a document that name things ----------------------------

namespace {

// mark_set and knowledge_given collect what the document provides; the other kinds are references
// that a rule looks up. `address` accepts just a host's address, while `host` takes an address or
// a name.
enum class Kind : std::uint8_t {
  mark_set,
  mark_test,
  knowledge_given,
  knowledge_test,
  address,
  host,
  file,
  person,
  mail,
  thread,
  app,
  network,
  contact,
  vocabulary_concept,
  echo,
};

// How a place holds the name: as its text, or as the key of a map entry
// (whose value, when a text, is kept beside the name).
enum class Holds : std::uint8_t { text, key };

struct Place {
  std::string_view pattern;
  Kind kind;
  Holds holds = Holds::text;
  // Has an effect with Holds::key alone; gather_mentions does not look at it for text places.
  bool keeps_value = false;  // the mark value set, or wanted exactly by a test
};

// The rules that work on mentions see a name only if a row here matches its path, so a new field
// that names something needs a row. A field that may be a single text or a list has two, such as
// `**.grants` and `**.grants[]`.
constexpr std::array places = {
    // Marks.
    Place{"**.setMarks.*", Kind::mark_set, Holds::key, true},
    Place{"prologue.questions[].mark", Kind::mark_set},
    Place{"**.ifMarks.*", Kind::mark_test, Holds::key, true},
    Place{"**.marks.*", Kind::mark_test, Holds::key, true},
    Place{"**.forgiveIf[].*", Kind::mark_test, Holds::key, true},
    Place{"echoes[].free.*", Kind::mark_test, Holds::key, true},
    Place{"**.notMarks.*", Kind::mark_test, Holds::key},
    Place{"**.ifAtLeast.*", Kind::mark_test, Holds::key},
    Place{"**.ifBelow.*", Kind::mark_test, Holds::key},
    Place{"**.atLeast.*", Kind::mark_test, Holds::key},
    Place{"**.ifUnset[]", Kind::mark_test},
    Place{"nodes[].files[].erasedBy", Kind::mark_test},
    // Knowledge names.
    Place{"**.learn[]", Kind::knowledge_given},
    Place{"**.knowledge[]", Kind::knowledge_given},
    Place{"**.grants", Kind::knowledge_given},
    Place{"**.grants[]", Kind::knowledge_given},
    Place{"**.ifKnows[]", Kind::knowledge_test},
    Place{"**.ifLacks[]", Kind::knowledge_test},
    Place{"**.requires", Kind::knowledge_test},
    Place{"**.requires[]", Kind::knowledge_test},
    Place{"**.anyOf[]", Kind::knowledge_test},
    Place{"**.knows[]", Kind::knowledge_test},
    Place{"hints[].when.has[]", Kind::knowledge_test},
    Place{"hints[].when.lacks[]", Kind::knowledge_test},
    Place{"people[].style", Kind::knowledge_test},
    Place{"people[].doubt.when", Kind::knowledge_test},
    Place{"deadlineMask.until[]", Kind::knowledge_test},
    Place{"hunt.sense", Kind::knowledge_test},
    Place{"hunt.foresee", Kind::knowledge_test},
    Place{"hunt.steps[].unless[]", Kind::knowledge_test},
    Place{"sweep.trigger", Kind::knowledge_test},
    // Hosts named by address, the key the game holds them under.
    Place{"start", Kind::address},
    Place{"nodes[].links[]", Kind::address},
    Place{"**.reveal[]", Kind::address},
    Place{"hints[].when.owns[]", Kind::address},
    Place{"hints[].when.notOwns[]", Kind::address},
    Place{"hints[].when.discovered[]", Kind::address},
    Place{"hints[].when.notDiscovered[]", Kind::address},
    Place{"hints[].when.at", Kind::address},
    Place{"hints[].when.notAt", Kind::address},
    Place{"hunt.steps[].node", Kind::address},
    Place{"send.at", Kind::address},
    Place{"desktop.host", Kind::address},
    Place{"sweep.order[]", Kind::address},
    Place{"sweep.exit", Kind::address},
    Place{"puzzles[].at", Kind::address},
    // Hosts named by address or by name.
    Place{"**.returnTo", Kind::host},
    Place{"**.signal.node", Kind::host},
    Place{"**.ifReadable.node", Kind::host},
    Place{"**.ifNotReadable.node", Kind::host},
    Place{"**.shiftJobs.node", Kind::host},
    Place{"**.closeNet.except[]", Kind::host},
    Place{"timeServer.node", Kind::host},
    Place{"router.node", Kind::host},
    Place{"router.routes[].via", Kind::host},
    Place{"router.routes[].alts[].via", Kind::host},
    Place{"watcher.node", Kind::host},
    // Files, by name, on any host.
    Place{"shows[].file", Kind::file},
    Place{"**.typed.from", Kind::file},
    Place{"nodes[].challenge.steps[].from", Kind::file},
    // The other records named by id.
    Place{"**.grant", Kind::person},
    Place{"people[].trusts[]", Kind::person},
    Place{"people[].catches[].persona", Kind::person},
    Place{"people[].doubt.persona", Kind::person},
    Place{"people[].lines.success.*", Kind::person, Holds::key},
    Place{"people[].lines.offTopic.*", Kind::person, Holds::key},
    Place{"ending.after.*", Kind::person, Holds::key},
    Place{"desktop.owner", Kind::person},
    Place{"**.[].mail", Kind::mail},
    Place{"**.openThread", Kind::thread},
    Place{"**.closeThread", Kind::thread},
    Place{"nodes[].cancels[].thread", Kind::thread},
    Place{"desktop.schedule[].open", Kind::app},
    Place{"desktop.schedule[].close", Kind::app},
    Place{"desktop.schedule[].focus", Kind::app},
    Place{"**.opens", Kind::app},
    Place{"nodes[].nets[]", Kind::network},
    Place{"**.closeNet.net", Kind::network},
    Place{"router.routes[].over", Kind::network},
    Place{"router.routes[].alts[].over", Kind::network},
    Place{"mail[].from", Kind::contact},
    Place{"vocabulary.start[]", Kind::vocabulary_concept},
    Place{"contacts[].topics[].concepts[][]", Kind::vocabulary_concept},
    Place{"**.learnWords[]", Kind::vocabulary_concept},
    Place{"nodes[].files[].fragment", Kind::echo},
    Place{"sweep.sacrifice", Kind::echo},
};

// One name met at one place of the document.
struct Mention {
  // Kept so that a finding can point at the spot where the name stands.
  TreePath path;
  Kind kind;
  std::string name;
  // Filled at key places that keep the value, and only if that value is text. It stays empty for
  // the prologue's marks, whose values index_document adds from the answers.
  std::optional<std::string> value;  // the value a mark is set to, or that a test wants
};

// Everything the rules look at, gathered once per document.
struct Document {
  Document(const StoryData& story_data, const LintContext& lint_context);

  // Both references are borrowed, so the story and the context must outlive the Document.
  const StoryData& story;
  const LintContext& context;
  // Must stay declared before `mentions`: members are initialised in declaration order, and
  // gather_mentions reads the finished tree.
  json::Value tree;
  std::vector<Mention> mentions;
  std::map<std::string, std::size_t> host_index;  // address or name -> node
  std::set<std::string> addresses;
  std::set<std::string> file_names;
  // A kind has no entry when the document defines no record of that sort, so a rule has to look it
  // up with find and allow for its absence.
  std::map<Kind, std::set<std::string>> ids;
  std::set<std::string> knowledge_given;
  // The key alone says that the document sets the mark; its set of values is empty if no value was
  // given as text.
  std::map<std::string, std::set<std::string>> mark_values;  // document-set mark -> values
  NameSet engine_marks;                                      // written for this document's mechanisms

  // Gives an index into story.nodes, or nothing when the text is neither an address nor a name of
  // a host.
  std::optional<std::size_t> host(std::string_view text) const {
    auto found = host_index.find(std::string(text));
    if (found == host_index.end()) return std::nullopt;
    return found->second;
  }
  // One of three sources is enough: the document's own settings, the engine's marks for its
  // mechanisms, or what the context carries in.
  bool mark_reaches(std::string_view name) const {
    return mark_values.count(std::string(name)) || engine_marks.holds(name) || context.marks.holds(name);
  }
  // Only marks the document alone sets have values the lint can know.
  bool local_mark(std::string_view name) const {
    // If the engine or an earlier chapter can write the mark too, a test for an unlisted value may
    // still hold, and marks_never_set then judges the name alone.
    return mark_values.count(std::string(name)) && !engine_marks.holds(name) && !context.marks.holds(name);
  }
};

std::vector<Mention> gather_mentions(const json::Value& tree) {
  // Built on the first call and shared by later ones, so the patterns are compiled once however
  // many documents are linted. The pointers stay valid because `places` has static storage.
  static const std::vector<std::pair<PathPattern, const Place*>> compiled = [] {
    std::vector<std::pair<PathPattern, const Place*>> built;
    for (const auto& place : places) built.emplace_back(PathPattern(place.pattern), &place);
    return built;
  }();
  std::vector<Mention> mentions;
  walk_tree(tree, [&](const TreePath& path, const json::Value& value) {
    // There is no break after a match: a path that fits several rows yields a mention for each of
    // them.
    for (const auto& [pattern, place] : compiled) {
      if (!pattern.matches(path)) continue;
      const std::string* text = value.as_string();
      // At a key place the name is the last step of the path, and the value may be of any type.
      // `ifMarks: {carta: "sim"}` gives the name carta with the value sim; the same entry under
      // `notMarks` gives carta without a value, because that row does not keep it.
      if (place->holds == Holds::key) {
        std::optional<std::string> wanted;
        if (place->keeps_value && text) wanted = *text;
        mentions.push_back({path, place->kind, path.back().key, wanted});
      } else if (text && !text->empty()) {
        // Reached only with a text; the list form of a field is left to the row that ends in `[]`.
        mentions.push_back({path, place->kind, *text, std::nullopt});
      }
    }
  });
  return mentions;
}

void index_document(Document& doc) {
  const StoryData& s = doc.story;
  // Names go in first with emplace, so the first of two hosts that share a name keeps it. The
  // second pass assigns, so a text that is one host's name and another's address leads to the host
  // with that address.
  for (std::size_t i = 0; i < s.nodes.size(); ++i) doc.host_index.emplace(s.nodes[i].name, i);
  for (std::size_t i = 0; i < s.nodes.size(); ++i) doc.host_index[s.nodes[i].ip] = i;  // an address wins
  for (const auto& node : s.nodes) {
    doc.addresses.insert(node.ip);
    for (const auto& file : node.files) doc.file_names.insert(file.name);
  }
  auto& ids = doc.ids;
  for (const auto& p : s.people) ids[Kind::person].insert(p.id);
  // An absent section becomes an empty list. The temporary from value_or lives for the whole loop
  // because the range binds to it directly; calling a member on it in the loop header could end
  // its life too early.
  for (const auto& m : s.mail.value_or(std::vector<MailData>{})) ids[Kind::mail].insert(m.id);
  for (const auto& t : s.threads.value_or(std::vector<ThreadData>{})) ids[Kind::thread].insert(t.id);
  if (s.desktop) {
    for (const auto& a : s.desktop->apps) ids[Kind::app].insert(a.id);
  }
  for (const auto& n : s.networks.value_or(std::vector<NetworkData>{})) ids[Kind::network].insert(n.id);
  for (const auto& c : s.contacts.value_or(std::vector<ContactData>{})) ids[Kind::contact].insert(c.id);
  if (s.vocabulary) {
    for (const auto& c : s.vocabulary->concepts) ids[Kind::vocabulary_concept].insert(c.id);
  }
  for (const auto& e : s.echoes.value_or(std::vector<EchoData>{})) {
    ids[Kind::echo].insert(e.id);
    // An echo counts as giving this knowledge name by being defined, without a `learn` anywhere in
    // the document.
    doc.knowledge_given.insert("echo." + e.id);
  }
  // Knowledge given anywhere, and the values each document-set mark can take.
  for (const auto& mention : doc.mentions) {
    if (mention.kind == Kind::knowledge_given) doc.knowledge_given.insert(mention.name);
    if (mention.kind != Kind::mark_set) continue;
    // Indexing creates the entry even when there is no value to add, and that entry is what
    // mark_reaches looks for.
    auto& values = doc.mark_values[mention.name];
    if (mention.value) values.insert(*mention.value);
  }
  // A prologue mark takes the id of the chosen answer. A question with the answers `sim` and `nao`
  // leaves the values sim, nao and outro, and a test for another value can then be reported.
  if (s.prologue) {
    for (const auto& question : s.prologue->questions) {
      auto& values = doc.mark_values[question.mark];
      values.insert("outro");  // what an answer that matches nothing records
      for (const auto& answer : question.answers) values.insert(answer.id);
    }
  }
  // In this free function the bare name is the table of rows; doc.engine_marks is the set filled
  // from it for this document.
  for (const auto& entry : engine_marks) {
    if (entry.applies(s)) add_name(doc.engine_marks, entry);
  }
}

Document::Document(const StoryData& story_data, const LintContext& lint_context)
    : story(story_data), context(lint_context), tree(story_tree(story_data)), mentions(gather_mentions(tree)) {
  // Runs once the members are built, since indexing reads both the story and the mentions.
  index_document(*this);
}

// ---- the rules -------------------------------------------------------------

using Findings = std::vector<LintFinding>;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

void add(Findings& out, const TreePath& path, std::string message) {
  out.push_back({path_text(path), std::move(message)});
}

Findings marks_never_set(const Document& doc) {
  Findings out;
  for (const auto& m : doc.mentions) {
    if (m.kind != Kind::mark_test) continue;
    // The name is checked before the value, so an unreached mark gives one finding. A local mark
    // is sure to have an entry in mark_values, which at() below relies on. If the document alone
    // sets `porta`, and only to aberta, a test for fechada is reported as never set to that value.
    if (!doc.mark_reaches(m.name)) {
      add(out, m.path, "mark " + quoted(m.name) + " is never set");
    } else if (m.value && doc.local_mark(m.name) && !doc.mark_values.at(m.name).count(*m.value)) {
      add(out, m.path, "mark " + quoted(m.name) + " is never set to " + quoted(*m.value));
    }
  }
  return out;
}

Findings knowledge_never_given(const Document& doc) {
  Findings out;
  for (const auto& m : doc.mentions) {
    if (m.kind != Kind::knowledge_test) continue;
    // The name may be given anywhere in the document; order and reachability play no part.
    // Negative tests are listed as knowledge_test too, so a name under `ifLacks` that nothing
    // gives is also reported.
    if (!doc.knowledge_given.count(m.name) && !doc.context.knowledge.holds(m.name)) {
      add(out, m.path, "knowledge " + quoted(m.name) + " is never given");
    }
  }
  return out;
}

Findings unknown_hosts(const Document& doc) {
  Findings out;
  for (const auto& m : doc.mentions) {
    // At an address place a host's name is not enough, even though doc.host would find it. The
    // message separates the two cases: a known name is told that its address is needed, an unknown
    // text is not.
    if (m.kind == Kind::address && !doc.addresses.count(m.name)) {
      add(out, m.path,
          doc.host(m.name) ? quoted(m.name) + " is a host's name; its address is needed here"
                           : "no host has the address " + quoted(m.name));
    } else if (m.kind == Kind::host && !doc.host(m.name)) {
      add(out, m.path, "no host is called or addressed " + quoted(m.name));
    }
  }
  return out;
}

Findings unknown_files(const Document& doc) {
  Findings out;
  for (const auto& m : doc.mentions) {
    // Which host holds the file does not matter here; the checks tied to one host are in
    // process_and_file_checks and night_device_checks.
    if (m.kind == Kind::file && !doc.file_names.count(m.name)) add(out, m.path, "no host has a file " + quoted(m.name));
  }
  return out;
}

struct IdKind {
  Kind kind;
  std::string_view what;
};

// A kind listed here must be one that index_document fills in `ids`, or each mention of it would
// be reported. `what` is the word used in the message.
constexpr std::array id_kinds = {
    IdKind{Kind::person, "person"},
    IdKind{Kind::mail, "mail"},
    IdKind{Kind::thread, "thread"},
    IdKind{Kind::app, "app"},
    IdKind{Kind::network, "network"},
    IdKind{Kind::contact, "contact"},
    IdKind{Kind::vocabulary_concept, "concept"},
    IdKind{Kind::echo, "echo"},
};

Findings unknown_ids(const Document& doc) {
  Findings out;
  static const std::set<std::string> none;
  for (const auto& m : doc.mentions) {
    for (const auto& kind : id_kinds) {
      if (m.kind != kind.kind) continue;
      auto found = doc.ids.find(kind.kind);
      // A section the story leaves out has no entry and `none` takes its place, so a reference to
      // such a record is still reported. It is static and const like the other branch, which lets
      // `known` bind as a reference without copying the set.
      const auto& known = found == doc.ids.end() ? none : found->second;
      if (!known.count(m.name)) add(out, m.path, "no " + std::string(kind.what) + " has the id " + quoted(m.name));
    }
  }
  return out;
}

// Process names of a host: its own and those its jobs start.
bool runs_process(const NodeData& node, std::string_view name) {
  for (const auto& proc : node.procs.value_or(std::vector<ProcData>{})) {
    if (proc.name == name) return true;
  }
  // A process that a job spawns counts even when `procs` does not list it.
  for (const auto& job : node.jobs.value_or(std::vector<JobData>{})) {
    if (job.spawn && job.spawn->name == name) return true;
  }
  return false;
}

bool has_file(const NodeData& node, std::string_view name) {
  return std::any_of(node.files.begin(), node.files.end(), [&](const FileData& f) { return f.name == name; });
}

// Null stands both for a missing member and for one that is not text; callers treat the two alike.
const std::string* member_text(const json::Value& record, std::string_view key) {
  const json::Value* member = record.find(key);
  return member ? member->as_string() : nullptr;
}

// Process tests, signals and read checks name a process or a file of a host.
Findings process_and_file_checks(const Document& doc) {
  Findings out;
  static const PathPattern if_proc("**.ifProc.*");
  static const PathPattern signal("**.signal");
  static const PathPattern readable("**.ifReadable");
  walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
    if (if_proc.matches(path)) {
      const std::string& key = path.back().key;
      const std::size_t hash = key.find('#');
      // Exactly one `#` must split the key: `db#cron` gives host db and process cron, while `db`
      // and `db#a#b` are reported and examined no further.
      if (hash == std::string::npos || key.find('#', hash + 1) != std::string::npos) {
        add(out, path, "process key " + quoted(key) + " is not host#process: the test never holds");
        return;
      }
      const auto node = doc.host(key.substr(0, hash));
      const std::string proc = key.substr(hash + 1);
      if (!node) {
        add(out, path, "no host is called or addressed " + quoted(key.substr(0, hash)) + ": the test never holds");
      } else if (!runs_process(doc.story.nodes[*node], proc) && value.as_string() && *value.as_string() != "gone") {
        // Not reached for the value `gone`, which is true of a process the host never runs, nor
        // for a value that is not text.
        add(out, path,
            "host " + quoted(doc.story.nodes[*node].name) + " runs no process " + quoted(proc) +
                ": only \"gone\" can hold");
      }
    } else if (signal.matches(path)) {
      const std::string* node_text = member_text(value, "node");
      const std::string* proc = member_text(value, "proc");
      const auto node = node_text ? doc.host(*node_text) : std::nullopt;
      // An unresolved host is left to unknown_hosts, whose places include `**.signal.node`, so one
      // mistake gives one finding. The same holds for `ifReadable` below.
      if (node && proc && !runs_process(doc.story.nodes[*node], *proc)) {
        add(out, path, "host " + quoted(doc.story.nodes[*node].name) + " runs no process " + quoted(*proc));
      }
    } else if (readable.matches(path)) {
      const std::string* node_text = member_text(value, "node");
      const std::string* file = member_text(value, "file");
      const auto node = node_text ? doc.host(*node_text) : std::nullopt;
      if (node && file && !has_file(doc.story.nodes[*node], *file)) {
        add(out, path,
            "host " + quoted(doc.story.nodes[*node].name) + " has no file " + quoted(*file) + ": the test never holds");
      }
    }
  });
  return out;
}

// The devices and routes of the night shift name processes, networks and
// stations of particular hosts; a copied file names its source.
Findings night_device_checks(const Document& doc) {
  Findings out;
  const StoryData& s = doc.story;
  if (s.watcher) {
    const auto node = doc.host(s.watcher->node);
    if (node && !runs_process(s.nodes[*node], s.watcher->proc)) {
      // In a path written by hand, {key, 0, false} is a member and {"", i, true} a list entry. The
      // keys follow the document's spelling, such as `copyOf` for copy_of, not that of the struct.
      add(out, {{"watcher", 0, false}, {"proc", 0, false}},
          "host " + quoted(s.nodes[*node].name) + " runs no process " + quoted(s.watcher->proc));
    }
  }
  if (s.router) {
    // The path comes by value because `over` is appended for the finding, while the caller goes on
    // using its own for the alternatives. An unknown host ends the check here and is reported by
    // unknown_hosts.
    auto check_hop = [&](const std::string& via, const std::string& over, TreePath path) {
      const auto node = doc.host(via);
      if (!node) return;
      // A host without `nets` is on no network, so a route through it is reported whatever its
      // `over` says.
      const auto nets = s.nodes[*node].nets.value_or(std::vector<std::string>{});
      if (std::find(nets.begin(), nets.end(), over) == nets.end()) {
        path.push_back({"over", 0, false});
        add(out, path, "host " + quoted(s.nodes[*node].name) + " is not on the network " + quoted(over));
      }
    };
    for (std::size_t r = 0; r < s.router->routes.size(); ++r) {
      const RouteData& route = s.router->routes[r];
      TreePath path = {{"router", 0, false}, {"routes", 0, false}, {"", r, true}};
      check_hop(route.via, route.over, path);
      const auto alts = route.alts.value_or(std::vector<RouteHop>{});
      for (std::size_t a = 0; a < alts.size(); ++a) {
        TreePath alt = path;
        alt.push_back({"alts", 0, false});
        alt.push_back({"", a, true});
        check_hop(alts[a].via, alts[a].over, alt);
      }
    }
  }
  for (std::size_t n = 0; n < s.nodes.size(); ++n) {
    const NodeData& node = s.nodes[n];
    const auto stations = node.stations.value_or(std::vector<std::string>{});
    const auto tube = node.tube.value_or(std::vector<TubeSend>{});
    for (std::size_t t = 0; t < tube.size(); ++t) {
      // A send must go to a station listed on the same host. With stations A and B, a send to C is
      // reported at its `to`; a host that lists no stations has each of its sends reported.
      if (std::find(stations.begin(), stations.end(), tube[t].to) == stations.end()) {
        add(out, {{"nodes", 0, false}, {"", n, true}, {"tube", 0, false}, {"", t, true}, {"to", 0, false}},
            "host " + quoted(node.name) + " has no station " + quoted(tube[t].to));
      }
    }
    for (std::size_t f = 0; f < node.files.size(); ++f) {
      const auto& copy_of = node.files[f].copy_of;
      if (!copy_of) continue;
      const std::size_t colon = copy_of->find(':');
      // The split is at the first colon: `db:notas.txt` gives host db and file notas.txt, and
      // further colons stay in the file name. Text without a colon yields no host and gets the
      // same finding as an unknown one.
      const auto source = colon == std::string::npos ? std::nullopt : doc.host(copy_of->substr(0, colon));
      TreePath path = {{"nodes", 0, false}, {"", n, true}, {"files", 0, false}, {"", f, true}, {"copyOf", 0, false}};
      if (!source) {
        add(out, path, quoted(*copy_of) + " names no host's file (host:file)");
      } else if (!has_file(s.nodes[*source], copy_of->substr(colon + 1))) {
        add(out, path, "host " + quoted(s.nodes[*source].name) + " has no file " + quoted(copy_of->substr(colon + 1)));
      }
    }
  }
  return out;
}

// A number held as floating gives no integer, so the comparisons built on this skip it instead of
// rounding.
std::optional<std::int64_t> integer_of(const json::Number& n) {
  switch (n.kind) {
    case json::Number::Kind::unsigned_int: return static_cast<std::int64_t>(n.u);
    case json::Number::Kind::negative_int: return n.i;
    case json::Number::Kind::floating: break;
  }
  return std::nullopt;
}

// Conditions that contradict themselves within one record.
Findings contradictions(const Document& doc) {
  Findings out;
  struct Pair {
    std::string_view first;
    std::string_view second;
  };
  // Lists of names required and refused by the same record.
  constexpr std::array name_pairs = {Pair{"ifKnows", "ifLacks"}, Pair{"has", "lacks"}};
  walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
    if (!value.as_object()) return;
    for (const auto& pair : name_pairs) {
      const json::Value* wanted = value.find(pair.first);
      const json::Value* refused = value.find(pair.second);
      // The walk visits records of many sorts, and a member called `has` need not be a list in
      // each; unless both members are lists the pair is skipped.
      if (!wanted || !refused || !wanted->as_array() || !refused->as_array()) continue;
      for (const auto& name : *wanted->as_array()) {
        const auto& list = *refused->as_array();
        if (name.as_string() && std::any_of(list.begin(), list.end(), [&](const json::Value& other) {
              return other.as_string() && *other.as_string() == *name.as_string();
            })) {
          add(out, path,
              quoted(*name.as_string()) + " is both in `" + std::string(pair.first) + "` and in `" +
                  std::string(pair.second) + "`: the condition never holds");
        }
      }
    }
    const json::Value* marks = value.find("ifMarks");
    const json::Value* unset = value.find("ifUnset");
    if (marks && unset && marks->as_object() && unset->as_array()) {
      for (const auto& name : *unset->as_array()) {
        if (name.as_string() && marks->as_object()->count(*name.as_string())) {
          add(out, path,
              "mark " + quoted(*name.as_string()) +
                  " is both in `ifMarks` and in `ifUnset`: the condition never holds");
        }
      }
    }
    const json::Value* at_least = value.find("ifAtLeast");
    const json::Value* below = value.find("ifBelow");
    if (at_least && below && at_least->as_object() && below->as_object()) {
      // Walks the lower bounds and looks up the upper bound of the same mark, so a mark bounded on
      // one side alone is never compared.
      for (const auto& [name, low] : *at_least->as_object()) {
        const json::Value* high = below->find(name);
        const auto from = low.as_number() ? integer_of(*low.as_number()) : std::nullopt;
        const auto to = high && high->as_number() ? integer_of(*high->as_number()) : std::nullopt;
        // The range includes its lower bound and excludes its upper one, so equal bounds already
        // leave nothing: at least 3 and below 3 is reported, while at least 2 and below 3 still
        // allows 2.
        if (from && to && *from >= *to) {
          add(out, path,
              "mark " + quoted(name) + " can never be at least " + std::to_string(*from) + " and below " +
                  std::to_string(*to) + ": the condition never holds");
        }
      }
    }
  });
  return out;
}

Findings choices_never_open(const Document& doc) {
  Findings out;
  const auto& choices = doc.story.ending.choices;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // An absent `when` is not the same as an empty one: the first is passed over here, the second
    // reported.
    if (choices[i].when && choices[i].when->empty()) {
      add(out, {{"ending", 0, false}, {"choices", 0, false}, {"", i, true}, {"when", 0, false}},
          "an empty `when`: the choice can never be taken");
    }
  }
  return out;
}

// The ending a mark `final` (or, in the night shift, `base.final`) is tested
// for must be one that can be reached.
Findings unknown_endings(const Document& doc) {
  Findings out;
  // Stays empty in a document without choices, and tests of `final` are then not checked, as the
  // document cannot say which ids are valid.
  std::set<std::string> own;
  for (const auto& choice : doc.story.ending.choices) own.insert(choice.id);
  // Patterns are used here instead of the mentions because the value is needed for `notMarks` too,
  // and its row in `places` does not keep it.
  static const std::vector<PathPattern> tests = {PathPattern("**.ifMarks.*"), PathPattern("**.marks.*"),
                                                 PathPattern("**.notMarks.*"), PathPattern("**.forgiveIf[].*")};
  walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
    if (!value.as_string() ||
        std::none_of(tests.begin(), tests.end(), [&](const auto& p) { return p.matches(path); })) {
      return;
    }
    // The path has a last step here because a pattern matched. That step is the whole mark name,
    // so `base.final` is one key and not two steps.
    const std::string& mark = path.back().key;
    const std::string& ending = *value.as_string();
    if (mark == "final" && !own.empty() && !own.count(ending)) {
      add(out, path, "no ending choice has the id " + quoted(ending));
    } else if (mark == "base.final" && !doc.context.campaign_endings.empty() &&
               !doc.context.campaign_endings.count(ending)) {
      add(out, path, "the campaign has no ending " + quoted(ending));
    }
  });
  return out;
}

// Commands suggested by hints and typed by the main path that name a file, a
// host or a person of the chapter.
std::string lower(std::string_view text) {
  // Folds A to Z only. The bytes of other letters, such as accented ones in UTF-8, pass through
  // unchanged, and the locale plays no part.
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const PersonData* person_with_id(const Document& doc, std::string_view argument) {
  // Just the argument is lowered, so ids in the document must be in lower case to be found: `ask
  // Marina` looks for the id marina.
  const std::string id = lower(argument);
  for (const auto& person : doc.story.people) {
    if (person.id == id) return &person;
  }
  return nullptr;
}

bool names_file(const Document& doc, std::string_view argument) {
  return doc.file_names.count(std::string(argument)) > 0;
}
bool names_host(const Document& doc, std::string_view argument) { return doc.host(argument).has_value(); }
bool names_speakable_person(const Document& doc, std::string_view argument) {
  const PersonData* person = person_with_id(doc, argument);
  // Being a known person is not enough: the record needs a `style`, or `own` given as true.
  return person && (person->style || person->own.value_or(false));
}
bool names_granting_person(const Document& doc, std::string_view argument) {
  const PersonData* person = person_with_id(doc, argument);
  // Both members are needed, so a person with `grants` but no `lines` is reported for `ask` just
  // like an unknown id.
  return person && person->lines && person->grants;
}

// `names` gets the bare argument and says whether it fits the command; `missing` begins the
// message when it does not, with the quoted argument after it.
struct NamingCommand {
  std::string_view word;
  bool (*names)(const Document&, std::string_view argument);
  std::string_view missing;
};

// A command whose word is not in this table passes unchecked. A new row needs a function that
// judges the first argument, the only one check_command extracts.
constexpr std::array naming_commands = {
    NamingCommand{"read", names_file, "no host has a file"},
    NamingCommand{"cat", names_file, "no host has a file"},
    NamingCommand{"show", names_file, "no host has a file"},
    NamingCommand{"link", names_host, "no host is called or addressed"},
    NamingCommand{"impersonate", names_speakable_person, "no person who can be spoken as has the id"},
    NamingCommand{"ask", names_granting_person, "no person who can grant access has the id"},
};

void check_command(const Document& doc, std::string_view line, const TreePath& path, Findings& out) {
  // Leading spaces are dropped first so that they are not taken for the end of the word. A blank
  // line, or a word with no space after it, names nothing and ends the check.
  auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  line.remove_prefix(first);
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return;
  const std::string_view word = line.substr(0, space);
  std::string_view argument = line.substr(space + 1);
  // Cuts at the next space, or keeps the rest if there is none: both `read nota.txt now` and `read
  // nota.txt` leave nota.txt.
  argument = argument.substr(0, argument.find(' '));
  if (argument.empty() || argument[0] == '-' || argument[0] == '<') return;
  for (const auto& command : naming_commands) {
    if (command.word == word && !command.names(doc, argument)) {
      add(out, path, quoted(line) + ": " + std::string(command.missing) + " " + quoted(argument));
    }
  }
}

Findings commands_name_nothing(const Document& doc) {
  Findings out;
  const auto hints = doc.story.hints.value_or(std::vector<HintData>{});
  for (std::size_t i = 0; i < hints.size(); ++i) {
    if (!hints[i].try_) continue;
    const TreePath path = {{"hints", 0, false}, {"", i, true}, {"try", 0, false}};
    // The view refers to the local copy in `hints`, which lives until the method returns.
    std::string_view rest = *hints[i].try_;
    constexpr std::string_view separator = " · ";
    while (true) {
      // `read a · link b` is checked as `read a` and then as `link b`. At the last piece `cut` is
      // npos, so substr takes the remainder, and the loop ends after checking it.
      const std::size_t cut = rest.find(separator);
      check_command(doc, rest.substr(0, cut), path, out);
      if (cut == std::string_view::npos) break;
      // Steps by the separator's size in bytes; in UTF-8 that is four for its three characters, so
      // a literal 3 would leave a space behind.
      rest.remove_prefix(cut + separator.size());
    }
  }
  const auto main_path = doc.story.main_path.value_or(std::vector<std::string>{});
  for (std::size_t i = 0; i < main_path.size(); ++i) {
    // An entry of the main path is taken as one command and not split at the separator.
    check_command(doc, main_path[i], {{"mainPath", 0, false}, {"", i, true}}, out);
  }
  return out;
}

// Text keys the engine builds from what the document holds.
Findings missing_text_keys(const Document& doc) {
  Findings out;
  // Without a text table there is nothing to compare with, so the rule gives no findings. An empty
  // table is different: each key needed is then reported.
  if (!doc.context.text_keys) return out;
  const auto& keys = *doc.context.text_keys;
  auto need = [&](const TreePath& path, const std::string& key) {
    if (!keys.count(key)) add(out, path, "text key " + quoted(key) + " is missing from the text table");
  };
  static const PathPattern presence("**.[].presence");
  static const PathPattern scene("**.[].scene");
  static const PathPattern fade_part("fade[].part");
  walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
    const std::string* text = value.as_string();
    if (!text) return;
    // The key is a fixed prefix plus the document's text, so a `fade` step with the part mapa
    // needs `fade.mapa`. Renaming such a text in a story therefore calls for a new key in the
    // table.
    if (presence.matches(path)) need(path, "presence." + *text);
    if (scene.matches(path)) need(path, "scene." + *text);
    if (fade_part.matches(path)) need(path, "fade." + *text);
  });
  // The ending report names the persona with which a grant was won.
  for (std::size_t p = 0; p < doc.story.people.size(); ++p) {
    const PersonData& person = doc.story.people[p];
    if (!person.grants) continue;
    const auto trusts = person.trusts.value_or(std::vector<std::string>{});
    for (std::size_t t = 0; t < trusts.size(); ++t) {
      // Built for each trusted persona of a person with grants: a trust in x needs `end.path.x`.
      // The finding points at the entry in `trusts`.
      need({{"people", 0, false}, {"", p, true}, {"trusts", 0, false}, {"", t, true}}, "end.path." + trusts[t]);
    }
  }
  return out;
}

// Entries that an earlier entry of the same list always takes the place of:
// a hint after one whose condition always holds, a threshold or fade step
// after one with the same minute or panel, an option of a question after one
// with the same id.
Findings never_reached(const Document& doc) {
  Findings out;
  const StoryData& s = doc.story;
  const auto hints = s.hints.value_or(std::vector<HintData>{});
  for (std::size_t i = 0; i < hints.size(); ++i) {
    // A condition counts as empty when it equals a default HintCondition, with no field given. If
    // hint 2 of five is the first such one, hints 3 and 4 are reported and the outer loop stops;
    // going on could report them again.
    if (hints[i].when != HintCondition{}) continue;
    for (std::size_t later = i + 1; later < hints.size(); ++later) {
      add(out, {{"hints", 0, false}, {"", later, true}},
          "never given: hints[" + std::to_string(i) + "] always holds before it");
    }
    break;
  }
  auto first_at = [&](const std::vector<Threshold>& list, TreePath path) {
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
      // insert tells whether the value is new: with `at` values 10, 20, 10 the entry at index 2 is
      // reported. The list need not be sorted, since the place in the list decides which entry
      // came first.
      if (seen.insert(list[i].at).second) continue;
      TreePath entry = path;
      entry.push_back({"", i, true});
      add(out, entry, "never fires: an earlier entry has the same `at` " + std::to_string(list[i].at));
    }
  };
  first_at(s.sentinel.thresholds, {{"sentinel", 0, false}, {"thresholds", 0, false}});
  if (s.desktop && s.desktop->perception) {
    first_at(*s.desktop->perception, {{"desktop", 0, false}, {"perception", 0, false}});
  }
  std::set<std::string> parts;
  const auto fade = s.fade.value_or(std::vector<FadeStep>{});
  for (std::size_t i = 0; i < fade.size(); ++i) {
    if (!parts.insert(fade[i].part).second) {
      add(out, {{"fade", 0, false}, {"", i, true}}, "never fires: an earlier step fades " + quoted(fade[i].part));
    }
  }
  // Play stops at `stopAt`: nothing timed later comes due.
  if (s.stop_at) {
    static const std::vector<PathPattern> timed = {PathPattern("timeline[].at"), PathPattern("fade[].at"),
                                                   PathPattern("hunt.steps[].at"),
                                                   PathPattern("desktop.schedule[].at")};
    walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
      const auto at = value.as_number() ? integer_of(*value.as_number()) : std::nullopt;
      // An entry exactly at the stop still passes: with `stopAt` 300, one at 300 is kept and one
      // at 301 reported. The cheap number test runs before the patterns, as the walk visits the
      // whole tree.
      if (!at || *at <= *s.stop_at ||
          std::none_of(timed.begin(), timed.end(), [&](const PathPattern& p) { return p.matches(path); })) {
        return;
      }
      // The last step is `at` itself; without it the finding points at the whole entry, as the
      // others of this rule do.
      TreePath entry(path.begin(), path.end() - 1);
      add(out, entry, "never fires: play stops at " + std::to_string(*s.stop_at));
    });
  }
  static const PathPattern asks("**.ask");
  walk_tree(doc.tree, [&](const TreePath& path, const json::Value& value) {
    const json::Value* choices = value.find("choices");
    if (!asks.matches(path) || !choices || !choices->as_array()) return;
    std::set<std::string> ids;
    for (std::size_t i = 0; i < choices->as_array()->size(); ++i) {
      const std::string* id = member_text((*choices->as_array())[i], "id");
      // Ids are compared in lower case, so `Sim` after `sim` is a repeat. An option without a text
      // id is skipped and does not shadow a later one.
      if (!id || ids.insert(lower(*id)).second) continue;
      TreePath entry = path;
      entry.push_back({"choices", 0, false});
      entry.push_back({"", i, true});
      add(out, entry, "never chosen: " + quoted(*id) + " is the id of an earlier option");
    }
  });
  return out;
}

struct Rule {
  std::string_view name;
  Findings (*check)(const Document&);
};

// The order here is the order of the findings, as lint_story runs down the table. A check takes
// effect only once it has a row.
constexpr std::array rules = {
    Rule{"marks never set", marks_never_set},
    Rule{"knowledge never given", knowledge_never_given},
    Rule{"unknown hosts", unknown_hosts},
    Rule{"unknown files", unknown_files},
    Rule{"unknown ids", unknown_ids},
    Rule{"processes and files of a host", process_and_file_checks},
    Rule{"night-shift devices", night_device_checks},
    Rule{"contradicting conditions", contradictions},
    Rule{"choices never open", choices_never_open},
    Rule{"entries never reached", never_reached},
    Rule{"unknown endings", unknown_endings},
    Rule{"commands naming nothing", commands_name_nothing},
    Rule{"missing text keys", missing_text_keys},
};

}  // namespace

LintContext carried_context(std::string_view story_id, std::span<const StoryData* const> earlier) {
  LintContext context;
  const auto before = earlier_in_chain(story_id);
  auto precedes = [&](std::string_view from) { return std::find(before.begin(), before.end(), from) != before.end(); };
  // These entries stay even when the earlier chapters' documents are at hand; the marks found
  // there are added to them further down.
  for (const auto& entry : carried_marks) {
    if (precedes(entry.from)) add_name(context.marks, entry);
  }
  // Once the chapter that gives a carried name is written, its document says
  // exactly which names it gives: the `echo.` names of its echoes.
  auto written = [&](std::string_view id) {
    return std::any_of(earlier.begin(), earlier.end(), [&](const StoryData* story) { return story->id == id; });
  };
  for (const auto& entry : carried_knowledge) {
    // For chapter4 with chapter3 in `earlier`, the `echo.` prefix is left out and the loop below
    // adds exact names such as `echo.mar`. Without chapter3 the prefix stays and lets any echo
    // name pass.
    if (precedes(entry.from) && !written(entry.from)) add_name(context.knowledge, entry);
  }
  for (const auto& entry : campaign_marks) {
    // `before` is empty for the first entry of a chain and for an id outside both chains, so
    // neither gets the `later` marks.
    if (entry.into == story_id || (entry.into == "later" && !before.empty())) add_name(context.marks, entry);
  }
  for (const StoryData* story : earlier) {
    // Gathering stores the context without consulting it, so an empty one will do. It is declared
    // before `doc` because `doc` keeps a reference to it.
    const LintContext nothing;
    const Document doc(*story, nothing);
    // Only the names cross over. The values are dropped, so a later chapter's test of such a mark
    // is judged by its name alone.
    for (const auto& [mark, values] : doc.mark_values) context.marks.names.insert(mark);
    for (const auto& name : doc.engine_marks.names) context.marks.names.insert(name);
    for (const auto& prefix : doc.engine_marks.prefixes) context.marks.prefixes.push_back(prefix);
    // Other knowledge the earlier chapter gives stays behind, so testing for it in this story is
    // reported unless the story gives it again.
    for (const auto& echo : story->echoes.value_or(std::vector<EchoData>{}))
      context.knowledge.names.insert("echo." + echo.id);
  }
  return context;
}

std::vector<LintFinding> lint_story(const StoryData& story, const LintContext& context) {
  // One Document serves the whole table of rules, so the mentions and indexes are built once per
  // story.
  const Document doc(story, context);
  std::vector<LintFinding> findings;
  for (const auto& rule : rules) {
    auto found = rule.check(doc);
    findings.insert(findings.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  }
  return findings;
}

LintContext built_in_context(StoryLoader& loader, std::string_view story_id, Language language) {
  // Keeps the loaded stories alive while `earlier` points at them; carried_context has finished
  // with the pointers before this goes out of scope.
  std::vector<StoryHandle> held;
  std::vector<const StoryData*> earlier;
  for (std::string_view id : earlier_in_chain(story_id)) {
    auto story = loader.load(id, language);
    // A chapter that does not load is left out without an error and then counts as not yet
    // written, so the fixed lists alone speak for it.
    if (story) held.push_back(*story);
  }
  for (const auto& story : held) earlier.push_back(story.get());
  LintContext context = carried_context(story_id, earlier);
  // Night stories get their endings from the last main chapter too. If it does not load, the set
  // stays empty and unknown_endings leaves `base.final` unchecked.
  if (auto last = loader.load(main_chain.back(), language)) {
    for (const auto& choice : (*last)->ending.choices) context.campaign_endings.insert(choice.id);
  }
  // May hold no value, which turns missing_text_keys off for this language.
  context.text_keys = built_in_text_keys(language);
  return context;
}

std::optional<std::set<std::string>> built_in_text_keys(Language language) {
  const std::string name = std::string(language_code(language)) + ".json";
  for (const auto& file : engine::embedded_text_tables()) {
    // The first table with that name decides: if it cannot be used, the result is no value, the
    // same as when no table has the name.
    if (file.name == name) return text_table_keys(file.bytes);
  }
  return std::nullopt;
}

std::optional<std::set<std::string>> text_table_keys(std::string_view text) {
  auto table = json::parse_json_value(text);
  if (!table || !table->as_object()) return std::nullopt;
  std::set<std::string> keys;
  for (const auto& [key, value] : *table->as_object()) {
    // A single value that is not text rejects the whole table instead of dropping its key, since a
    // partial set would make keys look missing. An empty object is accepted and gives an empty
    // set, which is not the same as no value.
    if (!value.as_string()) return std::nullopt;
    keys.insert(key);
  }
  return keys;
}

}  // namespace hv::story
