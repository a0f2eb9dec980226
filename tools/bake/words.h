#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::bake {

// What is wrong with the statement being read. `ArtFile` adds the place.
struct Mistake : std::runtime_error {
  using runtime_error::runtime_error;
};

// A word of the form name=value.
struct Setting {
  std::string name;
  std::string value;
};

// The words of one statement, taken from the front. Brackets, `|` and `;` are words even without blanks round them.
class Words {
 public:
  explicit Words(std::string_view text);

  bool done() const { return next_ == words_.size(); }
  std::string_view peek() const { return done() ? std::string_view() : words_[next_]; }
  bool at_number() const;

  bool accept(std::string_view word);
  std::optional<Setting> accept_setting();

  std::string take(std::string_view what);
  double number();
  std::vector<double> numbers();
  void expect(std::string_view word);
  void expect_end() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

std::vector<std::string> split(std::string_view text, char separator);

// Reads a list such as "0,2..5,0.5".
std::vector<double> parse_numbers(std::string_view text);

}  // namespace tolvane::bake
