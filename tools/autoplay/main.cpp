// tolvane-autoplay [--hardcore] [--contract] [--seed N] [--within SHARE] [--script FILE] ROOM...
// tolvane-autoplay [--script FILE] game|hardcore
// Wins rooms, or plays the game from its start, with nothing but the player's inputs. docs/autoplay.md tells more.

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <thread>

#include "autoplay/road.h"
#include "autoplay/run_mode.h"
#include "platform/assets.h"

namespace tolvane {
namespace {

// The exit status is the greatest among the jobs, so these must stay above 0, which means that
// nothing was lost.
constexpr int lost = 1;
constexpr int misused = 2;

// One name from the command line and what came of it. Without a journey it is a room, and then
// `trouble` and `seconds` stay unused.
struct Job {
  std::string name;
  const Journey* journey = nullptr;
  std::vector<Outcome> outcomes;
  std::string trouble;  // of the journey
  int seconds = 0;
  std::string script;
};

// Runs on a worker thread. The pilot is its own, and what it shares with other jobs is passed as
// const.
void perform(Job& job, const RunMode& mode, const std::string& assets, const Content& content) {
  Pilot pilot(assets, content);
  if (job.journey) {
    Travel travel = tolvane::travel(pilot, *job.journey);
    job.outcomes = std::move(travel.rooms);
    job.trouble = std::move(travel.trouble);
    job.seconds = travel.seconds;
  } else {
    // The lines of the mode go first, since play_room plays whatever room the game is then in.
    for (const std::string& line : mode.lines_for(job.name)) pilot.say(line);
    job.outcomes = {pilot.play_room(WayOut::door, mode.time_share)};
  }
  job.script = pilot.script();
}

// A journey goes on past a level that pays less than every coin, and fails only if it does not arrive.
int report(const Job& job) {
  int status = 0;
  for (const Outcome& outcome : job.outcomes) {
    std::cout << outcome.summary() << std::endl;
    if (outcome.trouble.empty()) continue;
    std::cerr << outcome.room << ": " << outcome.trouble << '\n';
    // In a journey the trouble of a room is printed but does not count. The status then hangs on
    // the journey's own trouble.
    if (!job.journey) status = lost;
  }
  if (!job.journey) return status;
  std::cout << job.name << (job.trouble.empty() ? " reached " : " did not reach ") << job.journey->destination
            << " rooms=" << job.outcomes.size() << " seconds=" << job.seconds << std::endl;
  if (job.trouble.empty()) return 0;
  std::cerr << job.name << ": " << job.trouble << '\n';
  return lost;
}

int refuse(std::string_view reason) {
  std::cerr << reason << '\n';
  return misused;
}

int autoplay(std::span<char*> arguments) {
  const std::optional<RunMode> mode = take_run_mode(arguments);
  const char* script_file = nullptr;
  if (arguments.size() >= 2 && arguments[0] == std::string_view("--script")) {
    script_file = arguments[1];
    arguments = arguments.subspan(2);
  }
  // One script file holds the script of one job, so --script takes a single name.
  if (!mode || arguments.empty() || (script_file && arguments.size() > 1)) {
    return refuse(
        "usage: tolvane-autoplay [--hardcore] [--contract] [--seed N] [--within SHARE] ROOM|JOURNEY...\n"
        "       tolvane-autoplay [--hardcore] [--contract] [--seed N] [--within SHARE] --script FILE ROOM|JOURNEY\n"
        "journeys: " +
        std::string(journey_names) + "; the options are for rooms, which a journey plays in its own run");
  }

  const Result<std::string> assets = find_assets();
  if (!assets) return refuse(assets.failure().reason);
  const Result<Content> content = load_content(*assets);
  if (!content) return refuse(content.failure().reason);

  // The names are checked before a thread starts, so a mistyped one is refused at once and not
  // after minutes of play. The list must also be full by then, as the workers hold references into
  // it.
  std::vector<Job> jobs;
  for (const char* name : arguments) {
    if (const Journey* journey = journey_named(name)) {
      jobs.push_back({name, journey});
    } else if (!room_named(name) || !content->find_room(name)) {
      return refuse("no room is called " + in_quotes(name) + ", and no journey (" + std::string(journey_names) + ")");
    } else {
      jobs.push_back({name});
    }
  }

  std::atomic<std::size_t> next_job = 0;
  // No more threads than jobs: 3 jobs on 8 cores get 3. hardware_concurrency may give 0, which
  // becomes 1, and the usage check above has made sure of at least one job.
  std::vector<std::jthread> workers(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, jobs.size()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // The atomic increment hands a job to one worker alone. A number past the end stops the
      // worker.
      for (std::size_t job; (job = next_job++) < jobs.size();) perform(jobs[job], *mode, *assets, *content);
    });
  }
  // Destroying a jthread joins it. The jobs may not be read before this.
  workers.clear();

  int status = 0;
  // Reports come in the order of the arguments, whichever job ended first.
  for (const Job& job : jobs) status = std::max(status, report(job));
  // The flush brings out a failed write in time for this test. A lost room still has its script
  // written.
  if (script_file && !(std::ofstream(script_file) << jobs[0].script << std::flush)) {
    return refuse("cannot write " + in_quotes(script_file));
  }
  return status;
}

}  // namespace
}  // namespace tolvane

int main(int count, char** arguments) { return tolvane::autoplay({arguments + 1, arguments + count}); }
