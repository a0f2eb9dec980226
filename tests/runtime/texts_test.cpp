/*
 * Parses small text files into a table and checks the texts found there and the reasons given for
 * mistakes.
 */
#include "runtime/content/texts.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

TEST(Texts, KeepBlanksAndBreaksAndFillTheRest) {
  TextTable table;
  // The text runs from the first quote to the last, so inner quotes and the closing blank survive;
  // "rest" serves each language not named.
  ASSERT_TRUE(parse_texts({"a.txt", "# note\n[greeting]\nde \"Welt #\"1\" \"\nrest \"World\"\n"}, table));
  EXPECT_EQ(table.find("greeting"_text)->in(Language::german), "Welt #\"1\" ");
  EXPECT_EQ(table.find("greeting"_text)->in(Language::korean), "World");
}

TEST(Texts, MistakesAreReportedWithFileAndLine) {
  // A missing language is blamed on its heading, a repeated name on the second heading.
  const std::pair<std::string, std::string> cases[] = {
      {"[a]\nen \"x\"\n", "a.txt:1: 'a' lacks a language"},
      {"[a]\nfr \"x\"\n", "a.txt:2: no language is called 'fr'"},
      {"[a]\nrest x\n", "a.txt:2: a text stands between double quotes"},
      {"[a]\nrest \"x\"\n[a]\nrest \"y\"\n", "a.txt:3: 'a' is already taken"},
  };
  for (const auto& [text, reason] : cases) {
    TextTable table;
    EXPECT_EQ(parse_texts({"a.txt", text}, table).failure().reason, reason);
  }
}

}  // namespace
}  // namespace tolvane
