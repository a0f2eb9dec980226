/*
 * Drives the real game for a test, one frame at a time, from a set of controls that the test
 * changes between frames. The game and its services are built at the first call that needs them,
 * so what a test puts into the system or the files before that is there when they start. The
 * content is loaded once and shared by all scenes. What is on the screen is found by searching the
 * draw commands of both layers.
 */
#include "support/scene.h"

#include <algorithm>
#include <stdexcept>

#include "app/staging.h"
#include "platform/assets.h"
#include "runtime/draw/draw_list.h"
#include "runtime/room/room_file.h"

namespace tolvane {
namespace {

// The test framework turns the exception into a failure of the test.
template <class T>
T required(Result<T> result) {
  if (!result) throw std::runtime_error(result.failure().reason);
  return std::move(*result);
}

template <class Command, class Predicate>
bool any_command(const Screen& screen, Predicate matches) {
  const auto is_match = [&](const DrawCommand& command) {
    return std::holds_alternative<Command>(command) && matches(std::get<Command>(command));
  };
  return std::ranges::any_of(screen.room.commands, is_match) || std::ranges::any_of(screen.gui.commands, is_match);
}

}  // namespace

namespace {

struct LoadedContent {
  BrokenRooms broken;
  Content content;
};

// A room that does not read is left out, so that it fails its own test and the one that reads every room, and not
// every test that loads the content.
const LoadedContent& loaded_content() {
  // A static local is built at the first call only. An exception while loading leaves it unbuilt,
  // so the next call tries again.
  static const LoadedContent loaded = [] {
    LoadedContent loading;
    loading.content = required(load_content(required(find_assets()), &loading.broken));
    return loading;
  }();
  return loaded;
}

}  // namespace

const Content& game_content() { return loaded_content().content; }

const BrokenRooms& broken_rooms() { return loaded_content().broken; }

Scene::Scene(const Edition& edition, std::uint64_t seed) : edition_(edition), seed_(seed) {}

Scene::Scene(RoomId room, const Edition& edition, std::uint64_t seed) : Scene(edition, seed) { enter(room); }

Scene::~Scene() = default;

Game& Scene::game() {
  if (!game_) {
    services_.emplace(files, system, services_of(edition_));
    // The host holds pointers to members of this scene, so those must outlive the game.
    game_.emplace(edition_, all_kinds(), game_content(), Host{&system, &files, &services_->services()}, seed_);
  }
  return *game_;
}

Player& Scene::hero() {
  if (!first<Player>()) throw std::runtime_error("there is no hero");
  return *first<Player>();
}

void Scene::enter(RoomId room) {
  start_in_room(game(), room);
  EXPECT_EQ(game().room_faults(), std::vector<std::string>());
}

void Scene::enter(const std::string& room_text, RoomId counts_as) {
  static const RoomKit kit = required(load_room_kit(required(find_assets()), game_content().sprite_index));
  // Held by pointer, so that a room keeps its address when the vector grows, and lives on after
  // the call that entered it.
  own_rooms_.push_back(std::make_unique<Room>(required(parse_room({"test.room", room_text}, kit))));
  start_in_room(game(), *own_rooms_.back(), counts_as);
  EXPECT_EQ(game().room_faults(), std::vector<std::string>());
}

void Scene::relaunch() {
  // The game goes before the services that it points to. The files stay, and the next call to
  // game() builds both again with the same edition and seed.
  game_.reset();
  services_.reset();
  controls = {};
}

void Scene::run(int frames) {
  for (; frames > 0; --frames) game().advance(controls);
}

void Scene::press(KeyCode key) {
  for (bool down : {true, false}) {
    controls.keys.set(key, down);
    run();
  }
}

void Scene::press(PadButton button) {
  // The pad is still connected after the press; relaunch clears that with the other controls.
  controls.pad_connected = true;
  for (bool down : {true, false}) {
    controls.buttons.set(button, down);
    run();
  }
}

void Scene::tap(Vec at) {
  for (bool down : {true, false}) {
    controls.touches[0] = {down, at};
    run();
  }
}

bool Scene::shows(SpriteId sprite) {
  return any_command<SpriteCommand>(game().draw(),
                                    [&](const SpriteCommand& drawn) { return SpriteId(drawn.sprite->name) == sprite; });
}

bool Scene::shows(std::string_view line_of_text) {
  return any_command<TextCommand>(game().draw(), [&](const TextCommand& drawn) { return drawn.text == line_of_text; });
}

}  // namespace tolvane
