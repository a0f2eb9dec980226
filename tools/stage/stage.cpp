/*
 * Looks up each script line in a table of commands, checks its argument count and its timing, and
 * calls the matching method. The game is made by the first command that needs it, from the
 * settings gathered until then, and those settings are refused from that point on. Key, pad and
 * touch commands only change the pending controls; `run` feeds these to the game frame by frame
 * and moves the clock along. A failure travels back as a `Result`, and `play` ties it to its line.
 */
#include "stage/stage.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <sstream>

#include "app/staging.h"
#include "frame/contracts.h"
#include "frame/state/state_fields.h"
#include "platform/window/window.h"
#include "runtime/world/kinds.h"
#include "stage/keys.h"

namespace tolvane {
namespace {

constexpr std::pair<std::string_view, SystemName> system_names[] = {
    {"linux", SystemName::linux_desktop},
    {"android", SystemName::android},
    {"ios", SystemName::ios},
    {"macos", SystemName::macos},
};

// The array's length is deduced, so one function serves tables of different sizes and value types.
// The first match wins.
template <class Value, std::size_t count>
std::optional<Value> look_up(const std::pair<std::string_view, Value> (&names)[count], std::string_view name) {
  for (const auto& [known, value] : names) {
    if (known == name) return value;
  }
  return std::nullopt;
}

Failure unknown(std::string_view what, std::string_view name) {
  return {"no " + std::string(what) + " is called " + in_quotes(name)};
}

// Zero passes: "run 0" plays no frame and succeeds.
Result<int> parse_count(std::string_view text) {
  const std::optional<int> count = parse_int(text);
  if (!count || *count < 0) return Failure{in_quotes(text) + " is not a whole number from 0"};
  return *count;
}

// The bound applies to both coordinates and both signs, and is inclusive: -1000000 passes, 1000001
// does not.
Result<Vec> parse_point(std::string_view x_text, std::string_view y_text) {
  constexpr double farthest = 1e6;
  const auto x = parse_real(x_text), y = parse_real(y_text);
  if (!x || !y || std::max(std::abs(*x), std::abs(*y)) > farthest) return Failure{"X and Y must be pixels"};
  return Vec{*x, *y};
}

}  // namespace

// The usage text is also the grammar: "spawn KIND X Y" yields the name "spawn" and, from its three
// spaces, three arguments. "walls" has no space, so the whole text is the name and the count is 0.
// A usage must therefore put exactly one space before each argument and none elsewhere.
struct Stage::Command {
  enum class When { before_the_game, any_time, in_a_room };

  std::string_view usage;
  When when;
  Result<> (Stage::*perform)(Arguments);

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
  std::size_t argument_count() const { return std::ranges::count(usage, ' '); }
};

// `set` may come before `boot` or `room`, yet it makes the game, so no setting can follow it.
// `down`, `up` and `tap` touch only the controls and leave the settings open.
const Stage::Command Stage::commands[] = {
    {"edition phone|desktop|classic|console", Command::When::before_the_game, &Stage::edition},
    {"system linux|android|ios|macos", Command::When::before_the_game, &Stage::system},
    {"locale LANGUAGE REGION", Command::When::before_the_game, &Stage::locale},
    {"seed N", Command::When::before_the_game, &Stage::seed},
    {"saves DIR", Command::When::before_the_game, &Stage::saves},
    {"boot", Command::When::any_time, &Stage::boot},
    {"room NAME", Command::When::any_time, &Stage::room},
    {"down KEY", Command::When::any_time, &Stage::down},
    {"up KEY", Command::When::any_time, &Stage::up},
    {"tap X Y", Command::When::any_time, &Stage::tap},
    {"set FIELD N", Command::When::any_time, &Stage::set},
    {"run N", Command::When::in_a_room, &Stage::run},
    {"spawn KIND X Y", Command::When::in_a_room, &Stage::spawn},
    {"print NAME", Command::When::in_a_room, &Stage::print},
    {"list KIND", Command::When::in_a_room, &Stage::list},
    {"walls", Command::When::in_a_room, &Stage::walls},
    {"shot FILE", Command::When::in_a_room, &Stage::shot},
    {"overview FILE", Command::When::in_a_room, &Stage::overview},
    {"window", Command::When::in_a_room, &Stage::window},
};

Stage::Stage(std::string assets, const Content& content, std::ostream& out, const BrokenRooms* broken)
    : assets_(std::move(assets)), content_(content), broken_(broken), out_(out) {}

Result<> Stage::play(const SourceFile& script) {
  for (const Line& line : lines_of(script)) {
    if (Result<> played = play(line); !played) return played;
  }
  return {};
}

// A line without words succeeds and does nothing.
Result<> Stage::play(const Line& line) {
  const std::vector<std::string_view> words = line.words();
  if (words.empty()) return {};
  const Result<> done = perform(words[0], std::span(words).subspan(1));
  return done ? done : line.failure(done.failure().reason);
}

// The argument count is checked before the call, which is why the command methods index
// `arguments` without looking at its size. The timing is checked last, so a misspelt command is
// reported as such even when nothing has started.
Result<> Stage::perform(std::string_view name, Arguments arguments) {
  const Command* const command = std::ranges::find(commands, name, &Command::name);
  if (command == std::end(commands)) return unknown("command", name);
  if (arguments.size() != command->argument_count()) return Failure{"expected: " + std::string(command->usage)};
  if (command->when == Command::When::before_the_game && game_) return Failure{"the game has already started"};
  if (command->when == Command::When::in_a_room && !in_a_room_) return Failure{"'boot' or 'room' must come first"};
  return (this->*command->perform)(arguments);
}

// Seed 2500 moves the clock on by 2.5 s. The services are made before the game because its host
// points at them, and at the stage's own system and files. Later calls return the same game, so
// the seed is added to the clock just once.
Game& Stage::game() {
  if (!game_) {
    // The game reseeds itself from the clock, so another seed must also mean another time.
    system_.clock += seed_ / 1000.0;
    services_.emplace(files_, system_, services_of(*edition_), load_service_settings(assets_));
    game_.emplace(*edition_, all_kinds(), content_, Host{&system_, &files_, &services_->services()}, seed_);
  }
  return *game_;
}

Result<> Stage::edition(Arguments arguments) {
  const Edition* const found = find_edition(arguments[0]);
  if (!found) return unknown("edition", arguments[0]);
  edition_ = found;
  return {};
}

Result<> Stage::system(Arguments arguments) {
  const auto name = look_up(system_names, arguments[0]);
  if (!name) return unknown("system", arguments[0]);
  system_.machine.name = *name;
  return {};
}

Result<> Stage::locale(Arguments arguments) {
  system_.machine.language = arguments[0];
  system_.machine.region = arguments[1];
  return {};
}

Result<> Stage::seed(Arguments arguments) {
  const Result<int> number = parse_count(arguments[0]);
  if (!number) return number.failure();
  seed_ = *number;
  return {};
}

// Replaces the temporary folder that saves go to by default. The table admits this only before the
// game exists, so the game never sees its files change folder.
Result<> Stage::saves(Arguments arguments) {
  files_ = DiskFiles(std::string(arguments[0]));
  return {};
}

Result<> Stage::boot(Arguments) {
  game().boot();
  in_a_room_ = true;
  return {};
}

// A room that did not read returns its reason without making the game. An unknown name returns an
// empty list, the same as a room without faults, so a caller that must tell them apart has to
// check the name first, as `room` does. A room with no `RoomId` of its own starts as
// `RoomId::blank`. The stage counts as in a room even when faults turn up.
std::vector<std::string> Stage::room_faults(std::string_view name) {
  if (broken_) {
    if (const auto why = broken_->find(name); why != broken_->end()) return {why->second};
  }
  const Room* const found = content_.find_room(name);
  if (!found) return {};
  start_in_room(game(), *found, room_named(name).value_or(RoomId::blank));
  in_a_room_ = true;
  // A misspelt kind in the legend is placed, and found wanting, in every cell that the character fills.
  std::vector<std::string> faults;
  for (const std::string& fault : game().room_faults()) {
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(fault);
  }
  return faults;
}

// The name may belong to a room of the content or to one left out of it; only a name in neither is
// unknown. Several faults become one failure, a line each.
Result<> Stage::room(Arguments arguments) {
  const bool broken = broken_ && broken_->contains(arguments[0]);
  if (!broken && !content_.find_room(arguments[0])) return unknown("room", arguments[0]);
  const std::vector<std::string> faults = room_faults(arguments[0]);
  if (faults.empty()) return {};
  std::string reason;
  for (const std::string& fault : faults) reason += (reason.empty() ? "" : "\n") + fault;
  return Failure{reason};
}

// A key stays down over any number of `run` commands until `up` names it. The pad, once connected,
// stays so.
Result<> Stage::hold(std::string_view name, bool held) {
  if (const auto key = look_up(key_names, name)) {
    controls_.keys.set(*key, held);
  } else if (const auto button = look_up(button_names, name)) {
    controls_.pad_connected = true;
    controls_.buttons.set(*button, held);
  } else {
    return unknown("key", name);
  }
  return {};
}

// The touch slots go 1, 2, 1, 2. A third tap before the next frame therefore replaces the first,
// and at most two reach the game together.
Result<> Stage::tap(Arguments arguments) {
  const Result<Vec> at = parse_point(arguments[0], arguments[1]);
  if (!at) return at.failure();
  // Two fingers take turns, so that taps in neighbouring frames are two presses.
  controls_.touches[1 + taps_++ % 2] = {true, *at};
  return {};
}

// Touches are cleared after each frame, so a tap lasts for one frame however long the run, while
// held keys and buttons carry on. The clock moves by one frame's time per step, never by real
// time, which keeps a run independent of the machine's speed.
Result<> Stage::run(Arguments arguments) {
  const Result<int> frames = parse_count(arguments[0]);
  if (!frames) return frames.failure();
  for (int frame = 0; frame < *frames; ++frame) {
    game().advance(controls_);
    system_.clock += 1.0 / frames_per_second;
    controls_.touches = {};
  }
  return {};
}

// Text that is no number and a value that the field refuses give the same failure. The number is
// tested first, so bad text does not make the game.
Result<> Stage::set(Arguments arguments) {
  const StateField* const field = find_state_field(arguments[0]);
  if (!field) return unknown("field", arguments[0]);
  const std::optional<double> value = parse_real(arguments[1]);
  if (!value || !field->set(game().state, *value)) {
    return Failure{in_quotes(field->name) + " cannot be set to " + in_quotes(arguments[1])};
  }
  return {};
}

// A kind with no `make` cannot be placed itself, so it is refused here before `spawn` is asked for
// one.
Result<> Stage::spawn(Arguments arguments) {
  const Result<Vec> at = parse_point(arguments[1], arguments[2]);
  if (!at) return at.failure();
  const Kind* const kind = game().kinds().find(ObjectKind(arguments[0]));
  if (!kind) return unknown("kind", arguments[0]);
  if (!kind->make) return Failure{in_quotes(kind->name) + " is only the parent of other kinds"};
  game().spawn(kind->id, *at);
  return {};
}

// "room" is answered from the current room and not from the state fields. The table is searched
// first, so a field of that name would take its place.
Result<> Stage::print(Arguments arguments) {
  const StateField* const field = find_state_field(arguments[0]);
  if (!field && arguments[0] != "room") return unknown("field", arguments[0]);
  out_ << arguments[0] << ' ' << (field ? to_text(field->get(game().state)) : game().room().name) << '\n';
  return {};
}

// A foe's line has a fourth word, its `enemy_hp`. A known kind with no instances prints nothing
// and still succeeds.
Result<> Stage::list(Arguments arguments) {
  const ObjectKind kind(arguments[0]);
  if (!game().kinds().find(kind)) return unknown("kind", arguments[0]);
  for (const Instance& instance : game().every(kind)) {
    out_ << instance.kind().name << ' ' << to_text(instance.x) << ' ' << to_text(instance.y);
    if (const auto* foe = dynamic_cast<const Foe*>(&instance)) out_ << ' ' << foe->enemy_hp;
    out_ << '\n';
  }
  return {};
}

// Prints a map with one character per cell, testing only the cell's centre: a solid that misses
// the centre shows as '.'. If cells were 16 wide, a room of 40 would give columns at 8 and 24; the
// next centre, 40, is not below the width, so the last half cell is left out. The solids are
// gathered once, before the loops.
Result<> Stage::walls(Arguments) {
  std::vector<Box> solids;
  for (const Instance& solid : game().every("Solid"_kind)) solids.push_back(solid.box());
  for (double y = cell_size / 2; y < game().room_size().y; y += cell_size) {
    for (double x = cell_size / 2; x < game().room_size().x; x += cell_size) {
      out_ << (std::ranges::any_of(solids, [&](const Box& box) { return box.contains({x, y}); }) ? '#' : '.');
    }
    out_ << '\n';
  }
  return {};
}

// Draws the game as it stands, without advancing it.
Result<> Stage::shot(Arguments arguments) { return save(game().draw(), arguments[0]); }

// On a copy, since waking everything would change the run.
Result<> Stage::overview(Arguments arguments) {
  Game copy = game();
  const Box whole = Box::at({}, copy.room_size());
  copy.wake_culled(whole);
  // Only the room's part of the screen is taken over; the other members of `Screen` keep their
  // defaults.
  return save({.room = copy.draw(whole).room}, arguments[0]);
}

// The painter is opened by the first picture and kept for later ones, so a script without pictures
// never opens it. If opening fails, nothing is kept and the next picture tries again.
Result<> Stage::save(const Screen& screen, std::string_view path) {
  if (!painter_) {
    Result<Painter> opened = Painter::open(assets_, content_.sprite_index);
    if (!opened) return opened.failure();
    painter_ = std::move(*opened);
  }
  Result<Image> image = painter_->paint(screen);
  if (!image) return image.failure();
  return save_png(image->view(), std::string(path));
}

// Lends the game to a real window. The answers so far are flushed first, as `play` may hold the
// script up for long. Only the system in the host is swapped; files and services stay. The
// headless host is put back whether or not `play` succeeded, because the window is destroyed on
// return and the game would be left pointing at it.
Result<> Stage::window(Arguments) {
  out_.flush();
  const Result<std::unique_ptr<Window>> opened = Window::open(assets_, content_);
  if (!opened) return opened.failure();
  const Host headless = game().host();
  game().set_host({opened->get(), headless.files, headless.services});
  const Result<> played = (*opened)->play(game());
  game().set_host(headless);
  return played;
}

// Rooms that did not read come first, then the faults of the others in the content's order. The
// stages here get no list of broken rooms, so those reasons are not added twice. Each stage is
// destroyed before the next is made, so nothing that one room does to the game, clock or saves
// reaches another.
std::vector<std::string> every_room_fault(const std::string& assets, const Content& content,
                                          const BrokenRooms& broken) {
  std::vector<std::string> faults;
  for (const auto& [name, why] : broken) faults.push_back(why);
  std::ostringstream ignored;
  for (const Room& room : content.rooms) {
    // A room of its own for each, as the game starts in it.
    std::ranges::move(Stage(assets, content, ignored).room_faults(room.name), std::back_inserter(faults));
  }
  return faults;
}

}  // namespace tolvane
