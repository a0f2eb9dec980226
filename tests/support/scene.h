#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/editions.h"
#include "frame/game.h"
#include "hero/player/player.h"
#include "platform/assets.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"

namespace tolvane {

// The built assets, loaded once.
const Content& game_content();
// The rooms of the assets that did not read, which `game_content` leaves out.
const BrokenRooms& broken_rooms();

// The real game with no window, and a player's hands on it.
class Scene {
 public:
  // Nothing has started: set up `system`, `files` or `state()`, then `boot` or `enter`.
  explicit Scene(const Edition& edition = phone_edition, std::uint64_t seed = 1);
  // A run in that room. `RoomId::blank` is one screen with its floor at y 512 and the hero at x 512.
  explicit Scene(RoomId room, const Edition& edition = phone_edition, std::uint64_t seed = 1);
  ~Scene();

  HeadlessSystem system;
  MemoryFiles files;
  Controls controls;

  Game& game();
  GlobalState& state() { return game().state; }
  RoomId room() { return game().room_id(); }
  // Fails the test if there is none.
  Player& hero();

  void boot() { game().boot(); }
  void enter(RoomId room);
  // A room written in the test, in the format of docs/rooms.md.
  void enter(const std::string& room_text, RoomId counts_as = RoomId::blank);
  // Closes the program and has it ready to start again, with the same files.
  void relaunch();

  void run(int frames = 1);
  // How many frames it took; -1, failing the test, if `limit` were not enough.
  template <class Condition>
  int run_until(Condition done, int limit = 3000) {
    for (int frames = 0; frames <= limit; ++frames, run()) {
      if (done()) return frames;
    }
    ADD_FAILURE() << "still waiting after " << limit << " frames";
    return -1;
  }
  int run_until_room(RoomId goal, int limit = 3000) {
    return run_until([&] { return room() == goal; }, limit);
  }

  void hold(KeyCode key) { controls.keys.set(key); }
  void release(KeyCode key) { controls.keys.set(key, false); }
  // Each of these is down for one frame and up for the next. A tap is at a point of the view.
  void press(KeyCode key);
  void press(PadButton button);
  void tap(Vec at);

  template <class T>
  T& spawn(Vec at = {}) {
    return game().spawn<T>(at);
  }
  template <class T>
  T* first() {
    return game().first<T>();
  }
  int count(ObjectKind kind) { return game().count(kind); }
  template <class T>
  int count() {
    return count(kind_of<T>);
  }

  // What is on the screen, on both layers.
  bool shows(SpriteId sprite);
  bool shows(std::string_view line_of_text);
  bool is_playing(SoundId sound) { return game().audio().is_playing(sound); }

 private:
  const Edition& edition_;
  std::uint64_t seed_;
  std::vector<std::unique_ptr<Room>> own_rooms_;
  std::optional<LocalServices> services_;
  std::optional<Game> game_;
};

}  // namespace tolvane
