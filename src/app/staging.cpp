/*
 * Jumps into a room without the title or the hub: the sounds and the run are made ready first,
 * then the room is entered and changed to at once.
 */
#include "app/staging.h"

#include "frame/game.h"

namespace tolvane {
namespace {

void prepare_run(Game& game, RoomId room) {
  game.audio().load_group(SoundGroup::music);
  game.audio().load_group(SoundGroup::effects);
  game.ensure_run();
  game.state.pause = false;
  // A room without a hub row or a world leaves the old values standing. World 3 gives `boss_index`
  // 2.
  if (const std::optional<int> row = level_row_of(room)) game.state.game_level = *row;
  if (const std::optional<int> world = world_of(room)) {
    game.state.world = *world;
    game.state.boss_index = *world - 1;
  }
}

}  // namespace

void start_in_room(Game& game, RoomId room) {
  prepare_run(game, room);
  game.enter(room);
  game.change_room();
}

void start_in_room(Game& game, const Room& room, RoomId counts_as) {
  prepare_run(game, counts_as);
  game.enter(room, counts_as);
  game.change_room();
}

}  // namespace tolvane
