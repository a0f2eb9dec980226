/*
 * Reads fields out of an answer by name and type, and counts waiting answers down until they are
 * due.
 */
#include "runtime/host/answers.h"

#include "runtime/core/lines.h"

namespace tolvane {
namespace {

template <class Stored, class Read>
std::optional<Read> field(const Answer& answer, std::string_view key) {
  for (const auto& [name, value] : answer.fields) {
    // A field of the right name but the wrong type is passed over and the search goes on. Text
    // comes back as a view into the answer, which must outlive it.
    if (name == key && std::holds_alternative<Stored>(value)) return std::get<Stored>(value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> Answer::number(std::string_view key) const { return field<double, double>(*this, key); }

std::optional<int> Answer::whole(std::string_view key) const {
  const std::optional<double> value = number(key);
  return value ? as_whole(*value) : std::nullopt;
}

std::optional<std::string_view> Answer::text(std::string_view key) const {
  return field<std::string, std::string_view>(*this, key);
}

std::vector<Answer> Inbox::take_due() {
  std::vector<Answer> due;
  for (Waiting& waiting : waiting_) {
    // Counting comes before the test, so an answer posted with 1 arrives at the next call.
    if (--waiting.frames_left <= 0) due.push_back(std::move(waiting.answer));
  }
  std::erase_if(waiting_, [](const Waiting& waiting) { return waiting.frames_left <= 0; });
  return due;
}

}  // namespace tolvane
