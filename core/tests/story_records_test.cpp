/*
 * Pins down how story records are read from JSON and written back. Small templates read a text as
 * a chosen record type and reduce the outcome to "ok" or an error text with its position, so one
 * table can hold cases for different types. The tests go through record names and field counts,
 * the reading rules, the two written forms of a record, absent against empty values, map order,
 * nesting depth and a round trip through the dump. The declared order of fields matters
 * throughout, because the array form assigns values by position.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "story/story_data.hpp"

namespace hv::story {
namespace {

// "ok", or the error text with its position.
template <class T>
std::string outcome(std::string_view text) {
  // The result holds either a record or an error, so the error is asked for only once the result
  // has tested false.
  auto result = read_document<T>(text);
  return result ? "ok" : result.error().text();
}

// For texts that are meant to be valid. A failed read is recorded with its error text and a
// default record is returned, so the test runs on and T must be default-constructible.
template <class T>
T read_ok(std::string_view text) {
  auto result = read_document<T>(text);
  EXPECT_TRUE(result) << (result ? "" : result.error().text());
  return result ? *result : T{};
}

// Gives the object form, with keys; array_form below gives the positional one.
std::string dump(const StoryData& story) {
  json::Writer writer(true);
  write_value(writer, story);
  return writer.take();
}

// The array form of a record: its fields by position (nested records stay in
// the object form).
template <class T>
std::string array_form(const T& record) {
  // The field table supplies both the values and their order, and that order is the one the reader
  // assigns positions by. TimeServerData{"ntp-hbr", nullopt} would become ["ntp-hbr",null]: an
  // absent value still needs its null, or the values after it would move up one place.
  json::Writer writer;
  writer.begin_array();
  for (const auto& f : RecordSchema<T>::table().fields) f.write(writer, record);
  writer.end_array();
  return writer.take();
}

// Binary mode hands the bytes over as they are stored, line ends included.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(HV_FIXTURES) + "/records/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A small document that read_story accepts, and the base for other tests. Its layout matters too:
// it takes up four lines, which the test of trailing characters counts on, and its first byte is
// the opening brace, after which further keys are inserted.
constexpr std::string_view minimal_story =
    R"({"title": "t", "start": "127.0.0.1", "clockStart": 527, "deadline": 1020, "intro": [],
  "stageMessages": [""], "stageDown": "", "people": [], "nodes": [],
  "sentinel": {"wake": [], "thresholds": [], "purge": [], "riskyPersona": [], "report": []},
  "deadlineBeats": [], "ending": {"beats": [], "choices": [], "after": {}}})";

// Every record answers to its own name, and its array form to its field
// count: both are part of the error texts authors see.
template <class T>
void expect_named(const std::string& name, std::size_t fields) {
  // The calls share the same two assertions, so the trace is what tells which record failed.
  SCOPED_TRACE(name);
  // The one defaulted field of VocabData comes first, so an empty array
  // stops at the second field.
  const std::size_t present = std::is_same_v<T, VocabData> ? 1 : 0;
  EXPECT_EQ(outcome<T>("[]"), "invalid length " + std::to_string(present) + ", expected struct " + name + " with " +
                                  std::to_string(fields) + " elements at line 1 column 2");
  // A bare number is neither an object nor an array, so the error names the record but leaves out
  // the field count.
  EXPECT_EQ(outcome<T>("1"), "invalid type: integer `1`, expected struct " + name + " at line 1 column 1");
}

// The numbers are the sizes of the field tables. Adding or removing a field changes the count here
// and also the length of that record's array form, so positional texts further down have to change
// with it.
TEST(StoryRecords, EveryRecordNamesItselfAndItsLength) {
  expect_named<StoryData>("StoryData", 55);
  expect_named<Epigraph>("Epigraph", 2);
  expect_named<PrologueData>("PrologueData", 4);
  expect_named<QuestionData>("QuestionData", 4);
  expect_named<AnswerData>("AnswerData", 3);
  expect_named<PersonData>("PersonData", 17);
  expect_named<VoiceRule>("VoiceRule", 6);
  expect_named<TargetLines>("TargetLines", 6);
  expect_named<CatchData>("CatchData", 3);
  expect_named<DoubtData>("DoubtData", 3);
  expect_named<SentinelData>("SentinelData", 7);
  expect_named<Threshold>("Threshold", 2);
  expect_named<SentinelException>("SentinelException", 3);
  expect_named<TalkData>("TalkData", 3);
  expect_named<TalkTopic>("TalkTopic", 5);
  expect_named<EndingData>("EndingData", 8);
  expect_named<Choice>("Choice", 6);
  expect_named<ChoiceCondition>("ChoiceCondition", 4);
  expect_named<Finale>("Finale", 6);
  expect_named<HintData>("HintData", 4);
  expect_named<HintCondition>("HintCondition", 13);
  expect_named<ShowData>("ShowData", 4);
  expect_named<TimedBeat>("TimedBeat", 3);
  expect_named<FadeStep>("FadeStep", 3);
  expect_named<ThreadData>("ThreadData", 4);
  expect_named<DeadlineMask>("DeadlineMask", 3);
  expect_named<ProtagonistData>("ProtagonistData", 4);
  expect_named<ReadingData>("ReadingData", 2);
  expect_named<ManPage>("ManPage", 3);
  expect_named<EchoData>("EchoData", 8);
  expect_named<LighterData>("LighterData", 2);
  expect_named<SweepData>("SweepData", 12);
  expect_named<HuntData>("HuntData", 8);
  expect_named<HuntStep>("HuntStep", 6);
  expect_named<SendData>("SendData", 3);
  expect_named<SendTarget>("SendTarget", 3);
  expect_named<NetworkData>("NetworkData", 6);
  expect_named<RouterData>("RouterData", 3);
  expect_named<RouteData>("RouteData", 5);
  expect_named<RouteHop>("RouteHop", 2);
  expect_named<TimeServerData>("TimeServerData", 2);
  expect_named<WatcherData>("WatcherData", 5);
  expect_named<ReportData>("ReportData", 5);
  expect_named<PrintRule>("PrintRule", 4);
  expect_named<NeedleData>("NeedleData", 5);
  expect_named<MailData>("MailData", 10);
  expect_named<FilePart>("FilePart", 2);
  expect_named<ContactData>("ContactData", 5);
  expect_named<TopicData>("TopicData", 8);
  expect_named<VocabData>("VocabData", 4);
  expect_named<ConceptData>("ConceptData", 3);
  expect_named<PuzzleData>("PuzzleData", 17);
  expect_named<DesktopData>("DesktopData", 8);
  expect_named<VisionLevel>("VisionLevel", 2);
  expect_named<AppData>("AppData", 7);
  expect_named<ScheduleEntry>("ScheduleEntry", 15);
  expect_named<ElementData>("ElementData", 5);
  expect_named<DesktopAction>("DesktopAction", 11);
  expect_named<TypeAction>("TypeAction", 7);
  expect_named<TypeMiss>("TypeMiss", 2);
  // Two array texts in form_pairs spell out these 56 places one by one and must grow or shrink
  // with this number.
  expect_named<Beat>("Beat", 56);
  expect_named<ProgressBeat>("ProgressBeat", 2);
  expect_named<FeedBeat>("FeedBeat", 4);
  expect_named<ReportEvent>("ReportEvent", 4);
  expect_named<SignalBeat>("SignalBeat", 3);
  expect_named<ReadCheck>("ReadCheck", 3);
  expect_named<CloseNet>("CloseNet", 2);
  expect_named<ShiftJobs>("ShiftJobs", 2);
  expect_named<AliasCheck>("AliasCheck", 2);
  expect_named<AskData>("AskData", 5);
  expect_named<AskChoice>("AskChoice", 2);
  expect_named<TypedAsk>("TypedAsk", 10);
  expect_named<NodeData>("NodeData", 29);
  expect_named<Defense>("Defense", 6);
  expect_named<PasswordData>("PasswordData", 6);
  expect_named<ChallengeData>("ChallengeData", 7);
  expect_named<ChallengeStep>("ChallengeStep", 4);
  expect_named<JobData>("JobData", 13);
  expect_named<CancelData>("CancelData", 3);
  expect_named<CameraData>("CameraData", 3);
  expect_named<CameraView>("CameraView", 4);
  expect_named<TubeSend>("TubeSend", 6);
  expect_named<ProcData>("ProcData", 6);
  expect_named<FileData>("FileData", 24);
  expect_named<StreamLine>("StreamLine", 2);
}

// read_story with the outcome signature of the other readers.
std::string story_outcome(std::string_view text) {
  // read_story isn't a template over the record type, so this wrapper gives it the signature that
  // RuleCase::read expects.
  auto result = read_story(text);
  return result ? "ok" : result.error().text();
}

// One reading rule as data: a text, the reader to run on it and the exact outcome.
struct RuleCase {
  const char* rule;
  // A plain function pointer hides the record type, so outcome<HintData>, outcome<Beat> and
  // story_outcome can stand in one array.
  std::string (*read)(std::string_view);
  const char* text;
  // Either "ok" or the whole error text. Line and column are part of it, so editing a case's text
  // usually moves the expected column as well.
  const char* expected;
};

// Several rules show best in pairs. A repeated undeclared key is skipped, but a repeated declared
// key is an error even if its first value was null, and it is raised at the key: in the `id` case
// at column 16, the closing quote, before the broken value is reached. Integer fields refuse 2.0,
// 1e3 and -0 because these are read as floating point, while 9223372036854775808 is an integer out
// of range. An optional field may be missing from an object, but in the array form its place needs
// a null; a field with a default may be missing yet does not accept null.
const RuleCase rule_cases[] = {
    // Object form.
    {"undeclared keys are skipped, repeated or not", outcome<HintData>,
     R"({"when": {}, "Ruri": 1, "zz": [[{"a": [1]}]], "ruri": "x", "zz": null})", "ok"},
    {"a required key absent", outcome<HintData>, R"({"ruri": "x"})", "missing field `when` at line 1 column 13"},
    {"of two absent keys the first declared is named", outcome<SentinelData>,
     R"({"thresholds": [], "purge": [], "riskyPersona": []})", "missing field `wake` at line 1 column 51"},
    {"a key given twice, the first time null", outcome<ThreadData>,
     R"({"id": "a", "title": "b", "expiresAt": null, "expiresAt": 5})",
     "duplicate field `expiresAt` at line 1 column 56"},
    {"the duplicate is found before its value", outcome<ThreadData>, R"({"id": "a", "id": })",
     "duplicate field `id` at line 1 column 16"},
    // Null.
    {"null for a required text", outcome<Epigraph>, R"({"text": null, "source": "s"})",
     "invalid type: null, expected a string at line 1 column 13"},
    {"null for a required list", outcome<RouterData>, R"({"node": "n", "routes": null})",
     "invalid type: null, expected a sequence at line 1 column 28"},
    {"null for a required record", outcome<HintData>, R"({"when": null, "ruri": "x"})",
     "invalid type: null, expected struct HintCondition at line 1 column 13"},
    {"null inside a list of steps", outcome<DeadlineMask>, R"({"text": "t", "until": [], "reveal": [null]})",
     "invalid type: null, expected struct Beat at line 1 column 42"},
    {"null for a map value", outcome<EndingData>, R"({"beats": [], "choices": [], "after": {"venn": null}})",
     "invalid type: null, expected a sequence at line 1 column 51"},
    // Wrong kinds.
    {"a number for a text", outcome<ManPage>, R"({"name": 5, "text": ""})",
     "invalid type: integer `5`, expected a string at line 1 column 10"},
    {"a number for a flag", outcome<ProtagonistData>, R"({"id": "s", "user": "s", "root": 1})",
     "invalid type: integer `1`, expected a boolean at line 1 column 34"},
    {"a string for a flag", outcome<ProtagonistData>, R"({"id": "s", "user": "s", "root": "true"})",
     "invalid type: string \"true\", expected a boolean at line 1 column 39"},
    {"a misspelt literal", outcome<ProtagonistData>, R"({"id": "s", "user": "s", "root": tru})",
     "expected ident at line 1 column 37"},
    {"a fraction for an integer", outcome<ReadingData>, R"({"start": 2.0})",
     "invalid type: floating point `2.0`, expected i64 at line 1 column 13"},
    {"an exponent for an integer", outcome<ReadingData>, R"({"start": 1e3})",
     "invalid type: floating point `1000.0`, expected i64 at line 1 column 13"},
    {"minus zero for an integer", outcome<ReadingData>, R"({"start": -0})",
     "invalid type: floating point `-0.0`, expected i64 at line 1 column 12"},
    {"an array for a map", outcome<EndingData>, R"({"beats": [], "choices": [], "after": []})",
     "invalid type: sequence, expected a map at line 1 column 38"},
    {"an object for a list", outcome<DeadlineMask>, R"({"text": "t", "until": {}})",
     "invalid type: map, expected a sequence at line 1 column 23"},
    {"a number as a mark value", outcome<TimedBeat>, R"({"at": 1, "ifMarks": {"a": 1}, "beats": []})",
     "invalid type: integer `1`, expected a string at line 1 column 28"},
    {"a fraction as a counter value", outcome<CameraView>, R"({"at": 1, "text": "", "ifAtLeast": {"a": 2.5}})",
     "invalid type: floating point `2.5`, expected i64 at line 1 column 44"},
    {"a string for a record", outcome<HintData>, R"({"when": "x", "ruri": "x"})",
     "invalid type: string \"x\", expected struct HintCondition at line 1 column 12"},
    {"null inside an inner list of a list of lists", outcome<TopicData>,
     R"({"id": "q", "concepts": [["a"], [null]], "reply": ""})",
     "invalid type: null, expected a string at line 1 column 37"},
    // Ranges.
    {"the largest integer", outcome<ReadingData>, R"({"start": 9223372036854775807})", "ok"},
    {"the smallest integer", outcome<ReadingData>, R"({"start": -9223372036854775808})", "ok"},
    {"one above the largest integer", outcome<ReadingData>, R"({"start": 9223372036854775808})",
     "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 29"},
    {"a leading zero", outcome<ReadingData>, R"({"start": 007})", "invalid number at line 1 column 12"},
    {"a number beyond the float range", outcome<NetworkData>, R"({"id": "a", "name": "a", "cidr": "", "x": 1e400})",
     "number out of range at line 1 column 47"},
    // Array form.
    {"an array one short", outcome<TimedBeat>, "[615, null]",
     "invalid length 2, expected struct TimedBeat with 3 elements at line 1 column 11"},
    {"an array one long", outcome<TimedBeat>, "[615, null, [], 1]", "trailing characters at line 1 column 17"},
    {"an array with a trailing comma", outcome<TimedBeat>, "[615, null, [],]", "trailing comma at line 1 column 16"},
    {"null for a required position", outcome<NodeData>, R"([null, null])",
     "invalid type: null, expected a string at line 1 column 11"},
    {"a trailing defaulted field left out", outcome<VocabData>, "[[], []]",
     "invalid length 2, expected struct VocabData with 4 elements at line 1 column 8"},
    {"every position given", outcome<VocabData>, "[[], [], null, null]", "ok"},
    {"a defaulted field absent", outcome<VocabData>, R"({"concepts": []})", "ok"},
    {"a defaulted field given null", outcome<VocabData>, R"({"start": null, "concepts": []})",
     "invalid type: null, expected a sequence at line 1 column 14"},
    // Enumerations.
    {"a second name", outcome<Beat>, R"({"scene": "twin_color", "presence": "fades"})", "ok"},
    {"the one-key object form", outcome<Beat>, R"({"scene": {"feed_flood": null}})", "ok"},
    {"a name in other letter case", outcome<Beat>, R"({"scene": "ZoomOut"})",
     "unknown variant `ZoomOut`, expected one of `zoomOut`, `zoom_out`, `feedFlood`, `feed_flood`, `twinColor`, "
     "`twin_color`, `empty` at line 1 column 19"},
    {"an unknown element kind", outcome<ElementData>, R"({"id": "a", "kind": "window"})",
     "unknown variant `window`, expected one of `button`, `field`, `text`, `list` at line 1 column 28"},
    {"a value in the one-key object form", outcome<Beat>, R"({"presence": {"twin": 1}})",
     "invalid type: integer `1`, expected unit at line 1 column 23"},
    {"a number for an enumeration", outcome<FeedBeat>, R"({"who": "a", "text": "b", "style": 2})",
     "expected value at line 1 column 36"},
    {"null for a required enumeration", outcome<ElementData>, R"({"id": "a", "kind": null})",
     "expected value at line 1 column 21"},
    // Records inside themselves.
    {"a finale inside a finale", outcome<Finale>,
     R"({"commands": [], "ask": [], "beats": [], "then": [[], [], null, [], true, null]})", "ok"},
    // The document itself.
    {"a document that is no record", story_outcome, "5",
     "invalid type: integer `5`, expected struct StoryData at line 1 column 1"},
    {"an empty document", story_outcome, "", "EOF while parsing a value at line 1 column 0"},
};

TEST(StoryRecords, ReadingRules) {
  for (const auto& c : rule_cases) {
    // Adds the rule's name to a failure, since the loop has a single assertion for the whole
    // table.
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(c.read(c.text), c.expected) << c.text;
  }
}

TEST(StoryRecords, DocumentEndsAfterItsValue) {
  const std::string story(minimal_story);
  // White space after the closing brace, line feeds included, is part of a valid document.
  EXPECT_EQ(story_outcome(story + "  \n\t\n"), "ok");
  EXPECT_EQ(story_outcome(story + "\n}"), "trailing characters at line 5 column 1");
  // The column counts bytes: the accented letter takes two.
  EXPECT_EQ(story_outcome("{\"title\": \"é\", \"title\": 1}"), "duplicate field `title` at line 1 column 23");
}

// Two spellings of one record. As in RuleCase, a function pointer hides the record type so that
// different types can share a table.
struct FormPair {
  const char* what;
  bool (*same)(std::string_view, std::string_view);
  const char* array;
  const char* object;
};

// Two texts that both failed to read would give equal default records, but read_ok records each
// failure, so such a pair still fails the test.
template <class T>
bool same_record(std::string_view a, std::string_view b) {
  return read_ok<T>(a) == read_ok<T>(b);
}

// The object texts list their keys in another order than the array, which shows that keys go by
// name and array values by place. A network's fourth place is `telnet` and its coordinates come
// fifth and sixth, whatever the object's order. Places are counted from 0 in the note on `sys`,
// the fourth value, but from 1 in the note on a person, where `risky` is the seventh. Moving a
// field in a record's table breaks these pairs even when its name stays the same.
const FormPair form_pairs[] = {
    {"a step of 56 nulls is the empty step", same_record<Beat>,
     "[null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,"
     "null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,"
     "null,null,null,null,null,null,null,null,null,null,null,null,null,null]",
     "{}"},
    {"position 3 of a step is sys", same_record<Beat>,
     "[null,null,null,\"hi\",null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,"
     "null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,"
     "null,null,null,null,null,null,null,null,null,null,null,null,null,null,null]",
     R"({"sys": "hi"})"},
    {"a person's 7th place is risky and 13th own", same_record<PersonData>,
     R"(["v", "V", "v.h", null, null, null, true, null, null, null, null, null, false, null, null, null, null])",
     R"({"handle": "v.h", "own": false, "risky": true, "name": "V", "id": "v"})"},
    {"a network's flag stands before its place", same_record<NetworkData>,
     R"(["legada", "legada", "10.50.0.0/24", true, 0.5, 0.8])",
     R"({"id": "legada", "name": "legada", "cidr": "10.50.0.0/24", "x": 0.5, "y": 0.8, "telnet": true})"},
    {"a report's steps stand before its number", same_record<ReportData>, R"(["r4", 1860, [], true, 4])",
     R"({"id": "r4", "at": 1860, "number": 4, "free": true, "beats": []})"},
    {"a watcher's waking stands before its sweeps", same_record<WatcherData>,
     R"(["vigia-01", "sentinel-hbr", null, 1650, 30])",
     R"({"node": "vigia-01", "proc": "sentinel-hbr", "from": 1650, "every": 30})"},
    {"an empty vocabulary array form", same_record<VocabData>, "[[], [], null, null]", R"({"concepts": []})"},
    {"a number written as an integer", same_record<ProgressBeat>, R"(["restoring", 1])",
     R"({"label": "restoring", "seconds": 1.0})"},
};

TEST(StoryRecords, ArrayAndObjectFormsGiveOneRecord) {
  for (const auto& p : form_pairs) {
    SCOPED_TRACE(p.what);
    EXPECT_TRUE(p.same(p.array, p.object));
  }
}

TEST(StoryRecords, AbsentNullAndEmptyStayApart) {
  // Optional fields that the document leaves out must hold no value at all, not an empty list or
  // false.
  const auto bare = read_ok<StoryData>(minimal_story);
  EXPECT_FALSE(bare.hints.has_value());
  EXPECT_FALSE(bare.deadline_ends.has_value());
  EXPECT_FALSE(bare.desktop.has_value());

  std::string story(minimal_story);
  // Position 1 is just behind the opening brace, and the inserted text ends in a comma so that the
  // original first key can follow.
  story.insert(1, R"("hints": [], "deadlineEnds": false, "next": null, "costs": {}, )");
  const auto given = read_ok<StoryData>(story);
  ASSERT_TRUE(given.hints.has_value());
  EXPECT_TRUE(given.hints->empty());
  // This compares an optional with a bool: an optional without a value is not equal to false, so
  // the check also proves that the field was set.
  EXPECT_EQ(given.deadline_ends, false);
  // For an optional field, an explicit null reads the same as leaving the key out.
  EXPECT_FALSE(given.next.has_value());
  ASSERT_TRUE(given.costs.has_value());
  EXPECT_TRUE(given.costs->empty());
}

// A key repeated inside a map is allowed and the later value wins, unlike a repeated field of a
// record, which is an error.
TEST(StoryRecords, MapsKeepByteOrderAndTheLaterValue) {
  const auto beat = read_ok<Beat>(R"({"ifMarks": {"b": "1", "a": "2", "b": "3", "ab": "4", "Z": "5", "a.b": "6"}})");
  // Keys are ordered by byte value: "Z" is 0x5A and comes before "a" at 0x61, and "a.b" comes
  // before "ab" because the dot, 0x2E, is below "b", 0x62. "b" was given as "1" and then "3", so
  // "3" stays.
  const Marks expected{{"Z", "5"}, {"a", "2"}, {"a.b", "6"}, {"ab", "4"}, {"b", "3"}};
  EXPECT_EQ(beat.if_marks, expected);
  std::vector<std::string> order;
  for (const auto& [key, value] : *beat.if_marks) order.push_back(key);
  EXPECT_EQ(order, (std::vector<std::string>{"Z", "a", "a.b", "ab", "b"}));

  const auto ending = read_ok<EndingData>(
      R"({"beats": [], "choices": [], "after": {"venn": [], "marina": [], "marina": [{"hl": "x"}]}})");
  // The second "marina" replaces the first instead of adding a third entry, and it sorts ahead of
  // "venn" although the document gives it later.
  ASSERT_EQ(ending.after.size(), 2u);
  EXPECT_EQ(ending.after.begin()->first, "marina");
  // The one step comes from the later list; the earlier one was empty.
  ASSERT_EQ(ending.after.at("marina").size(), 1u);
  EXPECT_EQ(ending.after.at("marina")[0].hl, "x");
}

// Finale can contain itself through `then`, so the document decides how deep the reader has to go.
// Input that is too deep must end in an ordinary error.
TEST(StoryRecords, NestingStopsAtTheLimitNotTheStack) {
  std::string deep;
  // Each round opens one more finale and leaves its `then` waiting for a value; the null ends the
  // chain and the second loop closes the 200 braces.
  for (int i = 0; i < 200; ++i) deep += R"({"commands": [], "ask": [], "beats": [], "then": )";
  deep += "null";
  for (int i = 0; i < 200; ++i) deep += "}";
  const std::string error = outcome<Finale>(deep);
  // rfind with start position 0 asks whether the text begins with this phrase. The column is left
  // open, so the exact depth of the limit isn't fixed here.
  EXPECT_EQ(error.rfind("recursion limit exceeded at line 1 column ", 0), 0u) << error;

  std::string nested;
  // Three levels with the commands c0, c1 and c2 from the outside in, so the content shows which
  // level was reached.
  for (int i = 0; i < 3; ++i)
    nested += R"({"commands": ["c)" + std::to_string(i) + R"("], "ask": [], "beats": [], "then": )";
  nested += "null}}}";
  const auto finale = read_ok<Finale>(nested);
  // The levels have to exist before the following lines look into them.
  ASSERT_TRUE(finale.then && finale.then->then);
  EXPECT_EQ(finale.then->then->commands, std::vector<std::string>{"c2"});
  EXPECT_FALSE(finale.then->then->then);
  // Two separate readings must be equal, so the comparison has to follow `then` by content and not
  // by address.
  EXPECT_EQ(finale, read_ok<Finale>(nested));
}

TEST(StoryRecords, EveryRecordKindSurvivesItsDump) {
  // The fixture must read without error before anything else is checked, because the rest of the
  // test works on that one record.
  const std::string text = fixture("every_record.json");
  auto first = read_story(text);
  ASSERT_TRUE(first) << first.error().text();
  const StoryData& story = *first;

  // A few places that only a faithful reader fills as written.
  EXPECT_EQ(story.title, "Capítulo é · Sample");
  EXPECT_EQ(story.intro[0].pause, 1.0);
  // The lowest 64-bit integer has to come through unchanged, without a detour through floating
  // point, and so does its sign.
  EXPECT_EQ(story.intro[0].if_below->at("purges"), INT64_MIN);
  EXPECT_EQ(story.intro[1].scene, SceneEffect::feed_flood);
  // A step with nothing in it equals a default-constructed Beat.
  EXPECT_EQ(story.intro[2], Beat{});
  EXPECT_EQ(story.nodes[0].procs->at(0).on->at("STOP").at(0).sys, "stopped again");
  EXPECT_EQ(story.desktop->apps[0].elements[1].kind, ElementKind::field);
  // The typing action is there while its expected text is not: absence inside a nested record has
  // to survive too.
  EXPECT_FALSE(story.desktop->apps[0].elements[1].type->expects.has_value());
  ASSERT_TRUE(story.ending.choices[0].finale->then->then);
  EXPECT_FALSE(story.ending.choices[0].finale->then->then->then);
  EXPECT_EQ(story.vocabulary->concepts[0].word, "não");

  // The round trip is checked twice over. Equal records show that the dump lost nothing that
  // equality looks at, and equal texts show that a second dump adds no further change.
  const std::string written = dump(story);
  auto again = read_story(written);
  ASSERT_TRUE(again) << again.error().text();
  EXPECT_EQ(*again, story);
  EXPECT_EQ(dump(*again), written);

  // The whole document in the array form reads to the same record.
  auto positional = read_story(array_form(story));
  // Only the outermost record is positional here; the records inside it are still objects, so one
  // document mixes both forms.
  ASSERT_TRUE(positional) << positional.error().text();
  EXPECT_EQ(*positional, story);
}

TEST(StoryRecords, DumpWritesAbsentFieldsAsNull) {
  json::Writer writer;
  // The absent delay is written as null rather than dropped, so the key stays visible in the dump.
  write_value(writer, TimeServerData{"ntp-hbr", std::nullopt});
  EXPECT_EQ(writer.text(), R"({"node":"ntp-hbr","maxDelay":null})");
  json::Writer scene;
  // Input spellings are normalised on the way out: the one-key object {"dm": null} becomes the
  // plain name "dm", and the integer 1 becomes 1.0 because `delay` is a floating-point field.
  write_value(scene, read_ok<FeedBeat>(R"({"who": "a:", "text": "b", "style": {"dm": null}, "delay": 1})"));
  EXPECT_EQ(scene.text(), R"({"who":"a:","text":"b","style":"dm","delay":1.0})");
}

}  // namespace
}  // namespace hv::story
