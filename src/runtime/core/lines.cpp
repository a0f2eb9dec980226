/*
 * Splits a source file into numbered lines and lines into words, and converts between numbers and
 * text. The content parsers build on it: lines_of feeds them, words cuts each line up, and failure
 * puts the file and line number before a reason. Words are views, not copies, so the text behind
 * them must outlive them.
 */
#include "runtime/core/lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tolvane {
namespace {

constexpr std::string_view blanks = " \t\r";

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be the number, so "12px" is refused. from_chars also reads "inf" and
  // "nan", which the last test turns away.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Takes the text up to the first of `ends`, and that character too, off the front of `rest`.
std::string_view take_until(std::string_view& rest, std::string_view ends) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(ends));
  // The last piece has no end character after it, so the count is held to what is left.
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

}  // namespace

std::vector<std::string_view> Line::words() const {
  std::vector<std::string_view> words;
  // A # starts a comment only where a word would begin; in "a#b" it belongs to the word.
  for (std::string_view rest = trimmed(text); !rest.empty() && rest[0] != '#'; rest = trimmed(rest)) {
    const bool quoted = rest[0] == '"';
    // Drops the opening quote, if there is one. A quoted word may hold blanks or be empty, and
    // without a closing quote it runs to the end of the line.
    rest.remove_prefix(quoted);
    words.push_back(take_until(rest, quoted ? "\"" : blanks));
  }
  return words;
}

Failure Line::failure(std::string_view reason) const {
  return {std::string(file) + ":" + std::to_string(number) + ": " + std::string(reason)};
}

std::vector<Line> lines_of(const SourceFile& file) {
  std::vector<Line> lines;
  for (std::string_view rest = file.text; !rest.empty();) {
    std::string_view text = take_until(rest, "\n");
    if (text.ends_with('\r')) text.remove_suffix(1);
    // Blank lines are kept, so that the numbers match the file; they start at 1.
    lines.push_back({file.name, static_cast<int>(lines.size()) + 1, text});
  }
  return lines;
}

std::optional<double> parse_real(std::string_view text) { return parse<double>(text); }
std::optional<int> parse_int(std::string_view text) { return parse<int>(text); }

std::optional<int> as_whole(double number) {
  // NaN differs from itself and fails the first test; infinity fails the second.
  if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

std::string to_text(double number) {
  char digits[400];  // room for the largest double
  // Adding 0.0 turns -0.0 into 0.0, so no "-0" is written.
  const double never_minus_zero = number + 0.0;
  return {digits, std::to_chars(digits, std::end(digits), never_minus_zero, std::chars_format::fixed).ptr};
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blanks);
  // A text of nothing but blanks stops here, as substr would throw on npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

std::string in_quotes(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace tolvane
