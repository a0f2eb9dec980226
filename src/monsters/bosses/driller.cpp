/*
 * Runs a boss and its drill as two objects that meet at a few points. The driller goes round by
 * alarms: `rise`, `stop`, `fire` for three embers, `dive`, `come_back` and `rise` again, while
 * `step` turns the glide of a dive into the plunge. `dive` sends an idle drill off into its own
 * states, and from then on the drill keeps its own time until its drop is over or the driller
 * dies. The embers aim once and then loop by themselves.
 */
#include "monsters/bosses/driller.h"

#include <cmath>

#include "frame/effects/dust.h"
#include "frame/effects/halo.h"
#include "frame/run/camera.h"
#include "frame/solid.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

constexpr BossTraits borer{
    .hit_points = {.normal = 60, .retro = 80},
    .sounds = {"mech_boss_hit"_sound, "driller_death"_sound},
    .score = 1000,
    .game_progress = 75,
};

constexpr DefeatTraits scrapped{
    .burst_box = {-24, -60, 24, 60},
    .palette = {{{67, 153, 88}, {79, 79, 79}, {2, 218, 216}, colours::white}},
    .colours = 4,
    .view_base = {0, 0},
};

// Pixels and frames.
constexpr double rise_speed = 4;
constexpr int rising = 120;  // 480 px
constexpr int entrance_shake = 120;
constexpr double entrance_shake_size = 4;
constexpr int before_shots = 120;
constexpr int before_dive = 300;
constexpr int shots_per_hover = 3;
constexpr int between_shots = 60;
constexpr Vec muzzle{-16, -12};
constexpr double glide_speed = -3;
constexpr double glide_drag = 0.1;
constexpr int dive_length = 240;
constexpr double plunge_speed = 6;
constexpr int plunging = 180;
constexpr double animation = 0.12;

constexpr Vec drill_made_at{24, 124};
constexpr Vec drill_mount{32, 94};
constexpr double drill_turn_animation = 0.1;
constexpr double drill_rise_speed = -5;
constexpr int drill_rising = 150;
constexpr double hidden_height = -50;
constexpr int drill_lurking = 180;
constexpr double drill_drop_speed = 6;
constexpr double boring_speed = -1;  // it slows to about this in rock, and never speeds up again there
constexpr double boring_drag = 0.2;
constexpr double soft_ground_height = 256;  // below this its drop slows in rock
constexpr double least_drop_speed = 2;
constexpr int dust_per_frame = 12;
constexpr double dust_inset = 12;
constexpr int rumble_frames = 20;
constexpr double rumble_size = 2;

constexpr int shot_wait = 30;
constexpr Halo ember_glow[] = {{"light_red"_sprite, 0.8, 0.45}, {"light_fire"_sprite, 0.35, 0.3}};
constexpr int ember_flicker = 2;  // px each way
constexpr double shot_animation = 0.05;
constexpr double shot_drift = 4;
constexpr double loop_speed = 3;  // px a frame along its loop
constexpr double loop_turn_growth = 0.01;
constexpr double loop_turn_most = 0.14;

constexpr double thrown_rise = -4;
constexpr double thrown_speed = 4;
constexpr double thrown_drag = 0.1;
constexpr double thrown_gravity = 0.5;

// Unless the screen already shakes.
void start_rumble(World& world, int frames, double size) {
  // Boring asks for a shake at every touch of rock. This way a new one of 20 frames starts only
  // when the last has ended, and the longer entrance shake isn't doubled.
  if (world.exists<ScreenShake>()) return;
  ScreenShake& shake = world.spawn<ScreenShake>();
  shake.set_shake_duration(frames);
  shake.shake_size = size;
}

}  // namespace

Driller::Driller() : Boss(borer) { facing = face_left; }

void Driller::create() {
  Boss::create();
  sprite = "driller_left"_sprite;
  image_speed = animation;
  rise();
  start_rumble(world(), entrance_shake, entrance_shake_size);
  play("driller_appear"_sound);
}

void Driller::rise() {
  // A drill still out from the last dive is kept, so a second one never joins it here.
  if (!world().exists<DrillerDrill>()) spawn<DrillerDrill>(position() + drill_made_at);
  vspeed = -rise_speed;
  alarm[move_timer].set(rising);
}

void Driller::stop() {
  vspeed = 0;
  play("driller_drone"_sound);
  // The move timer ends both the rise and the plunge, and only a rise may lead into a new hover.
  if (state == State::dive) return;
  // Both timers count from the halt: embers go at 120, 180 and 240 frames, and the `fire` call at
  // 300, when the dive is due, only clears the count.
  alarm[shot_timer].set(before_shots);
  alarm[dive_timer].set(before_dive);
}

void Driller::fire() {
  if (ball_count >= shots_per_hover) {
    ball_count = 0;
    return;
  }
  spawn<DrillerShot>(position() + muzzle);
  ++ball_count;
  alarm[shot_timer].set(between_shots);
}

void Driller::dive() {
  state = State::dive;
  image_index = 0;
  hspeed = glide_speed;
  friction = glide_drag;
  alarm[return_timer].set(dive_length);
  for (DrillerDrill& drill : world().all<DrillerDrill>()) {
    // A drill that is already boring or falling must not be sent back to its turn.
    if (drill.state != DrillerDrill::State::idle) continue;
    drill.state = DrillerDrill::State::turn;
    drill.image_index = 0;
  }
}

void Driller::come_back() {
  // The climb has no target height, only 120 frames at 4 px. It must begin from the same place
  // each time, or the hover would drift.
  move_to(start);
  hspeed = 0;
  state = State::idle;
  rise();
}

void Driller::step() {
  if (state != State::dive) {
    sprite = "driller_left"_sprite;
    image_speed = animation;
    return;
  }
  // The sprite has to change first, since `frame_count` below must count the frames of the dive.
  sprite = "driller_dive_left"_sprite;
  if (at_least(image_index + image_speed, frame_count())) {
    image_index = frame_count() - 1;
    // The stopped picture is also the sign, read just below, that the turn is over.
    image_speed = 0;
  }
  // The glide is over and the nose is down: the plunge.
  if (image_speed == 0 && vspeed == 0 && !alarm[move_timer].running()) {
    play("driller_move"_sound);
    vspeed = plunge_speed;
    // The drag that ended the glide would slow the plunge as well.
    friction = 0;
    alarm[move_timer].set(plunging);
  }
}

void Driller::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, image_index, position(), {.colour = tint()}); }

void Driller::leave_defeat() {
  DrillerDead& remains = spawn<DrillerDead>(position());
  remains.sprite = sprite;
  // A dive is held on its last frame, and `BossDefeat` doesn't animate, so the remains need the
  // frame as well as the sprite.
  remains.image_index = image_index;
}

void Driller::clear_the_air() {
  // The drill isn't removed like the embers but turns into the thrown one, in whatever state it
  // is.
  for (DrillerDrill& drill : world().every<DrillerDrill>()) drill.become<DrillDead>();
  world().remove_every(kind_of<DrillerShot>);
}

DrillerDead::DrillerDead() : BossDefeat(scrapped) {}

Box DrillerDead::burst_area() const { return traits().burst_box.moved(box().centre()); }

void DrillerDrill::create() {
  sprite = "drill_idle"_sprite;
  image_speed = animation;
  depth = depths::monster + 1;  // behind the driller's belly
  // Taken 124 px below the driller as that begins to rise; a drop that passes this depth is over,
  // and the drill is removed.
  start_height = y;
}

void DrillerDrill::step() {
  const Driller* driller = world().first<Driller>();
  if (!driller) return;
  switch (state) {
    case State::idle: move_to(driller->position() + drill_mount); break;
    case State::turn:
      image_speed = drill_turn_animation;
      if (at_least(image_index + image_speed, frame_count())) {
        image_index = frame_count() - 1;
        image_speed = 0;
        vspeed = drill_rise_speed;
        // The rise ends by time and not by place. Rock may have slowed it, but the jump to
        // `hidden_height` afterwards puts it at the same spot in any case.
        if (!alarm[rise_timer].running()) alarm[rise_timer].set(drill_rising);
        state = State::rise;
      }
      break;
    case State::rise: break;
    case State::fall:
      if (falling) {
        if (y > start_height) remove();
      } else {
        y = hidden_height;
        if (hero()) {
          // Follows Kelm in every frame until `falling` is set, so the drop comes down where he
          // was as it began. The timer isn't started while there is no hero.
          x = hero()->x;
          if (!alarm[drop_timer].running()) alarm[drop_timer].set(drill_lurking);
        }
      }
      break;
  }
  // Stands in the order of `State`, which is used as the index.
  const SpriteId look[] = {"drill_idle"_sprite, "drill_turn"_sprite, "drill_rise"_sprite, "drill_fall"_sprite};
  const SpriteId wanted = look[static_cast<int>(state)];
  if (sprite != wanted) {
    sprite = wanted;
    // The turn has set its own speed above. For the other states this also starts the picture
    // again, which the end of the turn had stopped.
    if (state != State::turn) image_speed = animation;
  }
}

void DrillerDrill::alarm_0() {
  vspeed = 0;
  state = State::fall;
}

void DrillerDrill::alarm_1() {
  vspeed = drill_drop_speed;
  falling = true;
}

void DrillerDrill::collisions() { touch(&DrillerDrill::collision_Solid); }

void DrillerDrill::collision_Solid(Solid&) {
  if (!world().audio().is_playing("drilling"_sound)) play("drilling"_sound);
  const Box body = box();
  // An idle drill has no `vspeed`: carried through rock it sounds and shakes, but throws no dust.
  if (vspeed < 0) {
    // From -5 it loses 0.2 a touch until it climbs at less than about 1 px a frame. Without the
    // check the drag would go on and turn it round inside the rock.
    if (at_most(vspeed, boring_speed)) vspeed += boring_drag;
    bore(body.centre().y, body.bottom);
  } else if (vspeed > 0 && y > soft_ground_height) {
    if (at_least(vspeed, least_drop_speed)) vspeed -= boring_drag;
    bore(y + 60, y + 84);
  }
  start_rumble(world(), rumble_frames, rumble_size);
}

void DrillerDrill::bore(double from_top, double to_top) {
  const Box body = box();
  const Box spray{body.left + dust_inset, from_top, body.right - dust_inset, to_top};
  for (int puffs = 0; puffs < dust_per_frame; ++puffs) passing_puff(world(), random().point_in(spray));
}

void DrillerDrill::draw(Canvas& canvas) const { canvas.draw_sprite(sprite, image_index, position()); }

void DrillerShot::draw(Canvas& canvas) const {
  draw_halos(canvas, ember_glow, position(), ember_flicker);
  draw_self(canvas);
}

void DrillerShot::create() {
  sprite = "driller_shot"_sprite;
  image_speed = shot_animation;
  depth = depths::missile;
  alarm[launch_timer].set(shot_wait);
}

void DrillerShot::alarm_0() {
  play("mech_boss_shot"_sound);
  // Aimed once. This drift is the ember's velocity, while `step` adds the loop straight to its
  // position, so with no hero it circles on the spot.
  if (const Hero* kelm = hero()) set_velocity(toward(direction_of(kelm->position() - position()), shot_drift));
}

void DrillerShot::step() {
  if (at_least(image_index + image_speed, frame_count())) {
    image_index = frame_count() - 1;
    image_speed = 0;
  }
  if (alarm[launch_timer].running()) return;
  // The growing turn tightens the loop: 0.05 radians a frame would give a radius of 3 / 0.05 = 60
  // px, and 0.14, reached after 9 frames, gives about 21 px.
  if (angle_inc < loop_turn_most) angle_inc = std::min(angle_inc + loop_turn_growth, loop_turn_most);
  angle += angle_inc;
  const Colour ember{225, random().whole(120, 194), 40};
  small_puff(world(), {x + 12, y}, std::span(&ember, 1));
  x += std::cos(angle) * loop_speed;
  y += std::sin(angle) * loop_speed;
}

void DrillDead::create() {
  sprite = "drill_dead"_sprite;
  depth = depths::monster;
  gravity = thrown_gravity;
  friction = thrown_drag;
  // Up at 4 px a frame against a gravity of 0.5, it stops rising within 8 frames and then falls.
  set_velocity({thrown_speed, thrown_rise});
}

}  // namespace tolvane
