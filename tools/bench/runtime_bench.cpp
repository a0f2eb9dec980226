// How the cost of a frame grows with what is in the room.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/ratios.h"

#include "runtime/content/content.h"
#include "runtime/world/kinds.h"
#include "runtime/world/world.h"

namespace tolvane {
namespace {

struct Body : Instance {
  void create() override { mask = Box{0, 0, 16, 16}; }
};

struct Wall final : Body {
  static constexpr bool is_fixture = true;
};

struct Sleeper final : Body {};

struct Culler final : Instance {
  void begin_step() override {
    world().cull(kind_of<Sleeper>, world().view());
    world().wake_culled(world().view());
  }
};

// Bounces about its arena, off walls, and counts the other balls that it meets.
struct Ball final : Body {
  Box arena;
  int meetings = 0;

  void step() override {
    // Looks one step ahead. Both parts of the velocity turn round, so a ball goes back along its
    // line: {2, -1} becomes {-2, 1}.
    if (!arena.contains(position() + velocity()) || meets<Wall>(velocity())) set_velocity(velocity() * -1);
  }
  void collisions() override { touch(&Ball::collision_Ball); }
  void collision_Ball(Ball&) { ++meetings; }
};

class Arena {
 public:
  explicit Arena(Vec size) : room_{.size = size} {
    world.go_to(room_);
    world.change_room();
  }

  template <class T>
  void scatter(int count, const Box& area) {
    while (count-- > 0) world.spawn<T>(world.random().point_in(area));
  }
  void scatter_balls(int count, const Box& area) {
    scatter<Ball>(count, area);
    // Goes over all the world's balls, not just the new ones, so a second call would give the
    // earlier balls its area as well. step() reads `arena`, which has to be set before the first
    // frame.
    for (Ball& ball : world.all<Ball>()) {
      ball.arena = area;
      ball.set_velocity(toward(world.random().real(0, 360), 3));
    }
  }
  void measure(benchmark::State& state) {
    // One frame before the timing starts, so that work which falls to the first frame alone is not
    // measured.
    world.advance({});
    for (auto _ : state) world.advance({});
  }

 private:
  static Kinds listed_kinds() {
    KindList list;
    list.add<Wall>();
    list.add<Sleeper>();
    list.add<Culler>();
    list.add<Ball>();
    return Kinds(std::move(list));
  }

  // These three stand before `world`, which is built from two of them and enters the third:
  // members are set up in the order declared and destroyed in reverse.
  Kinds kinds_ = listed_kinds();
  Content content_;
  Room room_;

 public:
  World world{kinds_, content_, {}, 1};
};

// What is scattered over the view stays the same and only the numbers elsewhere grow, so the ratio
// shows what those cost: 1 would mean nothing at all.
void frame_with_walls_and_sleepers_out_of_view(benchmark::State& state) {
  Arena arena({8192, 4096});
  const Box view = arena.world.view(), elsewhere{1200, 0, 8192, 4096};
  arena.world.spawn<Culler>();
  arena.scatter<Wall>(100, view);
  arena.scatter<Sleeper>(30, view);
  arena.scatter_balls(30, view);
  arena.scatter<Wall>(state.range(0), elsewhere);
  arena.scatter<Sleeper>(state.range(0), elsewhere);
  arena.measure(state);
}
BENCHMARK(frame_with_walls_and_sleepers_out_of_view)->Arg(1000)->Arg(10000);

const bool fixtures_listed = add_ratio({"a frame, ten times the walls and sleepers out of view", "x", 1.5, [](auto& f) {
                                          return f.times("frame_with_walls_and_sleepers_out_of_view/10000",
                                                         "frame_with_walls_and_sleepers_out_of_view/1000");
                                        }});

// The room grows with their number, so that each meets as many others.
void frame_with_colliding_movers(benchmark::State& state) {
  // Each ball has 64 by 64 units whatever their number: 200 get a side of about 905, and 2,000 one
  // of about 2,862.
  const double side = 64 * std::sqrt(state.range(0));
  Arena arena({side, side});
  arena.scatter_balls(state.range(0), {0, 0, side, side});
  arena.measure(state);
}
// Ten times the balls take about ten times as long if each costs the same, but near a hundred
// times if each is tested against all the others. The limit of 15 lies between, close to the
// first.
BENCHMARK(frame_with_colliding_movers)->Arg(200)->Arg(2000);
const bool movers_listed =
    add_ratio({"a frame, 2,000 colliding movers against 200", "x", 15,
               [](auto& f) { return f.times("frame_with_colliding_movers/2000", "frame_with_colliding_movers/200"); }});

}  // namespace
}  // namespace tolvane
