// What every monster owes to its parent: the wound, the one health bar, the bonus gems.

#include "monsters/arena.h"
#include "runtime/draw/draw_list.h"
#include "runtime/draw/font.h"

namespace tolvane {
namespace {

TEST(Enemy, AWoundBleedsAPointAtTheSharpeningStonesPaceAndIsNeverReopened) {
  for (int stone : {0, 1, 2}) {
    SCOPED_TRACE(stone);
    Arena arena;
    arena.state().bleed = true;
    arena.state().upgrade[UpgradeRow::SharpeningStone].level = stone;
    // Frames between two bleeding points: 360 with no stone, 240 at level 1 and 120 at level 2.
    const int period = 60 * (6 - 2 * stone);
    const Enemy& turret = arena.place("MechTurret"_kind);

    arena.hit(turret, from_right);
    ASSERT_TRUE(turret.bleeding());
    // Read after the hit, so the dagger's own point is not taken for a bleeding one.
    int hit_points = turret.enemy_hp;
    EXPECT_EQ(arena.run_until([&] { return turret.enemy_hp < hit_points; }), period);

    // A second dagger halfway through takes its own point and leaves the wound's pace alone.
    arena.run(period / 2 - 1);
    arena.hit(turret, from_left);
    hit_points = turret.enemy_hp;
    // The hit itself plays a frame. With no stone, 179 frames, the hit and these 180 add up to the
    // full 360; a wound opened afresh would take 360 from here.
    EXPECT_EQ(arena.run_until([&] { return turret.enemy_hp < hit_points; }), period - period / 2);
    EXPECT_FALSE(arena.first<Enemy>()->got_hurt);  // a bleeding point does not flash
  }
}

TEST(Enemy, AWoundKillsInSilenceButForTheDeathCry) {
  Arena arena;
  arena.state().bleed = true;
  const Enemy& slime = arena.place("SlimeBasic"_kind);
  arena.hit(slime, from_right);
  // One point left means that the next bleeding point kills. The limit of 400 below leaves room
  // for the slowest period, 360 frames.
  arena.first<Enemy>()->enemy_hp = 1;
  arena.run_until([&] { return arena.count("SlimeBasic"_kind) == 0; }, 400);
  EXPECT_FALSE(arena.is_playing("slime_hit"_sound));
  EXPECT_TRUE(arena.is_playing("slime_death"_sound));
  EXPECT_EQ(arena.first<EnemyCorpse>()->draw_color, colours::white);
  // A death by bleeding counts as a kill like any other.
  EXPECT_EQ(arena.state().monster_count, 1);
}

TEST(Enemy, OnlyTheMonsterHitLastShowsItsHealthBar) {
  Arena arena;
  const Enemy& first = arena.place("MechTurret"_kind, 10);
  const Enemy& second = arena.place("CrystalBird"_kind, 20);
  arena.hit(first, from_right);
  arena.run();
  EXPECT_TRUE(first.draw_hp() && arena.shows("Mech SX-01"));

  arena.hit(second, from_left);
  arena.run();
  EXPECT_FALSE(first.draw_hp());
  EXPECT_TRUE(second.draw_hp() && arena.shows("Gem Bird") && !arena.shows("Mech SX-01"));

  // The hit and the run after it have already used two frames of the bar's time, hence the 2 taken
  // off: 83 are left, give or take one.
  EXPECT_NEAR(arena.run_until([&] { return !second.draw_hp(); }), 80 + 5 - 2, 1);
  // The bar does not pass back to the first monster once the second's has run out.
  EXPECT_FALSE(first.draw_hp());
}

// The name stands at the top of the view, where the phone's counters reach down over it.
TEST(Enemy, TheNameAndTheHudsCountersStayWhereTheyAreAndEachReadsOverTheOther) {
  Arena arena;
  arena.state().total_monsters = 3;
  const Enemy& turret = arena.place("MechTurret"_kind);
  // Draws the screen afresh at each call and looks for the text with a slash in the GUI layer.
  // With no such text it gives -1, which fails the checks for 0.7.
  const auto counter_opacity = [&] {
    double opacity = -1;
    for (const DrawCommand& command : arena.game().draw().gui.commands) {
      if (const auto* text = std::get_if<TextCommand>(&command); text && text->text.find('/') != std::string::npos)
        opacity = text->alpha;
    }
    return opacity;
  };
  EXPECT_DOUBLE_EQ(counter_opacity(), 0.7);

  arena.hit(turret, from_right);
  arena.run();
  // Kept in a variable because plate points into its command list below.
  const Screen screen = arena.game().draw();
  Box name;
  const RectangleCommand* plate = nullptr;
  for (const DrawCommand& command : screen.room.commands) {
    if (const auto* text = std::get_if<TextCommand>(&command); text && text->text == "Mech SX-01")
      name = Box::at(text->at, text_size(text->text, text->font));
    // The first rectangle drawn in the room layer is taken for the plate, so another one drawn
    // before it would be measured instead.
    if (const auto* box = std::get_if<RectangleCommand>(&command); box && !plate) plate = box;
  }
  EXPECT_NEAR(name.top, 34, 1);
  EXPECT_NEAR(name.centre().x, 512, 1);
  // An assertion, not an expectation, since the lines below dereference plate.
  ASSERT_TRUE(plate) << "a dark plate under the name, to read on over the counters and the backdrop";
  EXPECT_TRUE(plate->box.left < name.left && plate->box.right > name.right && plate->box.top < name.top &&
              plate->box.bottom > name.bottom);
  EXPECT_EQ(plate->style.colour, colours::black);
  EXPECT_GE(plate->style.alpha, 0.5);
  EXPECT_LE(counter_opacity(), 0.5) << "the counters over it let the name through";

  arena.run_until([&] { return !turret.draw_hp(); });
  EXPECT_DOUBLE_EQ(counter_opacity(), 0.7);
}

TEST(Enemy, ExtraGemAndTheWatchedVideoAddGemsToEveryKill) {
  const struct {
    int extra_gem_level;
    bool gem_reward;
    // The extra gems fall by chance, so their count has bounds and no exact value. Over 110 kills
    // the bounds centre on 30 at level 1 and on 70 at level 5; at level 0 there must be none.
    int fewest_extra_gem3, most_extra_gem3;
  } cases[] = {{0, false, 0, 0}, {0, true, 0, 0}, {1, false, 16, 44}, {5, false, 56, 84}};
  constexpr int kills = 110;
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.extra_gem_level);
    Arena arena;
    arena.state().upgrade[UpgradeRow::ExtraGem].level = expected.extra_gem_level;
    arena.state().gem_reward = expected.gem_reward;
    for (int killed = 0; killed < kills; ++killed) arena.place("SlimeBasic"_kind).remove();  // drops two Gem1

    const int small_gems = arena.count("Gem1"_kind) + arena.count("Gem2"_kind);
    // The reward adds one small gem a kill, 330 in place of 220. Gem1 and Gem2 are summed, so it
    // does not matter which of them the added one is.
    EXPECT_EQ(small_gems, kills * (2 + expected.gem_reward));
    EXPECT_GE(arena.count("Gem3"_kind), expected.fewest_extra_gem3);
    EXPECT_LE(arena.count("Gem3"_kind), expected.most_extra_gem3);
  }
}

}  // namespace
}  // namespace tolvane
