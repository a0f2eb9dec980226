// What a frame, a copy of the game and a change of room cost in the game's own rooms, and whether rooms leave memory
// behind them.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/editions.h"
#include "app/staging.h"
#include "autoplay/hands.h"
#include "bench/ratios.h"
#include "frame/game.h"
#include "platform/assets.h"
#include "platform/files/memory_files.h"
#include "platform/headless_system.h"
#include "platform/paint/painter.h"
#include "platform/services/local_services.h"

namespace tolvane {
namespace {

// The survey counts the time that this thread ran, so that a busy machine does not pick the room.
struct Clock {
  using time_point = double;
  static double now() {
    timespec time;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
  }
};

constexpr double frame_seconds = 1.0 / 60;
constexpr int lap_frames = 600;  // ten seconds of play
constexpr int laps_surveyed = 5;
constexpr int entries_surveyed = 5;

// Kept where it was loaded: its rooms point into its sprites.
const Content& content() {
  static const Result<Content> loaded = load_content(*find_assets());
  return *loaded;
}

// A desktop game on a host of its own, as the stage tool has it.
struct HostedGame {
  HeadlessSystem system;
  MemoryFiles files;
  LocalServices services{files, system, services_of(desktop_edition)};
  Game game{desktop_edition, all_kinds(), content(), {&system, &files, &services.services()}, 1};

  explicit HostedGame(RoomId room) { start_in_room(game, room); }
};

// Runs right and back, jumping and swinging, so that the hero meets what the room has near its start.
Controls playing(int frame) {
  const int beat = frame / frames_per_beat;
  const Hands hands{
      .side = static_cast<signed char>(beat % 20 < 14 ? 1 : -1), .jump = beat % 4 == 0, .attack = beat % 3 == 1};
  return hands.controls();
}

void play(Game& game, int frames) {
  for (int frame = 0; frame < frames; ++frame) game.advance(playing(frame));
}

double seconds_since(double start) { return Clock::now() - start; }

std::vector<RoomId> rooms_of(bool (*is)(RoomId)) {
  std::vector<RoomId> found;
  for (RoomId room = RoomId::logo; room <= RoomId::blank; room = room + 1) {
    if (is(room) && content().find_room(room_name(room))) found.push_back(room);
  }
  return found;
}

bool is_played(RoomId room) { return is_level_room(room) || is_boss_room(room) || is_bonus_room(room); }
bool is_entered(RoomId room) { return room != RoomId::blank; }

// The worst of several tries of each room, by the best of its tries.
template <class Try>
RoomId worst_room(bool (*is)(RoomId), int tries, Try cost) {
  RoomId worst = RoomId::blank;
  double most = -1;
  for (RoomId room : rooms_of(is)) {
    double least = 1e9;
    for (int attempt = 0; attempt < tries; ++attempt) least = std::min(least, cost(room));
    if (least > most) most = least, worst = room;
  }
  return worst;
}

// Of the levels, bosses and bonus rooms, the one where a lap of play takes longest.
RoomId busiest_level() {
  static const RoomId busiest = worst_room(is_played, laps_surveyed, [](RoomId room) {
    HostedGame hosted(room);
    const double start = Clock::now();
    play(hosted.game, lap_frames);
    return seconds_since(start);
  });
  return busiest;
}

void frame_in_busiest_level(benchmark::State& state) {
  const RoomId busiest = busiest_level();
  const HostedGame hosted(busiest);
  for (auto _ : state) {
    state.PauseTiming();
    Game game(hosted.game);
    state.ResumeTiming();
    play(game, lap_frames);
  }
  state.SetLabel(room_name(busiest));
  state.counters["frame"] =
      benchmark::Counter(lap_frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(frame_in_busiest_level)->Unit(benchmark::kMillisecond);

// As the autoplayer's search does, half-way through a lap.
void copy_of_game_in_busiest_level(benchmark::State& state) {
  HostedGame hosted(busiest_level());
  play(hosted.game, lap_frames / 2);
  for (auto _ : state) {
    Game copy(hosted.game);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(copy_of_game_in_busiest_level)->Unit(benchmark::kMicrosecond);

// From the hub, or from the first level for the hub itself.
RoomId entered_from(RoomId room) { return room == RoomId::start ? level_room(1, 1, 1) : RoomId::start; }

double entering(Game& game, RoomId room) {
  game.enter(entered_from(room));
  game.change_room();
  const double start = Clock::now();
  game.enter(room);
  game.change_room();
  return seconds_since(start);
}

void entry_of_worst_room(benchmark::State& state) {
  static const RoomId worst = worst_room(is_entered, entries_surveyed, [](RoomId room) {
    HostedGame hosted(RoomId::start);
    return entering(hosted.game, room);
  });
  HostedGame hosted(RoomId::start);
  for (auto _ : state) {
    state.PauseTiming();
    hosted.game.enter(entered_from(worst));
    hosted.game.change_room();
    state.ResumeTiming();
    hosted.game.enter(worst);
    hosted.game.change_room();
  }
  state.SetLabel(room_name(worst));
}
BENCHMARK(entry_of_worst_room)->Unit(benchmark::kMillisecond);

// Painting the frames of a lit level as the window does, the hero on the move so that the view scrolls.
void painting_a_lit_level(benchmark::State& state) {
  HostedGame hosted(level_room(1, 6, 1));
  Result<Painter> painter = Painter::open(*find_assets(), content().sprite_index);
  if (!painter) return state.SkipWithError(painter.failure().reason.c_str());
  std::vector<Screen> frames;
  for (int frame = 0; frame < lap_frames; ++frame) {
    hosted.game.advance(playing(frame));
    if (frame % 10 == 0) frames.push_back(hosted.game.draw());
  }
  Image image = *painter->paint(frames.front());
  std::size_t next = 0;
  for (auto _ : state) {
    if (!painter->paint(frames[next++ % frames.size()], image.view())) return state.SkipWithError("not painted");
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(painting_a_lit_level)->Unit(benchmark::kMicrosecond);

// All that the allocator holds, its own maps of large blocks included.
double memory_in_use() {
  const struct mallinfo2 totals = mallinfo2();
  return static_cast<double>(totals.uordblks + totals.hblkhd);
}

// Ten rooms of every sort and world, two seconds in each and the last frame painted as a window would, ten times round.
// The hero stands still, so that the rooms are the same each time round and only what they leave behind can differ.
// A little more than none counts as the same: lists keep the room that they grew to in the fullest moment so far,
// and the painter cuts out each sprite's frame when it is first shown, so frames that the first rounds happened not to
// show come later. A leak of a kilobyte or two a room would be over the limit.
void memory_after_room_changes(benchmark::State& state) {
  const RoomId round[] = {RoomId::start,  level_room(1, 1, 1), level_room(1, 4, 2), RoomId::slimeBoss,
                          RoomId::shop1,  level_room(2, 2, 3), level_room(2, 5, 1), level_room(3, 3, 2),
                          RoomId::bonus3, level_room(4, 6, 1)};
  constexpr int frames_in_each = 120;
  for (auto _ : state) {
    HostedGame hosted(RoomId::start);
    Result<Painter> painter = Painter::open(*find_assets(), content().sprite_index);
    if (!painter) return state.SkipWithError(painter.failure().reason.c_str());
    double after_ten = 0, after_hundred = 0;
    for (int change = 1; change <= 100; ++change) {
      start_in_room(hosted.game, round[change % std::size(round)]);
      for (int frame = 0; frame < frames_in_each; ++frame) hosted.game.advance({});
      if (const Result<Image> painted = painter->paint(hosted.game.draw()); !painted) {
        return state.SkipWithError(painted.failure().reason.c_str());
      }
      const double in_use = memory_in_use();
      if (change == 10) after_ten = in_use;
      if (change == 100) after_hundred = in_use;
    }
    state.counters["after_10"] = after_ten;
    state.counters["after_100"] = after_hundred;
  }
}
BENCHMARK(memory_after_room_changes)->Unit(benchmark::kMillisecond)->Iterations(1);

std::optional<double> per_frame(const Figures& figures, const std::string& name) {
  const std::optional<double> one = figures.seconds(name), frame = figures.counter("frame_in_busiest_level", "frame");
  return one && frame ? std::optional(*one / *frame) : std::nullopt;
}

const bool listed = add_ratio({"a frame of the busiest level", "us", 50,
                               [](const Figures& f) {
                                 const std::optional<double> frame = f.counter("frame_in_busiest_level", "frame");
                                 return frame ? std::optional(*frame * 1e6) : std::nullopt;
                               }}) &&
                    add_ratio({"a copy of the game, in frames of the busiest level", "x", 20,
                               [](const Figures& f) { return per_frame(f, "copy_of_game_in_busiest_level"); }}) &&
                    add_ratio({"entering the worst room, in frames of 1/60 s", "x", 1,
                               [](const Figures& f) {
                                 const std::optional<double> entry = f.seconds("entry_of_worst_room");
                                 return entry ? std::optional(*entry / frame_seconds) : std::nullopt;
                               }}) &&
                    add_ratio({"memory in use after 100 room changes against 10", "x", 1.005, [](const Figures& f) {
                                 const std::optional<double> ten = f.counter("memory_after_room_changes", "after_10"),
                                                             hundred =
                                                                 f.counter("memory_after_room_changes", "after_100");
                                 return ten && hundred ? std::optional(*hundred / *ten) : std::nullopt;
                               }});

}  // namespace
}  // namespace tolvane
