#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tolvane {

// 0 is no request.
using RequestId = int;

// Picks the operation that receives an answer: `async_save_load`, `async_social` and so on.
enum class AnswerChannel { save_load, social, cloud, purchase, steam };

// What a service says in a later frame. It comes from outside, so any field may be missing or of the wrong type.
struct Answer {
  AnswerChannel channel;
  std::vector<std::pair<std::string, std::variant<double, std::string>>> fields;

  std::optional<double> number(std::string_view key) const;
  std::optional<int> whole(std::string_view key) const;
  std::optional<std::string_view> text(std::string_view key) const;
  bool replies_to(RequestId request) const { return request != 0 && number("id") == request; }
};

// Answers on their way. It belongs to the world, so they are copied with it and arrive on a repeatable frame.
class Inbox {
 public:
  RequestId new_request() { return ++last_request_; }
  void post(Answer answer, int frames_later = 1) { waiting_.push_back({std::move(answer), frames_later}); }

  // Lets a frame pass, and hands over what arrives in it, oldest first.
  std::vector<Answer> take_due();

 private:
  struct Waiting {
    Answer answer;
    int frames_left;
  };

  RequestId last_request_ = 0;
  std::vector<Waiting> waiting_;
};

}  // namespace tolvane
