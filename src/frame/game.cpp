/*
 * Ties the general world to this game: its rooms by id, its run and its settings. `enter` notes
 * the id and asks for the room, and `room_entered` makes that id current once the change happens.
 * A run is the control, the camera and the HUD, which `ensure_run` makes and `end_run` removes.
 */
#include "frame/game.h"

#include "frame/hud/hud.h"
#include "frame/run/camera.h"
#include "frame/run/game_control.h"
#include "frame/startup/startup.h"
#include "runtime/content/content.h"
#include "runtime/host/system.h"

namespace tolvane {

Game::Game(const Edition& edition, const Kinds& kinds, const Content& content, Host host, std::uint64_t seed)
    : World(kinds, content, host, seed), edition_(&edition) {
  follow(kind_of<Camera>);
  mobile_resolution(*this);
}

const std::string& Game::tr(TextId id) const {
  // A reference is returned, so the empty text for an unknown id must outlive the call.
  static const std::string nothing;
  const Text* text = content().texts.find(id);
  return text ? text->in(state.language) : nothing;
}

void Game::boot() {
  // `restart_game` only asks for the logo room, and `change_room` goes there before the first
  // frame.
  restart_game();
  change_room();
}

void Game::enter(RoomId id) {
  if (const Room* found = content().find_room(room_name(id))) {
    enter(*found, id);
  } else {
    // An unknown room is logged and the game stays where it is.
    system().log("There is no room " + std::to_string(static_cast<int>(id)));
  }
}

void Game::enter(const Room& room, RoomId counts_as) {
  // Kept apart from `room_id_`, so that fades still see the room they are leaving.
  next_room_id_ = counts_as;
  go_to(room);
}

void Game::restart_game() {
  forget_persistent_instances();
  audio().stop_group(SoundGroup::music);
  enter(RoomId::logo);
}

void Game::ensure_run() {
  spawn(edition().phone_services);
  spawn<GameControl>();
  spawn<Camera>();
  // Looked up by its base, so a HUD of another kind also counts and no second one appears.
  if (!single<HudBase>()) spawn(edition().hud);
}

void Game::end_run() {
  for (ObjectKind kind : {kind_of<GameControl>, kind_of<Camera>, kind_of<HudBase>}) remove_every(kind);
}

void Game::room_entered() {
  room_id_ = next_room_id_;
  // The phone's services come on once consent is settled, so that the title already has them.
  if (room_id_ == RoomId::menu) spawn(edition().phone_services);
  if (room_id_ == RoomId::start) ensure_run();
}

void Game::about_to_draw() {
  if (auto* control = first<GameControl>()) control->view_moved();
  state.gamepad = input().pad_connected();
  // The volumes are read from the state each time, so a settings screen need only change the
  // state.
  audio().set_gain(SoundGroup::music, state.music_volume.gain());
  audio().set_gain(SoundGroup::effects, state.effect_volume.gain());
}

}  // namespace tolvane
