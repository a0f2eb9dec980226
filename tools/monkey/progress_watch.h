#pragma once

#include <array>
#include <optional>
#include <string>

#include "frame/game.h"
#include "platform/files/memory_files.h"

namespace tolvane {

// Progress that no input may take back: a beaten boss, a level's best coins, an upgrade's level (but for Hardcore's
// table, which starts fresh with each of its runs), in the game and in its progress and upgrade files; and an ending,
// once begun, goes on to the results.
class ProgressWatch {
 public:
  // After each frame. What went backward, or nothing.
  std::optional<std::string> look(const Game& game, const MemoryFiles& files);
  // The program was started again on the same files: the game holds only what it loads from them.
  void relaunched();

 private:
  struct Standing {
    std::array<int, level_count> coins{};
    std::array<bool, world_count> beaten{};
    std::array<int, upgrade_count> levels{};

    static Standing of(const GlobalState& state);
    // What fell since `before`; then `before` takes the best of both.
    std::optional<std::string> falls_below(Standing& before, bool with_levels) const;
  };
  struct File {
    std::string text;
    std::optional<Standing> best;
  };

  std::optional<std::string> look_in_memory(const Game& game);
  std::optional<std::string> look_on_disk(const MemoryFiles& files);
  std::optional<std::string> look_at_ending(const Game& game);

  std::optional<Standing> in_memory_;
  std::optional<Standing> hardcore_;  // of the Hardcore run under way
  std::uint32_t hardcore_run_ = 0;    // its run controller's serial
  File progress_file_, upgrade_file_;
  std::optional<RoomId> ending_began_in_;
  bool seen_through_ = false;  // the results have closed the ending
};

}  // namespace tolvane
