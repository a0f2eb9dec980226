#pragma once

#include <sys/types.h>

#include <string>

namespace tolvane {

// A shell command that runs beside the test, and is ended with it at the latest.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  ~Process();

  // From its standard output and error together. Empty at their end.
  std::string read_line();
  // Reads all that it has left to say, and gives its exit status.
  int finish(std::string* output = nullptr);
  // As closing its window would.
  void ask_to_end() const;

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

// The path of one of the project's executables.
std::string built(const std::string& program);

}  // namespace tolvane
