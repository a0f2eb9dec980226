#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The kind of run that a room is played in. Hardcore and the Reaper's contract shuffle the spikes as the room starts,
// and the seed decides how.
struct RunMode {
  bool hardcore = false;
  bool contract = false;
  int seed = 1;
  // A level won in more of the time its timer starts with than this counts as lost: a person takes two or three
  // times as long as the autoplayer.
  std::optional<double> time_share;

  // The stage lines that bring the hero into the room in such a run.
  std::vector<std::string> lines_for(std::string_view room) const;
};

// Takes `--hardcore`, `--contract`, `--seed N` and `--within SHARE` from the front of the arguments. Nothing if one is
// wrong.
std::optional<RunMode> take_run_mode(std::span<char*>& arguments);

}  // namespace tolvane
