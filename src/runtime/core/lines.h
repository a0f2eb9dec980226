#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/result.h"

namespace tolvane {

// A text file as it was read. The name is what complaints about it begin with.
struct SourceFile {
  std::string name;
  std::string text;
};

// One line of a `SourceFile`, which must outlive it.
struct Line {
  std::string_view file;
  int number = 0;
  std::string_view text;

  // The words between blanks, up to a word that starts with '#'. A "quoted stretch" is one word, without its quotes.
  std::vector<std::string_view> words() const;
  // "file:number: reason"
  Failure failure(std::string_view reason) const;
};

std::vector<Line> lines_of(const SourceFile& file);

// Empty unless the whole text is one finite number.
std::optional<double> parse_real(std::string_view text);
std::optional<int> parse_int(std::string_view text);

// Empty unless an int holds the number exactly.
std::optional<int> as_whole(double number);

// The shortest decimal text that reads back as the same number.
std::string to_text(double number);

std::string_view trimmed(std::string_view text);
std::string in_quotes(std::string_view text);

}  // namespace tolvane
