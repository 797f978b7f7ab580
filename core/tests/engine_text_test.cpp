// Text folding, lower-casing, trimming, word splitting and numbers.

#include <gtest/gtest.h>

#include "engine/did_you_mean.hpp"
#include "engine/numbers.hpp"
#include "engine/text_fold.hpp"

namespace {

using namespace hv::engine;

// Each row goes through both functions. decompose_text lower-cases and drops accents but keeps
// outer blanks, while fold_text also trims the ends, so " Sim " gives " sim " and then "sim". A
// trailing newline survives both, unlike a tab, U+00A0 or U+3000.
TEST(Folding, DecomposeAndFold) {
  struct Case {
    std::string input;
    std::string decomposed;
    std::string folded;
  };
  const Case cases[] = {
      {"Não", "nao", "nao"},
      {"câmera", "camera", "camera"},
      {"atualização", "atualizacao", "atualizacao"},
      {"Dr. Aurélio Venn", "dr. aurelio venn", "dr. aurelio venn"},
      {" Sim ", " sim ", "sim"},
      {"ÇÃO", "cao", "cao"},
      {"", "", ""},
      {"   ", "   ", ""},
      {"\u0301\u0302", "", ""},
      {"a\n", "a\n", "a\n"},
      {"\u00a0x\u3000", "\u00a0x\u3000", "x"},
      {"\tx\t", "\tx\t", "x"},
      {"\ufb01", "\ufb01", "\ufb01"},
      {"ß", "ß", "ß"},
      {"\u1e9e", "ß", "ß"},
      {"ΟΔΟΣ", "οδος", "οδος"},
      {"İ", "i", "i"},
      {"Å", "a", "a"},
      {"ø", "ø", "ø"},
      {"한국", "한국", "한국"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decompose_text(c.input), c.decomposed) << c.input;
    EXPECT_EQ(fold_text(c.input), c.folded) << c.input;
  }
}

// A capital sigma becomes ς at the end of a word and σ at its start. A byte that is not valid
// UTF-8 turns into U+FFFD, which is EF BF BD in UTF-8.
TEST(Folding, FinalSigmaAndInvalidBytes) {
  EXPECT_EQ(lower_case("ΣΑΣ"), "σας");
  EXPECT_EQ(lower_case("LS -A"), "ls -a");
  EXPECT_EQ(lower_case("\xff"), "\xef\xbf\xbd");
  EXPECT_EQ(sanitize_utf8("a\xc3"), "a\xef\xbf\xbd");
  EXPECT_EQ(sanitize_utf8("ação"), "ação");
}

TEST(Words, TrimSplitCountPad) {
  EXPECT_EQ(trim_white_space("\u00a0 ls -a \r\n\u2029"), "ls -a");
  EXPECT_EQ(lower_trim("\u00a0ABC\u00a0"), "abc");
  // The tab does not separate words here, so it stays inside the second one, and runs of spaces
  // yield no empty words.
  const auto words = split_words("  ls   -a\tb  ");
  EXPECT_EQ(words, (std::vector<std::string_view>{"ls", "-a\tb"}));
  EXPECT_EQ(char_count("câmera"), 6u);
  // pad_right also cuts, from twelve characters to nine here. Width counts characters, so the
  // two-byte ã still gets two spaces.
  EXPECT_EQ(pad_right("owner-eleven", 9), "owner-ele");
  EXPECT_EQ(pad_right("ã", 3), "ã  ");
  EXPECT_EQ(collect_words("olá, mundo-2!"), (std::vector<std::string>{"olá", "mundo", "2"}));
}

// The whole text must be one decimal number with at most one sign. One step beyond either 64-bit
// limit gives no value instead of wrapping round.
TEST(Numbers, ParseIntArg) {
  struct Case {
    std::string_view text;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"-0", 0},      {"+5", 5},   {"007", 7},     {" 5", std::nullopt}, {"5 ", std::nullopt}, {"1e3", std::nullopt},
      {"--1", std::nullopt}, {"+", std::nullopt}, {"", std::nullopt},
      {"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt},
      {"-9223372036854775808", INT64_MIN}, {"-9223372036854775809", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_int_arg(c.text), c.value) << c.text;
}

// The two flags change which words can be suggested: "clik" gives link without the desktop and
// click with it, and "grpe" finds grep only with networks.
TEST(DidYouMean, Suggestions) {
  struct Case {
    std::string_view typed;
    bool desktop;
    bool networks;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"lss", false, false, "ls"},      {"sl", false, false, std::nullopt},  {"rad", false, false, "read"},
      {"rdae", false, false, "read"},   {"tlak", false, false, "talk"},      {"grpe", false, false, std::nullopt},
      {"grpe", false, true, "grep"},    {"clik", false, false, "link"},      {"clik", true, false, "click"},
      {"HLEP", false, false, "help"},   {"atx", false, true, "at"},          {"atx", false, false, std::nullopt},
      {"ruri", false, false, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(did_you_mean(c.typed, c.desktop, c.networks), c.expected) << c.typed;
  const std::string long_word(1'000'000, 'x');
  EXPECT_EQ(did_you_mean(long_word, true, true), std::nullopt);
}

}  // namespace
