/*
 * Takes Kelm out of a room by doors that he touches or that are tapped. Whether the way is open is
 * kept in the shared run state; leaving by touch also needs key_up, and spawns a fade that leads
 * to the next room. A tapped door pauses the game, and the rest waits for the end of its swing.
 */
#include "hero/doors/doors.h"

#include "frame/fades/fades.h"
#include "frame/fades/return_to_hub.h"
#include "frame/run/game_control.h"
#include "frame/run/rogue_rooms.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {

struct DoorPictures {
  SpriteId way_out;
  SpriteId way_in;
};

constexpr DoorPictures door_pictures[world_count] = {
    {"door"_sprite, "door_start"_sprite},
    {"door2"_sprite, "door_start2"_sprite},
    {"door3"_sprite, "door_start3"_sprite},
    {"door"_sprite, "door_start"_sprite},
};

constexpr double slow_swing = 0.1;  // sprite frames a frame
constexpr double quick_swing = 0.2;
constexpr int settle_frames = 5;
constexpr double settle_drop = 94;
constexpr int seconds_per_minute = 60;

void fade_next_room_in(World& world) {
  if (auto* control = world.single<GameControl>()) control->spawn_fadeout = true;
}

}  // namespace

SpriteId exit_door_sprite(int world) { return door_pictures[world - 1].way_out; }

void Doorway::create() {
  sprite = exit_door_sprite(state().world);
  depth = depths::wall_decoration;
  image_speed = 0;
}

void Doorway::hold_last_frame() {
  image_index = frame_count() - 1;
  image_speed = 0;
}

void Doorway::unlock() {
  state().door_open = true;
  image_speed = slow_swing;
  play("door_open"_sound);
}

void Doorway::return_to_hub() {
  if (spawn_unless_present<FadeInToStart>()) fade_next_room_in(world());
}

void Door::collisions() { touch(&Door::collision_Player); }

void Door::collision_Player(Player& kelm) {
  if (std::exchange(state().got_key, false)) unlock();
  if (!state().door_open || claimed(Claim::exits)) return;
  kelm.can_complete = true;
  if (!kelm.actions.key_up) return;

  kelm.hsp = 0;
  auto* fade = spawn_unless_present<FadeInStage>(kelm.position());
  // With a fade already under way the call ends here; otherwise a second press would take another
  // rogue room and count the level twice.
  if (!fade) return;
  fade->room_index = state().rogue ? take_next_rogue_room(state()) : RoomId::start;
  if (!state().rogue) fade_next_room_in(world());
  state().door_open = false;
  add_level_to_totals();
}

void Door::add_level_to_totals() {
  RunState& run = state();
  ++run.level_finished;
  run.second_saved += run.seconds;
  // Whole minutes are carried before the seconds are cut to their remainder: 50 saved and 30 more
  // make 80, which adds one minute and leaves 20 seconds.
  run.minute_saved += run.minutes + run.second_saved / seconds_per_minute;
  run.second_saved %= seconds_per_minute;
}

void DoorLast::create() {
  Doorway::create();
  state().door_open = false;
}

void DoorLast::collisions() { touch(&DoorLast::collision_Player); }

// Asks for no key: a touch unlocks it while it shows its first frame. Once the swing has left that
// frame it is not unlocked again, though door_open is cleared on leaving.
void DoorLast::collision_Player(Player& kelm) {
  if (image_index == 0) unlock();
  if (claimed(Claim::exits)) return;
  if (state().door_open) kelm.can_complete = true;
  if (!kelm.actions.key_up) return;
  kelm.hsp = 0;
  return_to_hub();
  state().door_open = false;
}

void StartDoor::create() {
  Doorway::create();
  sprite = door_pictures[state().world - 1].way_in;
}

void StartDoor::step() {
  if (image_index == 0 && !meets<Player>()) image_speed = quick_swing;
}

// Takes off the same settle_drop that alarm_0 adds to y, so the two must change together.
Vec DoorBegin::footing() const { return Doorway::footing() - Vec{0, settle_drop}; }

void DoorBegin::create() {
  Doorway::create();
  alarm[settle_timer].set(settle_frames);
}

void DoorBegin::alarm_0() {
  y += settle_drop;
  become<StartDoor>().shut();
}

void DoorBegin::collisions() { touch(&DoorBegin::collision_Player); }

// Does nothing outside a rogue run. The room is taken only once the fade exists, so a repeated
// press uses up no room.
void DoorBegin::collision_Player(Player& kelm) {
  if (!state().rogue || !kelm.actions.key_up || claimed(Claim::exits)) return;
  kelm.hsp = 0;
  if (auto* fade = spawn_unless_present<FadeInStage>(kelm.position())) fade->room_index = take_next_rogue_room(state());
}

void TapDoor::mouse_pressed() {
  state().pause = true;
  image_speed = quick_swing;
}

void DoorExit::animation_end() {
  hold_last_frame();
  return_to_hub();
}

// Not from behind a fade or a card: the offer would go on into its level with the game still paused.
void ShopDoorMobile::mouse_pressed() {
  if (!world().exists<FadeInStage>() && !world().exists("HubCard"_kind)) TapDoor::mouse_pressed();
}

// Looks for the overlay first, so that a swing ending while it is open does not spawn a second.
void ShopDoorMobile::animation_end() {
  hold_last_frame();
  if (!world().exists("GemStoreOverlay"_kind)) world().spawn("GemStoreOverlay"_kind);
}

}  // namespace tolvane
