/*
 * Runs a shell command as a child process, with its output and errors joined in one pipe that the
 * parent reads to its end before it collects the exit status.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace tolvane {

Process::Process(const std::string& command) {
  // With exec the command takes the shell's place and its process id, so SIGTERM reaches the
  // command itself.
  const std::string script = "exec " + command;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command);
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
  }
  // While the parent held this write end open, reading would never come to an end.
  close(ends[1]);
  output_ = ends[0];
}

Process::~Process() {
  ask_to_end();
  finish();
  close(output_);
}

std::string Process::read_line() {
  std::string line;
  for (char c; !line.ends_with('\n') && read(output_, &c, 1) == 1;) line += c;
  return line;
}

int Process::finish(std::string* output) {
  if (id_ == 0) return -1;
  for (std::string line; !(line = read_line()).empty();) {
    if (output) *output += line;
  }
  int status = 0;
  // Zeroing the id makes a second finish return -1 and keeps ask_to_end from signalling a process
  // that has already been collected.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Process::ask_to_end() const {
  if (id_ != 0) kill(id_, SIGTERM);
}

std::string built(const std::string& program) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

}  // namespace tolvane
