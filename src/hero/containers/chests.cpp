/*
 * Lets Kelm open containers by touch and throws out what they hold. A contact calls touched, which
 * some chests use to refuse; open then lifts the lid and sets the drop alarm, and that alarm calls
 * the chest's own spill, built from the shared helpers. Reward chests must first be shown, fade
 * in, hover and land. Alarms 0 to 3 serve reveal, drop, hover and burst across the base and
 * derived classes, so a new timer needs a number of its own.
 */
#include "hero/containers/chests.h"

#include <algorithm>

#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "frame/speech/speech_boxes.h"
#include "hero/pickups/gems.h"
#include "hero/pickups/keys.h"
#include "hero/pickups/power_ups.h"
#include "hero/player/player.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr double lid_speed = 0.1;  // sprite frames a frame
constexpr int drop_delay = 30;
constexpr double above_lid = -16;
constexpr int chests_for_achievement = 20;

constexpr int locked_remark_delay = 10;
constexpr int locked_remark_frames = 360;

constexpr int reveal_delay = 30;
constexpr double fade_in_step = 0.01;
constexpr double sparkling_opacity = 0.8;
constexpr int hover_frames = 30;

constexpr double big_mouth_depth = 20;
constexpr double key_rise = 10;
constexpr int first_burst_delay = 20;
constexpr int burst_interval = 10;
constexpr int bursts = 3;
constexpr double small_gem_speed = 4;
constexpr double world_extra_height = 48;

// A world's big chest holds one more gem while this row is unlocked.
constexpr UpgradeRow world_rows[world_count] = {UpgradeRow::RangeUp, UpgradeRow::StartShield,
                                                UpgradeRow::TwinAxesUnlock, UpgradeRow::ContractOfReaper};

bool owns_huge_gem(const GlobalState& state) { return state.level_of(UpgradeRow::HugeGem) > 0; }

// Adds sparkles only when none touches the chest, so that calling it on every step does not pile
// them up.
void glitter(Instance& chest, int sparkles) {
  if (chest.meets<Sparkle>()) return;
  Random& random = chest.world().random();
  for (; sparkles > 0; --sparkles) {
    Sparkle& sparkle = chest.world().spawn<Sparkle>(random.point_in(chest.box()));
    sparkle.image_index = random.whole(0, sparkle.frame_count() - 1);
  }
}

}  // namespace

void ChestBase::create() {
  sprite = picture_id;
  depth = depths::object;
  image_speed = 0;
}

// Once the lid is lifted, contact is no longer looked for, so a lingering touch cannot set the
// drop alarm afresh.
void ChestBase::collisions() {
  if (!opened()) touch(&ChestBase::collision_Player);
}

void ChestBase::open() {
  lid_lifted = true;
  image_speed = lid_speed;
  play(opening_sound);
  alarm[drop_timer].set(drop_delay);
}

void ChestBase::animation_end() {
  image_index = frame_count() - 1;
  image_speed = 0;
}

// Upwards is negative: {4, 6, 3} gives a vspeed from -6 to -4 and an hspeed from -3 to 3, both
// whole.
void ChestBase::toss(GemKind gem, Vec from, Toss speeds) {
  ParGem& tossed = spawn_gem(world(), gem, from);
  tossed.vspeed = -random().whole(speeds.least_rise, speeds.most_rise);
  tossed.hspeed = random().whole(-speeds.spread, speeds.spread);
}

void ChestBase::spill_handfuls(int count, GemKind gem) {
  for (; count > 0; --count) {
    if (random().chance(1, 2)) spawn<Gem3>(mouth());
    spawn_gem(world(), gem, mouth());
  }
}

void ChestBase::spill_common_extras() {
  if (owns_huge_gem(state()) && random().chance(1, 2)) spawn<GemHuge>({x, y + above_lid});
  spill_run_upgrade();
  services().steam.count_toward("chest_open", 1, "ach_chest_open", chests_for_achievement);
}

void ChestBase::spill_secret_hoard() {
  using enum GemKind;
  for (GemKind gem : {gem2, gem1, gem2, gem1, gem4}) toss(gem, mouth(), {4, 6, 3});
  if (owns_huge_gem(state())) spawn<GemHuge>(mouth(above_lid));
}

void ChestBase::spill_run_upgrade() {
  if (state().rogue) spawn<UpgradeItems>(position());
}

void Chest::spill() {
  spill_handfuls(4, GemKind::gem1);
  spill_common_extras();
  services().xbox.send_event("ItemCollected", state().guid_str, {0, 0, 0, 0, 1, 0});
}

// Runs on each frame of contact. The key is tested before the remark's flag, so Kelm can come back
// with a key after being told; exchange spends it as the chest opens.
void LockedChest::touched() {
  if (std::exchange(state().chest_key, false)) return open();
  if (std::exchange(text_displayed, true)) return;
  if (auto* remark = spawn_unless_present<PlayerText2>(position())) {
    remark->message = tr("chest.locked"_text);
    remark->start_after(locked_remark_delay);
    remark->close_after(locked_remark_frames);
  }
}

void LockedChest::spill() {
  spill_handfuls(6, GemKind::gem2);
  spawn<Gem4>(mouth(8));
  if (random().chance(1, 2)) spawn<PowerPickup>(mouth());
  spill_common_extras();
}

void SpecialChest::create() {
  ChestBase::create();
  special_index = is_bonus_room(game().room_id()) && state().upgrade[UpgradeRow::HugeGem].locked;
}

void SpecialChest::step() {
  if (!is_open) glitter(*this, 2);
}

void SpecialChest::spill() {
  // Set at the drop, not at the touch, so the chest still glitters during the 30 frames before its
  // contents come out.
  is_open = true;
  spill_secret_hoard();
  for (int extras = special_index ? 0 : 2; extras > 0; --extras) toss(GemKind::gem4, mouth(), {4, 6, 2});
}

void RewardChest::create() {
  ChestBase::create();
  image_alpha = 0;
}

void RewardChest::step() {
  // Must come before the return below, which an opaque chest always takes. That return also keeps
  // the hover alarm from being set again on every frame, which would put off the fall for ever.
  if (falling) fall();
  if (!show || image_alpha == 1) return;
  image_alpha = approach(image_alpha, 1, fade_in_step);
  if (image_alpha == 1) alarm[hover_timer].set(hover_frames);
}

// The move is cut to what is left above the room's bottom: at speed 3 with 2 px left, it sinks 2
// and is grounded even without a platform.
void RewardChest::fall() {
  const double to_room_bottom = world().room_size().y - box().bottom;
  grounded = move_until(kind_of<Platform>, {0, std::min(fall_speed, to_room_bottom)}) || to_room_bottom <= fall_speed;
  falling = !grounded;
}

void RewardChest::touched() {
  if (grounded) open();
}

// After these 30 frames come 100 of fading in at 0.01 and 30 of hovering, so the chest starts to
// sink about 160 frames after the call.
void SecretChest::schedule_reveal() { alarm[reveal_timer].set(reveal_delay); }

void SecretChest::step() {
  RewardChest::step();
  if (at_least(image_alpha, sparkling_opacity) && !opened()) glitter(*this, 3);
}

void SecretChest::spill() {
  spill_secret_hoard();
  if (!state().bleed) spawn<WmodBleed>(mouth(above_lid) - Vec{4, 0});
}

void ChestBig::spill() {
  spawn<Key>(mouth(big_mouth_depth)).vspeed = -key_rise;
  alarm[burst_timer].set(first_burst_delay);
}

void ChestBig::burst() {
  const Vec from = mouth(big_mouth_depth);
  for (int gems = 0; gems < 3; ++gems) {
    Gem1& gem = spawn<Gem1>(from);
    gem.set_velocity({random().pick({-1, 1}) * small_gem_speed, -small_gem_speed});
  }
  for (int pairs = 0; pairs < 2; ++pairs) {
    toss(GemKind::gem2, from, {8, 12, 6});
    toss(GemKind::gem3, from, {9, 14, 6});
  }
  toss(GemKind::gem4, from, {10, 14, 2});

  if (gem_drop == 0) {
    if (!state().upgrade[world_rows[state().world - 1]].locked) spawn<Gem4>(mouth(-world_extra_height));
    spill_run_upgrade();
  }
  // The count reaches 3 at the last burst and sets no further alarm; the bursts come 20, 30 and 40
  // frames after the key.
  if (++gem_drop < bursts) alarm[burst_timer].set(burst_interval);
}

}  // namespace tolvane
