/*
 * Feeds JSON text to parse_save and parse_campaign and checks the records, the kinds of error and
 * the text written back. Errors come in two kinds here: json for text of the wrong shape, and
 * bad_time for a record whose stored time does not parse. Many save cases grow from one minimal
 * text through with(), which swaps the closing brace for a further member. The round trips parse,
 * write and parse again, so reader and writer have to agree.
 */
#include <gtest/gtest.h>

#include <string>

#include "save/campaign.hpp"
#include "save/save_game.hpp"
#include "save/save_json_text.hpp"

namespace {

using hv::save::Campaign;
using hv::save::parse_campaign;
using hv::save::parse_save;
using hv::save::SaveReadError;

// Leaves out version, marks and hints to show their defaults. It must end in the closing brace,
// because with() cuts off exactly one character.
const std::string minimal = R"({"chapter":"chapter2","language":"pt-BR","commands":["ls"],"clock":600,"savedAt":"2026-01-02T10:15:00Z"})";

// A save text with one member replaced or added before the closing brace.
std::string with(const std::string& extra) { return minimal.substr(0, minimal.size() - 1) + "," + extra + "}"; }

TEST(SaveRecord, ReadsTheKeysWithTheirDefaults) {
  auto save = parse_save(minimal);
  ASSERT_TRUE(save.ok()) << save.error().text;
  EXPECT_EQ(save->version, 1u);
  EXPECT_EQ(save->chapter, "chapter2");
  EXPECT_EQ(save->language, hv::story::Language::pt_br);
  EXPECT_EQ(save->commands, std::vector<std::string>{"ls"});
  EXPECT_FALSE(save->marks);
  EXPECT_FALSE(save->hints);
  EXPECT_EQ(save->clock, 600u);

  // An unknown member is skipped whatever it nests, and the record equals the one read without it.
  EXPECT_EQ(parse_save(with(R"("note":[1,{"a":null}])")).value(), save.value());
  // null reads as absent, while the empty object on the next line is a map that is present and
  // empty. The writer keeps the two apart as well.
  EXPECT_FALSE(parse_save(with(R"("marks":null,"hints":null)"))->marks);
  EXPECT_EQ(parse_save(with(R"("marks":{})"))->marks, hv::save::TextMap{});
  // Inside marks the last of two equal keys wins. A repeated member of the record itself is
  // refused, as the "two chapter members" case shows.
  EXPECT_EQ(parse_save(with(R"("marks":{"a":"1","a":"2"})"))->marks->at("a"), "2");
  EXPECT_EQ(parse_save(with(R"("version":0)"))->version, 0u);
  EXPECT_TRUE(parse_save(minimal + " \n\t\r ").ok());
  // The array form gives the members by position: version, chapter, language, commands, marks,
  // hints, clock, savedAt. Here null stands for absent marks, and the list may not stop early: the
  // same array without its time is refused below.
  auto array_form = parse_save(R"([2,"chapter1","en",[],null,"3",0,"2026-01-02T10:15:00Z"])");
  ASSERT_TRUE(array_form.ok()) << array_form.error().text;
  EXPECT_EQ(array_form->hints, "3");
  EXPECT_EQ(array_form->language, hv::story::Language::en);
}

TEST(SaveRecord, RefusesWhatIsNotASavedGame) {
  // An unknown member is skipped but must still be well formed, so the cut-off note fails. 2.0 is
  // refused as a version although its value is whole, and language names match by exact case. The
  // last text is a byte that can never occur in UTF-8.
  const std::pair<const char*, std::string> json_errors[] = {
      {"unknown member cut off", minimal.substr(0, minimal.size() - 1) + R"(,"note":[1,2)"},
      {"two chapter members", with(R"("chapter":"chapter2")")},
      {"version as a fraction", with(R"("version":2.0)")},
      {"negative clock", R"({"chapter":"chapter2","language":"pt-BR","commands":[],"clock":-1,"savedAt":"2026-01-02T10:15:00Z"})"},
      {"upper-case language", R"({"chapter":"chapter2","language":"EN","commands":[],"clock":1,"savedAt":"2026-01-02T10:15:00Z"})"},
      {"missing clock", R"({"chapter":"chapter2","language":"pt-BR","commands":[],"savedAt":"2026-01-02T10:15:00Z"})"},
      {"a command that is not text", R"({"chapter":"c","language":"en","commands":[1],"clock":1,"savedAt":"2026-01-02T10:15:00Z"})"},
      {"text after the value", minimal + "x"},
      {"a number", "5"},
      {"array form short", R"([2,"chapter1","en",[],null,"3",0])"},
      {"not text", "\xff"},
  };
  for (const auto& [what, text] : json_errors) {
    auto save = parse_save(text);
    // Stops the test here, because error() below is only meaningful on a failed result.
    ASSERT_FALSE(save.ok()) << what;
    EXPECT_EQ(save.error().kind, SaveReadError::Kind::json) << what;
  }
  // Several members are missing; the message has to name chapter, in backquotes.
  auto missing = parse_save(R"({"clock":1})");
  EXPECT_NE(missing.error().text.find("`chapter`"), std::string::npos) << missing.error().text;

  // The shape is right but there is no month 13, so the kind is bad_time and the error text is the
  // stored time itself.
  auto bad_time = parse_save(R"({"chapter":"chapter2","language":"en","commands":[],"clock":1,"savedAt":"2024-13-01T00:00:00Z"})");
  ASSERT_FALSE(bad_time.ok());
  EXPECT_EQ(bad_time.error().kind, SaveReadError::Kind::bad_time);
  EXPECT_EQ(bad_time.error().text, "2024-13-01T00:00:00Z");
}

TEST(SaveRecord, WrittenSaveReadsBackTheSame) {
  // The slash in the key goes out as \/ and must come back plain; version 2 differs from the
  // default 1, so a dropped version would show.
  auto save = parse_save(with(R"("marks":{"x/y":"1"},"hints":"unlimited","version":2)")).value();
  EXPECT_EQ(parse_save(hv::save::save_text(save)).value(), save);
}

const char* const good_time = "2026-03-01T18:04:09Z";

TEST(CampaignRecord, EmptyObjectIsTheDefaultCampaign) {
  EXPECT_EQ(parse_campaign("{}").value(), Campaign{});
  // In array form a campaign may stop early: the first element is the version and the rest take
  // their defaults, unlike a saved game.
  EXPECT_EQ(parse_campaign(" [7] ")->version, 7u);
}

TEST(CampaignRecord, OneUnreadableStoredTimeRefusesTheWholeFile) {
  // A completed chapter needs both marks and finishedAt, so the first two texts fail by shape. An
  // empty achievement time and the time inside endingSave are checked as strictly as finishedAt,
  // and values in legacy must be text.
  const std::pair<const char*, SaveReadError::Kind> cases[] = {
      {R"({"completed":{"chapter1":{"marks":{}}}})", SaveReadError::Kind::json},
      {R"({"completed":{"chapter1":{"finishedAt":"2026-03-01T18:04:09Z"}}})", SaveReadError::Kind::json},
      {R"({"completed":{"chapter1":{"marks":{},"finishedAt":"2024-13-01T00:00:00Z"}}})", SaveReadError::Kind::bad_time},
      {R"({"achievements":{"c1":""}})", SaveReadError::Kind::bad_time},
      {R"({"endingSave":{"chapter":"chapter5","language":"en","commands":[],"clock":1,"savedAt":"x"}})",
       SaveReadError::Kind::bad_time},
      {R"({"endings":["a"],"endings":["b"]})", SaveReadError::Kind::json},
      {R"({"version":-1})", SaveReadError::Kind::json},
      {R"({"legacy":{"a":1}})", SaveReadError::Kind::json},
  };
  for (const auto& [text, kind] : cases) {
    auto campaign = parse_campaign(text);
    ASSERT_FALSE(campaign.ok()) << text;
    EXPECT_EQ(campaign.error().kind, kind) << text;
  }
}

TEST(CampaignRecord, WrittenTextFollowsTheRecordRules) {
  // The input repeats an ending, lists endings out of order and carries unknown members at two
  // levels. The written text must hold each ending once, in sorted order, without the unknown
  // members.
  auto campaign = parse_campaign(std::string(R"({"version":7,"endings":["sentinel","fugir","sentinel"],"legacy":{},)") +
                                 R"("completed":{"chapter1":{"marks":{},"finishedAt":")" + good_time +
                                 R"(","extra":1}},"unknown":true,)" +
                                 R"("endingSave":{"chapter":"chapter1","language":"en","commands":["ls"],"clock":5,"savedAt":")" +
                                 good_time + R"("}})");
  ASSERT_TRUE(campaign.ok()) << campaign.error().text;
  const std::string text = hv::save::save_json_text(hv::save::to_json_value(*campaign));
  // achievements appears although the input had none, and the nested save gains its default
  // version 1. Members come out in byte order, whatever order they were read in.
  EXPECT_EQ(text,
            "{\n"
            "  \"achievements\" : {\n\n  },\n"
            "  \"completed\" : {\n"
            "    \"chapter1\" : {\n"
            "      \"finishedAt\" : \"2026-03-01T18:04:09Z\",\n"
            "      \"marks\" : {\n\n      }\n"
            "    }\n"
            "  },\n"
            "  \"endingSave\" : {\n"
            "    \"chapter\" : \"chapter1\",\n"
            "    \"clock\" : 5,\n"
            "    \"commands\" : [\n      \"ls\"\n    ],\n"
            "    \"language\" : \"en\",\n"
            "    \"savedAt\" : \"2026-03-01T18:04:09Z\",\n"
            "    \"version\" : 1\n"
            "  },\n"
            "  \"endings\" : [\n    \"fugir\",\n    \"sentinel\"\n  ],\n"
            "  \"legacy\" : {\n\n  },\n"
            "  \"version\" : 7\n"
            "}");
  EXPECT_EQ(parse_campaign(text).value(), campaign.value());

  auto plain = parse_campaign(R"({"legacy":null})").value();
  const std::string plain_text = hv::save::save_json_text(hv::save::to_json_value(plain));
  // An absent legacy is left out, whereas the empty legacy object above was written.
  EXPECT_EQ(plain_text.find("legacy"), std::string::npos);
  EXPECT_EQ(plain_text.find("endingSave"), std::string::npos);
}

}  // namespace
