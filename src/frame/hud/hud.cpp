/*
 * Draws the hearts, key, items, money, and the clock or the boss's health over a level, and turns
 * the down controls into the hero's look. The figures are read afresh from the game state each
 * time, so only the two glow counters and their flags are kept here. A pickup raises a flag, step
 * starts an alarm for it, and the alarm moves the icon on a frame. What draw paints is placed from
 * the view's corner, while draw_gui paints the feats on a layer of their own and adds no corner.
 */
#include "frame/hud/hud.h"

#include <algorithm>

#include "frame/contracts.h"
#include "frame/fonts.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr int frames_per_glow_step = 6;
constexpr int gem_glow_steps = 3;
constexpr int key_held_frame = 4;
constexpr double clock_animation_speed = 0.15;

// From the view's corner.
constexpr Vec first_heart{18, 24};
constexpr double heart_spacing = 28;
constexpr Vec gem_icon{18, 60};
constexpr Vec money_text{32, 40};
constexpr Vec key_icon{18, 140};
constexpr Vec clock_icon{828, 8};
constexpr Vec fuse_icon{816, 16};
constexpr Vec time_text{878, 12};
constexpr Vec first_pip{24, 32};  // from a third of the way across
constexpr double pip_spacing = 30;

constexpr double percent_per_pip = 10;
constexpr double clock_opacity = 0.6;
constexpr double feat_opacity = 0.7;

// The flag is held as a pointer to a member, so one loop in draw can test every row against the
// live state. A new item needs only a new row.
struct ItemIcon {
  bool HeroKit::*held;
  SpriteId sprite;
  Vec at;
};
constexpr ItemIcon item_icons[] = {
    {&HeroKit::got_protection, "shield2"_sprite, {8, 84}},
    {&HeroKit::see_secret, "secret_glasses"_sprite, {38, 86}},
    {&HeroKit::speed_up, "boots"_sprite, {76, 86}},
    {&HeroKit::bleed, "wmod_bleed_hud"_sprite, {112, 88}},
};

struct FeatCounter {
  int RunState::*count;
  int RunState::*goal;
  SpriteId icon;
  Vec icon_at;
  Vec text_at;
  Colour short_of_goal;
};
// The life row starts out yellow, because GameControl::take_totals sets both of its numbers to the
// same value, and turns red once cur_life falls below the other.
constexpr FeatCounter feat_counters[] = {
    {&RunState::monster_count, &RunState::total_monsters, "hudmonster"_sprite, {348, 12}, {380, 12}, colours::white},
    {&RunState::gem_count, &RunState::total_gems, "hudgem"_sprite, {488, 12}, {520, 12}, colours::white},
    {&RunState::cur_life, &RunState::cur_max_life, "hud_heart"_sprite, {628, 26}, {660, 12}, colours::red},
};

// In the small face even "999 / 999" ends short of the next icon.
std::string feat_text(int count, int goal) { return std::to_string(count) + " / " + std::to_string(goal); }

void draw_hearts(Canvas& canvas, int count, Colour tint) {
  for (int i = 0; i < count; ++i) {
    const Vec at = canvas.view().corner() + first_heart + Vec{i * heart_spacing, 0};
    canvas.draw_sprite("hud_heart"_sprite, 0, at, {.colour = tint});
  }
}

void draw_boss_bar(Canvas& canvas, const Foe& boss) {
  // Any part of ten percent still earns a pip: at 45 the loop passes 0, 10, 20, 30 and 40 and
  // draws five, at exactly 40 it draws four, and at 0 none.
  for (int i = 0; below(i * percent_per_pip, boss.hp_percentage()); ++i) {
    const Vec along{canvas.view().width() / 3 + i * pip_spacing, 0};
    canvas.draw_sprite("boss_health"_sprite, 0, canvas.view().corner() + first_pip + along);
  }
}

void draw_timer(Canvas& canvas, const GlobalState& state, double frame) {
  const Vec corner = canvas.view().corner();
  // The golden clock stands for a reprieve not yet spent. GameControl::tick clears the flag when
  // the time first runs out.
  const SpriteId clock = state.got_extra_time ? "golden_clock"_sprite : "timer"_sprite;
  canvas.draw_sprite(clock, frame, corner + clock_icon, {.alpha = clock_opacity});
  canvas.draw_sprite("time_fire"_sprite, 0, corner + fuse_icon, {.alpha = clock_opacity});

  // Seconds below ten are padded, so 2 minutes and 5 seconds read "2: 05".
  const std::string time =
      std::to_string(state.minutes) + (state.seconds < 10 ? ": 0" : ": ") + std::to_string(state.seconds);
  canvas.draw_text_outlined(corner + time_text, time, {fonts::upgrade});
}

}  // namespace

void HudBase::create() {
  persistent = true;
  depth = depths::hud;
}

void HudBase::step() {
  Hero* kelm = hero();
  // With no hero awake the glows stand still as well, and steer can count on a real hero.
  if (!kelm) return;
  advance_glows();
  steer(*kelm);
}

void HudBase::steer(Hero& kelm) {
  kelm.look_down = input().held(KeyCode::down) || input().held(PadButton::down) || input().stick().y > 0.5;
}

void HudBase::advance_glows() {
  // The gem runs through frames 0, 1 and 2. The third alarm makes the count 3, which ends the
  // flash and returns the icon to rest.
  if (gem_glow >= gem_glow_steps) {
    gem_glow = 0;
    gem_glowing = false;
  }
  // Set only when idle. Setting it again on each step would keep putting the alarm off, and the
  // glow would never advance.
  if (gem_glowing && !alarm[gem_timer].running()) alarm[gem_timer].set(frames_per_glow_step);

  // Unlike the gem, the key climbs to frame 4 and stays there for as long as it is held. Losing it
  // drops the icon back to 0.
  key_glow = state().got_key ? std::min(key_glow, key_held_frame) : 0;
  if (key_glow == key_held_frame) key_glowing = false;
  if (key_glowing && !alarm[key_timer].running()) alarm[key_timer].set(frames_per_glow_step);
}

// A pause menu may keep the HUD awake over the frozen level, where Kelm sleeps too.
const Hero* HudBase::shown_hero() const {
  if (const Hero* kelm = hero()) return kelm;
  return claimed(Claim::status_on_top) ? world().single<Hero>() : nullptr;
}

bool HudBase::shows_status() const {
  if (shown_hero() || world().exists("PlayerDead2"_kind)) return true;
  return claimed(Claim::status_on_top) && world().every("PlayerDead2"_kind).first();
}

// Where another shows all of this in its own panel, as the Reaper does in a shop, where no time runs out either.
void HudBase::draw(Canvas& canvas) const {
  if (!shows_status()) return;
  if (claimed(Claim::status_corner)) return;
  const Vec corner = canvas.view().corner();

  canvas.draw_sprite("hud_key"_sprite, key_glow, corner + key_icon);
  // The dark row must come first: with a maximum of 3 and 2 left, the white row covers two hearts
  // and the third stays dark.
  draw_hearts(canvas, state().max_life, colours::black);
  draw_hearts(canvas, state().kelm_life, colours::white);
  canvas.draw_sprite("hud_gem"_sprite, gem_glow, corner + gem_icon);
  for (const ItemIcon& item : item_icons) {
    if (state().*item.held) canvas.draw_sprite(item.sprite, 0, corner + item.at);
  }
  canvas.draw_text_outlined(corner + money_text, std::to_string(state().money),
                            {fonts::upgrade, {colours::yellow, colours::yellow, colours::yellow, colours::silver}});

  if (!is_boss_room(game().room_id())) {
    draw_timer(canvas, state(), world().frame() * clock_animation_speed);
  } else if (const Instance* boss = world().first("Boss"_kind)) {
    // The cast is unchecked, so whatever is found as a Boss has to be a Foe.
    draw_boss_bar(canvas, static_cast<const Foe&>(*boss));
  }
}

void HudBase::draw_gui(Canvas& canvas) const {
  const RoomId room = game().room_id();
  // A dead Kelm keeps the status above but loses the feats. A level without monsters shows none,
  // where "0 / 0" would pass for a goal reached.
  if (!shown_hero() || is_boss_room(room) || is_bonus_room(room) || state().total_monsters == 0) return;
  for (const FeatCounter& feat : feat_counters) {
    const int count = state().*feat.count, goal = state().*feat.goal;
    canvas.draw_sprite(feat.icon, 0, feat.icon_at, {.alpha = feat_opacity});
    canvas.draw_text_outlined(feat.text_at, feat_text(count, goal),
                              {fonts::datetime, count >= goal ? colours::yellow : feat.short_of_goal, feat_opacity});
  }
}

void Hud::room_start() {
  // The HUD is persistent, so it would otherwise follow the player into the game over room.
  if (game().room_id() == RoomId::gameover) remove();
}

}  // namespace tolvane
