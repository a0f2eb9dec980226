/*
 * Works the spikes that stand, hang, fall or rise. Standing and hanging ones pick their picture by
 * where the rock is, and may trade places as they are created. A falling spike watches for the
 * hero, then shakes and drops on two timers. SpikeMm and SpikeDown replace each other in turn to
 * go in and out, while a SpikeRise becomes a SpikeDown that has no timer set to take it back.
 */
#include "hero/traps/spikes.h"

#include <algorithm>

#include "frame/contracts.h"
#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "hero/weapons/weapons.h"

namespace tolvane {
namespace {

constexpr int rock_above = -1;
constexpr int rock_below = 1;

constexpr double watched_margin = 60;  // px beyond each side of a hanging spike's cell
constexpr int shake_offsets[] = {-1, 1, 0, -1, 1, 0};
constexpr double top_fall_speed = 20;
constexpr int piercing_frames = 20;

constexpr Box risen_points{4, 12, 26, 32};  // what a rising spike feels with, while it has no mask
constexpr double rise_range = 32;
constexpr double rise_frame_speed = 0.2;
constexpr int frames_held_out = 4;

}  // namespace

void Spike::show(SpriteId picture) {
  sprite = picture;
  image_index = in_temple() ? 1 : 0;
}

bool Spike::has_rock(int side) const {
  // The cell merely touches its neighbours, so it is moved by one pixel to overlap the rock on
  // that side.
  return world().first_in(kind_of<Solid>, Box::at(position(), {cell_size, cell_size}).moved({0, 1.0 * side}));
}

void Spike::stand(const Look& look) {
  // It hangs only with rock above and none below; with rock on both sides or neither it stands.
  // hang() leans the other way.
  show(has_rock(rock_above) && !has_rock(rock_below) ? look.hanging : look.standing);
}

void Spike::hang(const Look& look) { show(has_rock(rock_below) ? look.standing : look.hanging); }

void Spike::randomise_spike(ObjectKind other_kind) {
  if (is_shuffling() && random().chance(3, 10)) become(other_kind);
}

void Spike::shed_grit(int puffs, double top, double bottom) {
  for (; puffs > 0; --puffs) {
    Dust& grit = spawn<Dust>(random().point_in({x, y + top, x + cell_size, y + bottom}));
    grit.set_scale(random().pick({0.5, 1.0}));
    grit.draw_color = random().pick({colours::white, colours::silver, colours::grey});
  }
}

void SpikeUp::create() {
  stand(steel);
  randomise_spike(kind_of<SpikeFall>);
}

void SpikeUpCem::create() {
  stand(railing);
  randomise_spike(kind_of<SpikeFallCem>);
}

void DarkSpike::create() {
  if (!state().dark_contract) return remove();
  show("dark_spike"_sprite);
  randomise_spike(kind_of<SpikeFall>);
}

void DarkSpikeCem::create() {
  if (!is_shuffling()) return remove();
  show("dark_spike_cem"_sprite);
  randomise_spike(kind_of<SpikeFallCem>);
}

void FallingSpike::step() {
  if (!falling && sees_hero()) work_loose();
  vspeed = std::min(vspeed, top_fall_speed);
  // A SpikeFall may break before it has seen anyone, if rock lies right under it; breaks_aloud()
  // then keeps it silent.
  if (can_destroy() && meets<Solid>({0, 1})) remove();
}

bool FallingSpike::sees_hero() const {
  const Hero* kelm = hero();
  const Vec eye{x + 1, y + 1 + eye_depth};  // clear of the rock that its cell touches
  return kelm && above(kelm->x, x - watched_margin) && below(kelm->x, x + cell_size + watched_margin) &&
         above(kelm->y, y) && !world().first_in(kind_of<Solid>, Shape::line(eye, kelm->position()));
}

void FallingSpike::work_loose() {
  falling = true;
  alarm[drop_timer].set(state().retro ? 12 : 18);
  alarm[shake_timer].set(1);
  play("trappush"_sound);
  shed_grit(20, 0, 4);
}

void FallingSpike::shake() {
  // Six offsets on six frames, the last of them 0, bring it back to its starting height before the
  // drop at 12 or 18.
  y = start.y + shake_offsets[trap_shake];
  if (++trap_shake < std::ssize(shake_offsets)) alarm[shake_timer].set(1);
}

void FallingSpike::drop() { gravity = state().retro ? 0.8 : 0.65; }

void FallingSpike::destroy() {
  shed_grit(30, 24, 26);
  if (breaks_aloud()) play("trap_destroy"_sound);
}

void SpikeFall::create() {
  hang(steel);
  randomise_spike(kind_of<SpikeUp>);
}

void SpikeFallCem::create() {
  hang(railing);
  randomise_spike(kind_of<SpikeUpCem>);
}

void SpikeFallCem::drop() {
  FallingSpike::drop();
  // can_destroy() is false while this runs, so rock met in the first 20 frames doesn't break it.
  alarm[piercing_timer].set(piercing_frames);
}

void SpikeRise::step() {
  // The speed is never set back, so it goes on rising even if he leaves.
  if (hero_is_near()) image_speed = rise_frame_speed;
  if (at_least(image_index, last_frame())) become<SpikeDown>();
}

bool SpikeRise::hero_is_near() const {
  // Shifted by 32, the box covers x + 36 to x + 58 on the right and x - 28 to x - 6 on the left.
  const auto reaches = [&](double side) { return risen_points.moved({x + side, y}).overlaps(hero()->box()); };
  return hero() && (reaches(rise_range) || reaches(-rise_range));
}

void SpikeMm::create() {
  RisingSpike::create();
  alarm[extend_timer].set(rise_speed());
}

int SpikeMm::rise_speed() const { return state().retro ? 52 : 64; }

void SpikeMm::extend() {
  // Asking for the retraction here is what sets this SpikeDown apart from one left by a SpikeRise,
  // which stays out.
  if (at_least(image_index, last_frame())) return become<SpikeDown>().retract_soon();
  image_index += 1;
  alarm[extend_timer].set(1);
  shed_grit(6, 30, 32);
}

void SpikeMm::begin_retracting() {
  // It takes over from a SpikeDown, so it has to start fully out and not at its first image.
  image_index = last_frame();
  alarm[retract_timer].set(frames_held_out);
}

void SpikeMm::retract() {
  // Back in the floor, it waits the full 64 frames, or 52 in retro, and the cycle begins again.
  if (at_most(image_index, 0)) return alarm[extend_timer].set(rise_speed());
  image_index -= 1;
  alarm[retract_timer].set(1);
}

void SpikeDown::retract_soon() { alarm[hand_back_timer].set(frames_held_out); }

void SpikeDown::collisions() { touch(&SpikeDown::collision_Attack); }

void SpikeDown::collision_Attack(Attack& weapon) { weapon.glance(); }

}  // namespace tolvane
