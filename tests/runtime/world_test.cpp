/*
 * Runs small worlds frame by frame with no real screen and checks the rules that instances live
 * by: the order of events in a frame, alarms, motion, sleep, changes of kind and room, searches by
 * shape, and copying. A few kinds made for the purpose stand in the world; one of them writes each
 * event into a string, so an order of events can be compared as text. The fixture enters an empty
 * room before each test, and most tests then spawn, run some frames and look.
 */
#include "runtime/world/world.h"

#include <gmock/gmock.h>

#include "platform/headless_system.h"
#include "runtime/content/content.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/draw_list.h"
#include "runtime/world/kinds.h"

namespace tolvane {
namespace {

using testing::ElementsAre;

// Gives each kind below a box of 10 by 10 from its position, which the distances in the tests are
// worked out from.
struct Block : Instance {
  void create() override { mask = Box{0, 0, 10, 10}; }
};

struct Wall final : Block {
  static constexpr bool is_fixture = true;
};

// Writes down what is done to it.
struct Diarist : Block {
  std::string diary;

  void room_start() override { diary += "start "; }
  void async_cloud(const Answer&) override { diary += "answer "; }
  void begin_step() override { diary += "begin "; }
  void alarm_3() override { diary += "alarm "; }
  void key_pressed(KeyCode) override { diary += "key "; }
  void mouse_pressed() override { diary += "tap "; }
  void step() override { diary += "step "; }
  // The type of the handler's parameter says which kind to look for.
  void collisions() override { touch(&Diarist::collision_Wall); }
  void collision_Wall(Wall&) { diary += "wall "; }
  void intersect_boundary() override { diary += "edge "; }
  void end_step() override { diary += "end "; }
  void room_end() override { diary += "leave "; }
  void destroy() override { diary += "destroy "; }
};

// Single: a second spawn hands back the first one. It also outlives a change of room, and an
// answer that arrives while it sleeps waits for it.
struct Keeper final : Diarist {
  static constexpr bool is_single = true;
  Keeper() { persistent = keeps_answers = true; }
};

// Wanders, breeds, and dies together with whoever it meets.
struct Germ final : Block {
  void step() override {
    // Chance comes from the world's own generator, which is copied with the world, so a copy goes
    // on to make the same choices.
    set_velocity(world().random().jitter(3, 3));
    if (world().random().chance(1, 40)) world().spawn<Germ>(world().random().point_in({0, 0, 900, 500}));
  }
  void collisions() override { touch(&Germ::collision_Germ); }
  void collision_Germ(Germ& other) {
    // Both go at once, so a meeting costs two germs whichever of them notices it.
    other.remove();
    remove();
  }
  // The trembling takes its chance from the canvas. Were it taken from the world, a world that is
  // drawn would drift away from one that is not.
  void draw(Canvas& canvas) const override { canvas.draw_rectangle(box().moved(canvas.random().jitter(1, 1)), {}); }
};

struct WorldTest : testing::Test {
  // Kinds may be listed before the ones they descend from, as Keeper is here before Block and
  // Diarist.
  static Kinds test_kinds() {
    KindList list;
    list.add<Keeper>();
    list.add<Block>();
    list.add<Wall>();
    list.add<Diarist>();
    list.add<Germ>();
    return Kinds(std::move(list));
  }

  // The world is built from the members above it, so they have to be declared first.
  Kinds kinds = test_kinds();
  Content content;
  HeadlessSystem system;
  Room room{.name = "hall", .file = "hall.room"};
  World world{kinds, content, {&system}, 1};

  WorldTest() { enter(); }

  // Asking for a room only notes the wish; the second call carries it out at once, where otherwise
  // the end of the next frame would.
  void enter() {
    world.go_to(room);
    world.change_room();
  }
  void run(int frames) {
    while (frames-- > 0) world.advance({});
  }
  // Lists x and y as plain numbers, since the instances of two worlds are different objects. Equal
  // lists mean the same germs in the same order.
  static std::vector<double> places_in(const World& world) {
    std::vector<double> places;
    for (const Instance& germ : world.all<Germ>()) places.insert(places.end(), {germ.x, germ.y});
    return places;
  }
};

TEST_F(WorldTest, AFrameRunsItsPhasesInOrder) {
  Diarist& diarist = world.spawn<Diarist>();
  // The move falls between step and the collisions. The wall spans -14 to -4 and the diarist 0 to
  // 10, so they are apart at first; after moving by -5 it overlaps the wall and also crosses the
  // room's left edge at 0. The tap at (5, 5) hits it where it stood before.
  diarist.hspeed = -5;
  diarist.alarm[3].set(1);
  world.spawn<Wall>({-14, 0});
  world.inbox().post({AnswerChannel::cloud});
  Controls controls;
  controls.keys.set(KeyCode::a);
  controls.touches[0] = {true, {5, 5}};

  world.advance(controls);
  EXPECT_EQ(diarist.diary, "answer begin alarm key tap step wall edge end ");
}

TEST_F(WorldTest, AlarmsTakeTheirTimeHandledOrNotAndStandStillInSleep) {
  Diarist& diarist = world.spawn<Diarist>();
  diarist.alarm[3].set(10);
  diarist.alarm[7].set(10);
  run(9);
  // Nine of the ten frames have passed. The fifty spent frozen do not count, so the next waking
  // frame is the one that rings. Alarm 7 has no handler here and still has to run out.
  world.freeze_all_but(world.spawn<Block>());
  run(50);
  world.thaw_all();
  EXPECT_TRUE(diarist.alarm[3].running() && diarist.alarm[7].running());

  diarist.diary.clear();
  run(1);
  EXPECT_EQ(diarist.diary, "begin alarm step end ");
  EXPECT_FALSE(diarist.alarm[3].running() || diarist.alarm[7].running());
}

TEST_F(WorldTest, MotionAddsGravityThenFrictionThenMoves) {
  Block& block = world.spawn<Block>();
  block.set_velocity({3, 3});
  block.gravity = 1;
  block.friction = 2.5;
  run(1);
  // Gravity makes (3, 3) into (3, 4), a speed of 5; friction takes 2.5 of it, which leaves (1.5,
  // 2) to move by.
  EXPECT_EQ(block.position(), (Vec{1.5, 2}));

  block.gravity = 0;
  // Friction takes the remaining 2.5 and stops at zero instead of turning the block back.
  run(5);
  EXPECT_EQ(block.position(), (Vec{1.5, 2}));
}

TEST_F(WorldTest, KindsDescendAndTurnIntoEachOther) {
  Diarist& diarist = world.spawn<Diarist>({40, 50});
  diarist.set_velocity({1, 2});
  const InstanceId before = diarist.id();
  Keeper& keeper = diarist.become<Keeper>();

  // The old instance can still be read here, before another frame has run, though its id finds
  // nothing any more and the counts leave it out.
  EXPECT_EQ(diarist.diary, "destroy ");
  EXPECT_EQ(world.find(before), nullptr);
  EXPECT_EQ(keeper.position(), (Vec{40, 50}));
  EXPECT_EQ(keeper.velocity(), (Vec{1, 2}));
  // A count includes the kinds that descend from the one named: the keeper counts as a Block and
  // as a Diarist.
  EXPECT_EQ(world.count("Block"_kind), 1);
  EXPECT_EQ(world.count("Diarist"_kind), 1);
  EXPECT_EQ(world.count("Wall"_kind), 0);
}

TEST_F(WorldTest, CullingAndFreezingNeverUndoEachOther) {
  world.spawn<Diarist>({900, 0});
  world.spawn<Diarist>({0, 0});
  const Block& card = world.spawn<Block>();
  world.cull(kind_of<Diarist>, {0, 0, 100, 100});
  world.freeze_all_but(card);
  // Thawing lifts only the freeze. The diarist at x 900 lies outside the culling box and sleeps
  // on, so one of the two is awake.
  world.thaw_all();
  EXPECT_EQ(world.all<Diarist>().count(), 1);

  world.freeze_all_but(card);
  // Now the culling is lifted but the freeze is not, so neither is awake, and a search by shape
  // does not find them either.
  world.wake_culled({0, 0, 1000, 100});
  run(1);
  EXPECT_EQ(world.all<Diarist>().count(), 0);
  EXPECT_EQ(world.first_in(kind_of<Diarist>, Box{0, 0, 1000, 100}), nullptr);

  world.thaw_all();
  run(1);
  // "every" takes in the sleepers that "all" leaves out. Each diary holds a single frame, which
  // shows that nothing ran during the sleep.
  for (const Diarist& diarist : world.every<Diarist>()) EXPECT_EQ(diarist.diary, "begin step end ");

  world.freeze_all_but(card);
  world.remove_every(kind_of<Diarist>);
  EXPECT_EQ(world.every<Diarist>().count(), 0);
}

TEST_F(WorldTest, AFrozenSingleIsNotDoubledAndGetsItsAnswersOnWaking) {
  Keeper& keeper = world.spawn<Keeper>();
  world.freeze_all_but(world.spawn<Block>());
  EXPECT_EQ(&world.spawn<Keeper>(), &keeper);

  world.inbox().post({AnswerChannel::cloud});
  run(5);
  world.thaw_all();
  run(2);
  // The answer posted during the freeze comes first in the first waking frame, and only once.
  EXPECT_EQ(keeper.diary, "answer begin step end begin step end ");
}

TEST_F(WorldTest, ARoomChangeKeepsOnlyThePersistentAndSetsUpTheRest) {
  Keeper& keeper = world.spawn<Keeper>();
  world.spawn<Germ>();
  // The first placement has one setting that a Block takes and one that it does not; the second
  // names a kind that does not exist.
  room.placements = {{.kind = "Block", .at = {64, 32}, .setup = {{"depth", "7"}, {"colour", "red"}}, .line = 3},
                     {.kind = "Blok", .line = 4}};
  world.go_to(room);
  run(1);

  // The frame runs to its end in the old room before the change.
  EXPECT_EQ(keeper.diary, "begin step end leave start ");
  EXPECT_FALSE(world.exists<Germ>());
  // The block is made with its depth set, although its other setting was refused; a faulty
  // placement is noted and the room is still entered.
  EXPECT_EQ(world.first_in(kind_of<Block>, Shape::point({66, 34}))->depth, 7);
  EXPECT_THAT(world.room_faults(),
              ElementsAre("hall.room:3: Block cannot take 'colour=red'", "hall.room:4: no kind is called 'Blok'"));
}

TEST_F(WorldTest, ShapesFindWhatTheyTouchAndNothingElse) {
  world.spawn<Wall>({125, 125});  // over four cells of the grid
  run(1);
  // The wall covers 125 to 135 both ways. Sharing an edge is no touch, and a box without area
  // finds nothing even inside. The second line runs where x + y = 249, just short of the corner at
  // 250. That corner lies 7.07 from (120, 120), between the two radii. The last shape runs up
  // along x + y = 280, past the far corner at 270, though an upright box around it would cover the
  // wall.
  const std::pair<Shape, int> cases[] = {
      {Box{0, 0, 400, 400}, 1},
      {Box{135, 125, 150, 135}, 0},
      {Box{130, 130, 130, 130}, 0},
      {Shape::line({0, 0}, {200, 200}), 1},
      {Shape::line({100, 149}, {149, 100}), 0},
      {Shape::circle({120, 120}, 8), 1},
      {Shape::circle({120, 120}, 7), 0},
      {Shape::turned_box({0, -1, 60, 1}, 90, {130, 180}), 1},
      {Shape::turned_box({0, -1, 90, 1}, 45, {100, 180}), 0},
  };
  for (const auto& [shape, found] : cases) EXPECT_EQ(std::ssize(world.all_in(kind_of<Wall>, shape)), found);
}

TEST_F(WorldTest, ACrowdIsSearchedAsTrulyAsAFew) {
  // Boxes of one size; a few far bigger than the rest; and many sizes, some thin. Questions both small and big.
  const std::vector<std::vector<Vec>> crowds = {
      {{10, 10}},
      {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {400, 30}},
      {{2, 2}, {10, 90}, {120, 6}, {40, 40}, {250, 250}},
  };
  for (const std::vector<Vec>& sizes : crowds) {
    World crowd{kinds, content, {&system}, 1};
    crowd.go_to(room);
    crowd.change_room();
    // A fixed seed makes each run ask the same questions, so a failure can be repeated.
    Random random(7);
    const auto add = [&](const Box& area) {
      // The size is changed after the spawn, so the search must go by the present mask and not by
      // the one from creation.
      crowd.spawn<Block>(random.point_in(area)).mask = Box::at({}, random.pick(sizes));
    };
    for (int made = 0; made < 300; ++made) add({-100, -100, 1100, 700});
    for (int asked = 0; asked < 300; ++asked) {
      // Every tenth question comes after one more block, so what the search has prepared must keep
      // up with a growing crowd.
      if (asked % 10 == 0) add({0, 0, 1000, 500});
      const Box box = Box::at(random.point_in({-150, -150, 1100, 700}), asked % 2 ? Vec{200, 150} : Vec{3, 3});
      std::vector<Instance*> expected;
      for (Instance& block : crowd.all<Block>()) {
        if (block.box().overlaps(box)) expected.push_back(&block);
      }
      // The plain walk over all blocks is the measure. The lists are compared in order, so the
      // search must also return its finds in the order of that walk.
      ASSERT_EQ(crowd.all_in(kind_of<Block>, box), expected) << sizes.size() << " sizes, question " << asked;
    }
  }
}

TEST_F(WorldTest, ACopyRunsOnByItselfAndTheSameDrawnOrNot) {
  for (int made = 0; made < 200; ++made) world.spawn<Germ>(world.random().point_in({0, 0, 900, 500}));
  run(30);
  // From here the copy runs first, drawn on each frame, and the original must not stir. The
  // original then runs the same hundred frames undrawn and has to arrive at the same places.
  World copy = world;
  const std::vector<double> at_the_fork = places_in(world);

  for (int frame = 0; frame < 100; ++frame) {
    copy.advance({});
    EXPECT_FALSE(copy.draw().room.commands.empty());
  }
  EXPECT_EQ(places_in(world), at_the_fork);
  run(100);
  EXPECT_EQ(places_in(world), places_in(copy));
  // Guards against a world that stands still, for which the comparison above would hold without
  // proving anything.
  EXPECT_NE(places_in(world), at_the_fork);
}

}  // namespace
}  // namespace tolvane
