/*
 * Cuts a statement into words once, in the constructor, and then hands them out from the front.
 * The accepting methods leave the position alone when they do not match, while the taking ones
 * throw a `Mistake` at the end of the line.
 */
#include "bake/words.h"

#include <algorithm>

#include "runtime/core/geometry.h"
#include "runtime/core/lines.h"

namespace tolvane::bake {

Words::Words(std::string_view text) {
  for (text = trimmed(text); !text.empty() && text[0] != '#'; text = trimmed(text)) {
    // The clamp turns "not found" into the rest of the text, and 0 into 1 so that a bracket is a
    // word: "a(b" gives three.
    std::size_t length = std::clamp<std::size_t>(text.find_first_of(" \t()|;"), 1, text.size());
    if (text[0] == '"') {
      // A missing closing quote wraps round to 0. The quotes stay in the word.
      length = text.find('"', 1) + 1;
      if (length == 0) throw Mistake("a quote is not closed");
    }
    words_.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
}

bool Words::at_number() const { return peek().find_first_of("-.0123456789") == 0; }

bool Words::accept(std::string_view word) {
  if (done() || peek() != word) return false;
  ++next_;
  return true;
}

std::optional<Setting> Words::accept_setting() {
  // Searching from 1 demands a name of at least one letter before the sign.
  const std::size_t equals = peek().find('=', 1);
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string word = take("a setting");
  return Setting{word.substr(0, equals), word.substr(equals + 1)};
}

std::string Words::take(std::string_view what) {
  if (done()) throw Mistake("expected " + std::string(what) + " before the end of the line");
  return words_[next_++];
}

double Words::number() {
  const std::vector<double> list = numbers();
  if (list.size() > 1) throw Mistake("expected one number, not a list");
  // The list has at least one item, since `split` never returns none and an unreadable part
  // throws.
  return list[0];
}

std::vector<double> Words::numbers() { return parse_numbers(take("a number")); }

void Words::expect(std::string_view word) {
  if (!accept(word)) throw Mistake("expected " + in_quotes(word));
}

void Words::expect_end() const {
  if (!done()) throw Mistake("did not expect " + in_quotes(peek()));
}

std::vector<std::string> split(std::string_view text, char separator) {
  // Starts with one part, so empty text gives one empty part and "a,,b" gives three.
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::vector<double> parse_numbers(std::string_view text) {
  std::vector<double> numbers;
  for (const std::string& item : split(text, ',')) {
    const std::size_t dots = item.find("..");
    const auto first = parse_real(item.substr(0, dots));
    // A single number is a range that ends where it starts, so the loop below adds nothing to it.
    const auto last = dots == std::string::npos ? first : parse_real(item.substr(dots + 2));
    if (!first || !last) throw Mistake("expected a number, not " + in_quotes(text));
    numbers.push_back(*first);
    while (!same(numbers.back(), *last)) numbers.push_back(approach(numbers.back(), *last, 1));
  }
  return numbers;
}

}  // namespace tolvane::bake
