/*
 * Runs the sign boards' looping lessons. While Kelm's box overlaps a board, its step spawns a
 * ghost whenever none exists, with the lesson the room chooses, and the ghost then walks, jumps
 * and ends by its own alarms, steps and collisions. Spikes and plates wake for that ghost, not for
 * Kelm. A used spike or plate is removed, and its destroy puts a new one at its start, which
 * resets the trap for the next ghost.
 */
#include "scenes/tutorial/tutorial.h"

#include <algorithm>
#include <cmath>

#include "frame/contracts.h"
#include "frame/effects/dust.h"
#include "frame/game.h"
#include "frame/hud/touch_hud.h"
#include "frame/solid.h"
#include "hero/player/death.h"
#include "runtime/draw/canvas.h"
#include "runtime/world/shape.h"

namespace tolvane {
namespace {

constexpr double glow_pace = 0.02;  // opacity a frame
constexpr double hint_pace = 0.05;

constexpr double ghost_gravity = 0.5;
constexpr double ghost_top_fall_speed = 16;
constexpr double ghost_walk_speed = 3;
constexpr double ghost_slow_walk_speed = 2;  // on the way to the plate
constexpr double ghost_jump_speed = -10;
constexpr double ghost_alpha = 0.3;
constexpr int first_cue = 22;
// Twenty moves of 0.5 take vsp from -10 to 0, so the second jump begins at about the top of the
// first, some 95 px up.
constexpr int frames_to_double_jump = 20;
constexpr int frames_to_vanish = 60;
constexpr Vec button_offset{36, -80};

constexpr double button_glow_pace = 0.1;
constexpr double button_glow_top = 0.6;
constexpr double button_alpha = 0.4;

// With a width of 32 px, these watch 60 px beyond both sides: a spike at x 400 sees from 340 to
// 492.
constexpr double spike_watch_left = 60;  // px left of a spike's x
constexpr double spike_watch_right = 92;
constexpr int spike_drop_delay = 12;
constexpr double spike_gravity = 0.65;
constexpr double spike_top_fall_speed = 20;
constexpr int spike_shakes = 5;
constexpr double spike_alpha = 0.5;
constexpr double spike_width = 32;

constexpr double plate_alpha_top = 0.5;
constexpr double plate_reach = 12;  // px past the plate's x where the ghost's weight presses it
constexpr double arrow_height = 656;
constexpr double arrow_speed = -8;
constexpr double arrow_alpha = 0.4;
constexpr Colour plate_tint = colours::red;

constexpr double death_alpha = 0.5;
constexpr int death_frames = 60;

constexpr Colour grit_tints[] = {colours::white, colours::silver, colours::grey};

constexpr Vec hint_up_at{0, 160};
constexpr Vec hint_down_at{874, 160};
constexpr Vec hand_up_at{75, 245};
constexpr Vec hand_down_at{949, 245};
constexpr double hint_panel_alpha = 0.6;

}  // namespace

void TutorialWood::create() {
  sprite = "tutorial_wood"_sprite;
  image_speed = 0;
  depth = depths::wall_decoration;
}

TutorialWood::Teaching TutorialWood::teaching() const {
  const RoomId room = game().room_id();
  if (room == level_room(1, 1, 1)) return {TutorialLesson::tut_djump, {0, 0}, false};
  if (room == level_room(1, 1, 2)) return {TutorialLesson::tut_trap_spike, {8, 0}, false};
  if (room == level_room(1, 1, 3)) return {TutorialLesson::tut_trap_arrow, {8, 0}, false};
  // The hints point at the touch HUD's look-up and look-down bands, which only a touch screen has.
  if (room == level_room(1, 2, 1)) return {std::nullopt, {}, game().edition().hud == kind_of<TouchHud>};
  return {std::nullopt, {}, false};
}

void TutorialWood::step() {
  glow.advance(glow_pace);
  if (hints_shown) hint.advance(hint_pace);

  const Hero* kelm = hero();
  if (!kelm) return;
  const Teaching here = teaching();
  if (!kelm->box().overlaps(box())) {
    if (here.hints) hints_shown = false;
    return;
  }
  // The exists test means that standing on the board brings a new ghost only once the last is
  // gone. The lesson is set after spawn returns, well before the ghost's first alarm reads it.
  if (here.lesson && !world().exists<TutorialKelm>()) {
    spawn<TutorialKelm>(position() + here.ghost_offset).tut_state = *here.lesson;
  }
  if (here.hints) hints_shown = true;
}

void TutorialWood::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, 0, position());
  canvas.draw_sprite(sprite, 1, position(), {.alpha = glow.value});
}

void TutorialWood::draw_gui(Canvas& canvas) const {
  if (!hints_shown) return;
  canvas.draw_sprite("tutorial_tapup"_sprite, 0, hint_up_at, {.alpha = hint_panel_alpha});
  canvas.draw_sprite("tutorial_tapdown"_sprite, 0, hint_down_at, {.alpha = hint_panel_alpha});
  for (Vec at : {hand_up_at, hand_down_at}) {
    canvas.draw_sprite("tutorial_taphand"_sprite, 0, at, {.alpha = hint.value});
  }
}

void TutorialKelm::create() {
  sprite = "rework_kelm_stand_right"_sprite;
  depth = depths::hero + 1;
  hsp = ghost_slow_walk_speed;
  alarm[0].set(first_cue);
}

// Plays the double jump as a chain of alarms, with jump_count as the place in it: a ghost on the
// ground at its cue jumps at frame 22, again at 42, and goes at 102 without a burst. The other
// lessons end by a trap instead.
void TutorialKelm::alarm_0() {
  if (tut_state != TutorialLesson::tut_djump) return;
  if (jump_count == 0 && !grounded) {
    // Still in the air at its cue: it jumps once it lands, for a ghost that never jumped would walk on for ever and
    // the board would make no other.
    alarm[0].set(1);
  } else if (jump_count == 0) {
    jump(1);
    alarm[0].set(frames_to_double_jump);
  } else if (jump_count == 1 && !djump) {
    jump(2);
    djump = true;
    alarm[0].set(frames_to_vanish);
  } else if (jump_count == 2) {
    remove();
  }
}

void TutorialKelm::jump(int count) {
  jump_count = count;
  vsp = ghost_jump_speed;
  spawn<TutorialButton>(position() + button_offset);
}

void TutorialKelm::step() {
  move();
  pose();
}

// Tests each axis for solids before moving along it. On contact move_until does the moving and the
// speed is zeroed, so the additions at the end don't carry the ghost along that axis a second
// time.
void TutorialKelm::move() {
  vsp = std::min(vsp + ghost_gravity, ghost_top_fall_speed);

  if (meets<Solid>({hsp, 0})) {
    move_until(kind_of<Solid>, {hsp, 0});
    hsp = 0;
  } else if (tut_state != TutorialLesson::tut_trap_arrow) {
    // The arrow lesson is left out to keep its slower pace from create, and because setting a
    // speed here would undo the stop that the plate makes.
    hsp = ghost_walk_speed;
  }

  if (meets<Solid>({0, vsp})) {
    move_until(kind_of<Solid>, {0, vsp});
    if (!grounded) {
      grounded = true;
      djump = false;
    }
    vsp = 0;
  } else {
    grounded = false;
  }

  x += hsp;
  y += vsp;
}

void TutorialKelm::pose() {
  const Pose was = state;
  if (!grounded) {
    state = vsp < 0 ? Pose::jump : Pose::fall;
  } else {
    state = hsp == 0 ? Pose::stand : Pose::walk;
  }
  // Only on entering the walk, or the index would go back to 0 every frame and the legs would
  // never move.
  if (state == Pose::walk && was != Pose::walk) image_index = 0;
  image_speed = state == Pose::walk ? 0.1 : 0.2;
  constexpr SpriteId sprites[] = {"rework_kelm_stand_right"_sprite, "rework_kelm_walk_right"_sprite,
                                  "rework_kelm_jump_right"_sprite, "rework_kelm_fall_right"_sprite};
  sprite = sprites[static_cast<int>(state)];
}

void TutorialKelm::collisions() {
  touch(&TutorialKelm::collision_TutorialTrigger);
  touch(&TutorialKelm::collision_TutorialSpike);
  touch(&TutorialKelm::collision_TutorialArrow);
}

void TutorialKelm::collision_TutorialTrigger(TutorialTrigger& plate) {
  if (below(x, plate.x + plate_reach)) return;
  hsp = 0;
  // Contact brings us here frame after frame, but the dust flies once. It must come before
  // user_event_0, which sets got_trigger.
  if (!plate.got_trigger) {
    for (int puffs = 0; puffs < 12; ++puffs) {
      Dust& dust = spawn<Dust>({x + random().whole(-12, 12), box().bottom - random().whole(1, 8)});
      dust.image_alpha = 0.5;
    }
  }
  plate.user_event_0();
}

// The arrow ends in the ghost it takes, or it would fly on over the board and take every ghost born there.
void TutorialKelm::collision_TutorialArrow(TutorialArrow& arrow) {
  arrow.remove();
  // Each plate's destroy leaves an unpressed one behind, so the next ghost can set off an arrow
  // again.
  world().remove_every(kind_of<TutorialTrigger>);
  die();
}

void TutorialKelm::die() {
  // Two traps can touch the ghost in one pass of collisions; the second call must not add another
  // burst.
  if (!alive()) return;
  spawn<TutorialKelmDead>(position());
  remove();
}

void TutorialKelm::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, image_index, {std::floor(x), std::floor(y)}, {.alpha = ghost_alpha});
}

// The burst is an entity of its own kind, so the board doesn't count it as a ghost and can send
// out the next one while it lasts.
void TutorialKelmDead::create() {
  play("die"_sound);
  death_particle_init(world(), position(), death_alpha);
  alarm[0].set(death_frames);
}

void TutorialButton::create() {
  sprite = "tutorial_button"_sprite;
  image_speed = 0;
  depth = depths::effect;
}

// Going up from 0 to 0.6 by 0.1 and down again takes about 12 frames, after which the button
// removes itself.
void TutorialButton::step() {
  if (rising) {
    overlay = approach(overlay, button_glow_top, button_glow_pace);
    if (same(overlay, button_glow_top)) rising = false;
    return;
  }
  overlay = approach(overlay, 0, button_glow_pace);
  if (same(overlay, 0)) remove();
}

void TutorialButton::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, 0, position(), {.alpha = button_alpha});
  canvas.draw_sprite(sprite, 1, position(), {.alpha = overlay});
}

void TutorialArrow::create() {
  sprite = "tutorial_arrow"_sprite;
  image_speed = 0;
  hspeed = arrow_speed;
  depth = depths::missile;
}

// It is shot from beyond the room's right edge, so only the far side counts.
void TutorialArrow::outside_room() {
  if (box().right < 0) remove();
}

void TutorialArrow::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, 0, position(), {.alpha = arrow_alpha}); }

void TutorialSpike::create() {
  sprite = "tutorial_spike"_sprite;
  image_speed = 0;
  image_alpha = 0;
  depth = depths::object;
}

void TutorialSpike::step() {
  if (world().exists<TutorialKelm>()) {
    image_alpha = spike_alpha;
    // Without the falling test, each frame with the ghost in sight would set the drop's alarm back
    // to 12, and it would not run out.
    if (!falling && sees_ghost()) {
      falling = true;
      alarm[1].set(spike_drop_delay);
      alarm[2].set(1);
      shed_grit(20, 0, 4, 1);
    }
  } else {
    image_alpha = 0;
  }
  vspeed = std::min(vspeed, spike_top_fall_speed);
  if (meets<Solid>({0, 1})) remove();
}

bool TutorialSpike::sees_ghost() const {
  const TutorialKelm* ghost = world().first<TutorialKelm>();
  const Vec eye = position() + Vec{1, 1};  // clear of the ceiling that it hangs from
  // Larger y is lower on the screen, so above(ghost->y, y) asks for a ghost beneath the spike. The
  // line test keeps the spike from seeing through solids.
  return ghost && above(ghost->x, x - spike_watch_left) && below(ghost->x, x + spike_watch_right) &&
         above(ghost->y, y) && !world().first_in(kind_of<Solid>, Shape::line(eye, ghost->position()));
}

void TutorialSpike::alarm_1() {
  if (!falling) return;
  y = start.y;
  gravity = spike_gravity;
}

// Up a pixel, down two, and back, twice over.
void TutorialSpike::alarm_2() {
  if (same(y, start.y)) {
    y -= 1;
  } else if (y < start.y) {
    y += 2;
  } else {
    y = start.y;
  }
  // The count is tested before it grows, so five calls rearm the alarm and a sixth ends it:
  // offsets -1, +1, 0, -1, +1, 0, back in place before the drop at frame 12.
  if (trap_shake++ < spike_shakes) alarm[2].set(1);
}

void TutorialSpike::shed_grit(int puffs, double top, double bottom, double alpha) {
  for (; puffs > 0; --puffs) {
    Dust& grit = spawn<Dust>({x + random().whole(0, static_cast<int>(spike_width)), y + random().whole(top, bottom)});
    grit.set_scale(random().pick({0.5, 1.0}));
    grit.draw_color = random().pick(grit_tints);
    grit.image_alpha = alpha;
  }
}

void TutorialSpike::destroy() {
  shed_grit(30, 24, 26, 0.5);
  spawn<TutorialSpike>(start);
}

void TutorialSpike::draw(Canvas& canvas) const { draw_self(canvas); }

void TutorialTrigger::create() {
  sprite = "tutorial_trigger"_sprite;
  image_speed = 0;
  depth = depths::object;
}

void TutorialTrigger::step() {
  if (world().exists<TutorialKelm>()) glow.advance(hint_pace, plate_alpha_top);
}

// Called for as long as the ghost treads on the plate, so got_trigger holds it to one arrow. In a
// room 1024 px wide the arrow starts at 1056 and, at 8 px a frame, reaches x 416 in 80 frames.
void TutorialTrigger::user_event_0() {
  if (got_trigger) return;
  spawn<TutorialArrow>({world().room_size().x + 32, arrow_height});
  got_trigger = true;
}

void TutorialTrigger::destroy() { spawn<TutorialTrigger>(start); }

void TutorialTrigger::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, got_trigger ? 1 : 0, position(), {.colour = plate_tint, .alpha = glow.value});
}

}  // namespace tolvane
