/*
 * Reads texts as sections, each a [key] heading and the lines up to the next heading. parse_texts
 * finds the sections and parse_text turns each into one Text, which must end up with a translation
 * for every language. Several files can fill the same table, so a key may not repeat across them.
 * Texts added before a failure stay in the table.
 */
#include "runtime/content/texts.h"

#include <algorithm>
#include <bitset>
#include <span>

namespace tolvane {
namespace {

// The bracket must be the line's very first character; an indented one doesn't start a section.
bool is_heading(const Line& line) { return line.text.starts_with('['); }

std::optional<TextBox> parse_box(std::span<const std::string_view> words) {
  // The fourth word is optional, but it can only be "wraps".
  if (words.size() < 3 || words.size() > 4 || (words.size() == 4 && words[3] != "wraps")) return std::nullopt;
  const auto width = parse_real(words[0]), height = parse_real(words[1]);
  const auto scale = parse_int(words[2]);
  if (!width || !height || !scale) return std::nullopt;
  return TextBox{{*width, *height}, *scale, words.size() == 4};
}

Result<Text> parse_text(const Line& heading, std::span<const Line> body) {
  const std::string_view title = trimmed(heading.text);
  if (!title.ends_with(']')) return heading.failure("a key stands between [ and ]");
  Text text{.key = std::string(title.substr(1, title.size() - 2))};

  std::bitset<language_count> given;
  for (const Line& line : body) {
    const auto words = line.words();
    if (words.empty()) continue;
    if (words[0] == "box") {
      text.box = parse_box(std::span(words).subspan(1));
      if (!text.box) return line.failure("expected: box WIDTH HEIGHT FONT_SCALE [wraps]");
      continue;
    }
    // The first and the last quote on the line bound the text, so quotes inside it are kept. With
    // one quote or none the two positions are equal, and the line fails.
    const std::size_t open = line.text.find('"'), close = line.text.rfind('"');
    if (open == close) return line.failure("a text stands between double quotes");

    bool known = false;
    for (int language = 0; language < language_count; ++language) {
      // "rest" fills the languages that have no text yet: after an "en" line it sets the other
      // five. A language named later still replaces what "rest" gave it, while a "rest" with
      // nothing left to fill is reported as unknown.
      if (words[0] != language_codes[language] && (words[0] != "rest" || given[language])) continue;
      text.translations[language] = line.text.substr(open + 1, close - open - 1);
      known = given[language] = true;
    }
    if (!known) return line.failure("no language is called " + in_quotes(words[0]));
  }
  if (!given.all()) return heading.failure(in_quotes(text.key) + " lacks a language");
  return text;
}

}  // namespace

Result<> parse_texts(const SourceFile& file, TextTable& table) {
  const std::vector<Line> lines = lines_of(file);
  // Blank lines and comments may stand before the first heading, but nothing else may.
  auto heading = std::ranges::find_if(lines, [](const Line& line) { return !line.words().empty(); });
  if (heading != lines.end() && !is_heading(*heading)) return heading->failure("expected a [key]");

  while (heading != lines.end()) {
    const auto next = std::find_if(heading + 1, lines.end(), is_heading);
    const Result<Text> text = parse_text(*heading, {heading + 1, next});
    if (!text) return text.failure();
    if (!table.add(TextId(text->key), *text)) return heading->failure(in_quotes(text->key) + " is already taken");
    heading = next;
  }
  return {};
}

}  // namespace tolvane
