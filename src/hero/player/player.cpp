/*
 * Turns input into Kelm's movement, throws and picture. Each step() reads the controls, lets
 * steer(), jump() and attack() set speeds and timers, has move() apply the speeds against solids,
 * and last lets animate() choose the pose from the result. That order matters, since animate()
 * relies on the `grounded` and `hsp` that move() has just settled. The pose in turn is read by the
 * next frame's attack() and by draw().
 */
#include "hero/player/player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "hero/player/gait.h"
#include "hero/weapons/weapons.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

// Pixels and frames.
constexpr double knock_back_drag = 0.1;
constexpr double room_margin = 16;

constexpr int invulnerable_frames = 3 * frames_per_second;
constexpr int blink_period = 4;
constexpr int jump_puffs = 20;
constexpr int footstep_puffs = 4;

constexpr double usual_image_speed = 0.2;
constexpr double walk_image_speed = 0.1;
constexpr int last_throw_frame = 3;

struct PoseSprites {
  SpriteId right;
  SpriteId left;
};
// By `PlayerState`. The first also gives him his mask and his four-frame cycle, whatever he is doing.
constexpr PoseSprites pose_sprites[] = {
    {"rework_kelm_stand_right"_sprite, "rework_kelm_stand_left"_sprite},
    {"rework_kelm_walk_right"_sprite, "rework_kelm_walk_left"_sprite},
    {"rework_kelm_jump_right"_sprite, "rework_kelm_jump_left"_sprite},
    {"rework_kelm_fall_right"_sprite, "rework_kelm_fall_left"_sprite},
    {"kelm_attack_right"_sprite, "kelm_attack_left"_sprite},
};

}  // namespace

Vec Player::footing() const { return standing(pose_sprites[0].right); }

void Player::create() {
  sprite = pose_sprites[0].right;
  image_speed = usual_image_speed;
  depth = depths::hero;
  keys = bindings_of(state().profile);
  actions = control_input(input(), keys);
  grant_invulnerability();
}

void Player::grant_invulnerability() {
  // While this is false, draw() makes him blink.
  can_die = false;
  alarm[invulnerability].set(invulnerable_frames);
}

void Player::knock_back(int frames, Vec speed) {
  alarm[knock_back_timer].set(frames);
  hsp = speed.x;
  vsp = speed.y;
}

void Player::step() {
  ++age;
  can_complete = false;  // until a door says otherwise
  actions = control_input(input(), keys);
  if (paused()) {
    // Only the running stops: move() still follows, so a paused Kelm in the air goes on falling.
    hsp = 0;
  } else {
    steer();
    if (actions.key_jump) jump();
    if (actions.key_attack) attack();
  }
  move();
  animate();
}

void Player::steer() {
  const auto run = [&](int side) {
    facing = side;
    hsp = gait::run(hsp, side, gait::top_speed(state().speed_up));
  };
  // With both keys held the two calls run in turn and he ends up facing right, but the equal keys
  // then set his speed to 0, unless a trap has hit him.
  if (actions.key_left) run(face_left);
  if (actions.key_right) run(face_right);

  if (hit_by_trap()) {
    // A hit keeps its push and wears off by 0.1 a frame, where letting go of the keys would
    // otherwise stop him at once.
    hsp -= sign(hsp) * knock_back_drag;
  } else if (actions.key_left == actions.key_right) {
    hsp = 0;
  }
}

void Player::jump() {
  if (grounded) {
    play("jump_new"_sound);
    // A jump from the ground leaves `djump` alone, so one more is left for the air. The exchange
    // spends that one, and a third press returns. Walking off a ledge also leaves one air jump.
    // Landing in move() restores it.
    raise_dust(jump_puffs);
  } else if (std::exchange(djump, true)) {
    return;
  }
  // Sets the speed outright, so an air jump rises as fast from a fall as from a climb. Gravity is
  // added in move() before he moves, so the first frame lifts him 8.5 pixels.
  vsp = -gait::jump_speed;
}

void Player::attack() {
  if (!can_shoot() || world().exists("ReaperShopkeeper"_kind)) return;
  if (pose != PlayerState::kelm_attack) {
    // A walking Kelm throws without breaking his stride. In the air the attack pose is set but
    // animate() replaces it in the same frame.
    if (pose != PlayerState::kelm_walk) pose = PlayerState::kelm_attack;
    attacking = true;
  }
  // The weapon's return value is the number of frames until the next throw.
  alarm[throw_cooldown].set(fire_weapon(game(), position(), facing));
}

void Player::move() {
  // Gravity also acts while he stands. It pushes him into the floor each frame, and that contact
  // is what keeps `grounded` true.
  vsp = gait::fall(vsp);
  // The axes are moved apart, so a wall does not stop a fall and the floor does not stop a run.
  if (move_until(kind_of<Solid>, {hsp, 0})) hsp = 0;

  if (move_until(kind_of<Solid>, {0, vsp})) {
    // True on the frame of landing alone, not for a ceiling or for standing still. Without the
    // exchange the sound and dust would repeat on each frame he stands.
    if (vsp > 0 && !std::exchange(grounded, true)) {
      djump = false;
      if (!world().audio().is_playing("landing"_sound)) play("landing"_sound);
      raise_dust(jump_puffs);
    }
    vsp = 0;
  } else {
    grounded = false;
  }

  const Vec room = world().room_size();
  x = std::clamp(x, room_margin, room.x - room_margin);
  // There is no limit at the top: he may jump above the room's edge.
  y = std::min(y, room.y - sprite_size().y / 2);
}

void Player::animate() {
  using enum PlayerState;
  if (!grounded) {
    pose = vsp < 0 ? kelm_jump : kelm_fall;
  } else if (pose == kelm_attack) {
    // Restarts the picture once for a new throw; later frames let it run on past the last throw
    // frame.
    if (std::exchange(attacking, false)) {
      image_index = 0;
      image_speed = usual_image_speed;
    }
    if (above(image_index, last_throw_frame)) pose = kelm_stand;
  } else if (same(hsp, 0)) {
    pose = kelm_stand;
    image_speed = usual_image_speed;
  } else {
    // Starts the cycle at the change to walking, not on each frame of it.
    if (std::exchange(pose, kelm_walk) != kelm_walk) image_index = 0;
    image_speed = walk_image_speed;
    // At 0.1 a frame the index passes through 1 and 3 once in each cycle of 40 frames. same()
    // allows for rounding in the sum. A speed of 0.3 would step from 0.9 to 1.2 and miss the first
    // footfall.
    const bool foot_comes_down = same(image_index, 1) || same(image_index, 3);
    if (!foot_comes_down) return;
    if (!world().audio().is_playing("walk"_sound)) play("step"_sound);
    raise_dust(footstep_puffs);
  }
}

void Player::raise_dust(int puffs) {
  const double feet = box().bottom;
  for (; puffs > 0; --puffs) spawn<Dust>({x + random().whole(-12, 12), feet - random().whole(1, 8)});
}

void Player::draw(Canvas& canvas) const {
  // Drawn on one frame in four while he cannot die, and the barrier blinks with him.
  if (!can_die && age % blink_period != 0) return;
  // The rows of pose_sprites must keep the order of PlayerState.
  const PoseSprites& sprites = pose_sprites[static_cast<int>(pose)];
  canvas.draw_sprite(facing == face_right ? sprites.right : sprites.left, image_index, {std::floor(x), std::floor(y)});
  if (state().barrier) canvas.draw_sprite("barrier"_sprite, 0, position(), {.scale = {2, 2}, .alpha = 0.3});
}

}  // namespace tolvane
