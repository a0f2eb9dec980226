/*
 * Gives monsters their common behaviour, steered by each one's traits(): placement, hurt and
 * bleeding, drops, corpse, score and drawing. A hit goes through take_hit(), which may start a
 * bleed that renews itself on an alarm, and begin_step() claims the single health bar for a
 * monster that was hurt. destroy() drops the loot, leaves the remains and counts the kill in the
 * shared state, and draw_end() adds the bar and the bleed mark.
 */
#include "monsters/enemy.h"

#include <span>

#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "frame/fonts.h"
#include "frame/run/game_control.h"
#include "frame/solid.h"
#include "hero/pickups/gems.h"
#include "hero/weapons/weapons.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/font.h"

namespace tolvane {
namespace {

constexpr int health_bar_frames = 80;
constexpr Colour name_colour{123, 104, 238};
// The name stands where the touch HUD's counters reach down, so it has a dark plate of its own to read on.
constexpr double name_plate_margin = 6;
constexpr double name_plate_opacity = 0.6;
constexpr int bleed_blink_period = 10;

constexpr int small_fry_hit_points = 10;
constexpr int small_fry_score = 10;
constexpr int usual_score = 20;
constexpr double extra_gem_height = 8;
constexpr double extra_gem_rise = 4;

// Eight gibs are certain, as no draw is lower; each one past that has to win a fresh draw against
// a count that keeps growing.
constexpr int fewest_gibs = 8;
constexpr int most_gibs = 12;

}  // namespace

Vec Enemy::footing() const {
  switch (traits().habitat) {
    case Habitat::floor: return standing(traits().sprite);
    case Habitat::ceiling: return hanging(traits().sprite);
    case Habitat::air: break;
  }
  return centred();
}

void Enemy::create() {
  sprite = traits().sprite;
  depth = depths::monster;
  fill_hit_points(traits().hit_points);
}

bool Enemy::set_up(std::string_view field, std::string_view value) {
  if (field != "facing") return Target::set_up(field, value);
  facing = value == "face_left" ? face_left : face_right;
  // An unknown value turns the monster to the right and is reported by the false result.
  return value == "face_left" || value == "face_right";
}

void Enemy::begin_step() {
  if (got_hurt) {
    // There is one health bar, and it belongs to whoever was hit last.
    for (Enemy& monster : world().all<Enemy>()) monster.alarm[hp_bar_timer].stop();
    // Has to follow the loop, which stops this monster's own timer as well.
    alarm[hp_bar_timer].set(health_bar_frames);
  }
  Target::begin_step();
}

void Enemy::collision_Attack(Attack&) { play(traits().sounds.hit_snd); }

void Enemy::take_hit(const Attack& weapon) {
  hurt(weapon.attack_power);
  show_label(world(), {x, y - 64}, "- " + std::to_string(weapon.attack_power), colours::white, colours::black);
  // A monster that already bleeds keeps its timer; starting it again at each hit would put off the
  // next loss.
  if (state().bleed && !bleeding()) start_bleeding();
}

void Enemy::start_bleeding() {
  // The wait is 6 seconds at level 0, 4 at level 1 and 2 at level 2. The level has to stay below
  // 3, where nothing would be left of it.
  alarm[bleed_timer].set(frames_per_second * (6 - 2 * state().level_of(UpgradeRow::SharpeningStone)));
}

void Enemy::alarm_5() {
  --enemy_hp;
  // The bleed has no end of its own: each loss of a hit point sets up the next.
  start_bleeding();
}

void Enemy::destroy() {
  drop_loot();
  leave_remains();
  record_kill();
}

void Enemy::drop_loot() {
  const bool homing = traits().drops_escape_walls && meets<Solid>();
  for (const Drop& drop : traits().drops) {
    for (int dropped = 0; dropped < drop.count; ++dropped) {
      // Each item draws for itself, so one Drop can give a mix of gems, and a draw of
      // GemKind::none leaves nothing for that item.
      drop_gem(random().pick(std::span(drop.choices).first(drop.choice_count)), drop.height, homing);
    }
  }
}

Instance* Enemy::drop_gem(GemKind gem, double height, bool homing) {
  if (gem == GemKind::none) return nullptr;
  ParGem& dropped = spawn_gem(world(), gem, {x, y - height});
  dropped.move = homing;
  return &dropped;
}

void Enemy::leave_remains() {
  // Has to come before enemy_dead(), which copies draw_color to the corpse.
  if (traits().pale_corpse) draw_color = colours::white;
  enemy_dead(traits().death_sprite, traits().corpse);
  if (!traits().gibs) return;
  // The goal is drawn anew for each gib, which makes the big splashes rare.
  for (int made = 0; made < random().whole(fewest_gibs, most_gibs); ++made) {
    spawn<EnemyDeadPiece>({x, y - 8}).sprite = traits().gibs;
  }
}

void Enemy::enemy_dead(SpriteId picture, CorpseMotion motion) {
  if (!picture) return;
  EnemyCorpse& corpse = spawn<EnemyCorpse>(position());
  corpse.sprite = picture;
  corpse.image_xscale = facing;
  corpse.image_yscale = image_yscale;
  corpse.draw_color = draw_color;
  corpse.start_moving(motion);
}

void Enemy::record_kill() { count_kill({}); }

void Enemy::count_kill(BonusGems bonus) {
  ++state().enemy_killed;
  // Goes by full health, not by what was left: a monster of 10 hit points scores 10, one of 11
  // scores 20.
  state().score += enemy_max_hp > small_fry_hit_points ? usual_score : small_fry_score;
  play_death_sound();

  const int extra_gem_level = state().level_of(UpgradeRow::ExtraGem);
  // Level 1 gives 3 chances in 11 and level 2 gives 4, while level 0 skips the draw altogether.
  if (extra_gem_level > 0 && random().chance(extra_gem_level + 2, 11)) {
    Instance* gem = drop_gem(GemKind::gem3, extra_gem_height, bonus.extra_gem_homes);
    if (gem) gem->set_velocity({0, -extra_gem_rise});
  }
  if (state().gem_reward) drop_gem(random().chance(2, 6) ? GemKind::gem2 : GemKind::gem1, bonus.reward_height, false);
  if (auto* control = world().single<GameControl>()) control->count_kill();
}

void Enemy::play_death_sound() {
  // Cuts off the hit sound of the killing blow, so that it does not run on under the death sound.
  world().audio().stop(traits().sounds.hit_snd);
  play(traits().sounds.dead_snd);
}

bool Enemy::hero_in_earshot(double half_width, double up, double down) const {
  return hero_within({-half_width, -up, half_width, down});
}

void Enemy::play_unless_playing(SoundId sound) {
  if (!world().audio().is_playing(sound)) play(sound);
}

void Enemy::kick_up_dust(const Scuff& scuff) {
  const Vec heel{x - facing * scuff.behind, box().bottom - scuff.lowest};
  const Box cloud{-1.0 * scuff.spread, -3, 1.0 * scuff.spread, 0};
  for (int puffs = 0; puffs < scuff.puffs; ++puffs) passing_puff(world(), heel + random().point_in(cloud));
}

void Enemy::draw(Canvas& canvas) const { draw_facing(canvas, sprite, position()); }

void Enemy::draw_facing(Canvas& canvas, SpriteId picture, Vec at) const {
  SpriteStyle style = sprite_style();
  // Multiplied rather than set, so that scaling already in the style survives the mirroring. This
  // relies on facing being 1 or -1.
  style.scale.x *= facing;
  canvas.draw_sprite(picture, image_index, at, style);
}

void Enemy::draw_end(Canvas& canvas) const {
  if (draw_hp()) draw_health_bar(canvas);
  // The mark blinks off for one frame in ten, such as at 20 and at 10 frames left.
  if (bleeding() && alarm[bleed_timer].frames_left() % bleed_blink_period != 0) {
    canvas.draw_sprite("wmod_bleed_hud"_sprite, 0, {x + 4, y - 32});
  }
}

void Enemy::draw_health_bar(Canvas& canvas) const {
  const Box& view = canvas.view();
  const Vec bar = view.corner() + Vec{view.width() / 2 - view.width() / 10, 60};
  canvas.draw_sprite("enemy_health_bar"_sprite, 0, bar);
  const Vec name_at{view.centre().x, view.top + 34};
  const Vec name_size = text_size(traits().name, fonts::upgrade3);
  canvas.draw_rectangle({name_at.x - name_size.x / 2 - name_plate_margin, name_at.y - 2,
                         name_at.x + name_size.x / 2 + name_plate_margin, name_at.y + name_size.y + 2},
                        {colours::black, name_plate_opacity});
  canvas.draw_text_outlined(name_at, traits().name,
                            {.font = fonts::upgrade3, .colour = name_colour, .align = Align::centre});
  // Draws one cell for each percent begun, 2 px apart: 37.5 percent gives cells 0 to 37, 38 in
  // all, and full health gives 100. At zero or less there are none.
  for (int cell = 0; below(cell, hp_percentage()); ++cell) {
    canvas.draw_sprite("enemyHP"_sprite, 0, bar + Vec{5.0 + 2 * cell, 2}, {.colour = colours::red, .alpha = 0.6});
  }
}

}  // namespace tolvane
