/*
 * Handles three finds that strengthen Kelm: attack power, a random Hardcore upgrade and bleeding
 * weapons. Each hops out through Pickup and settles in its own way when it meets a solid. The
 * touch then reaches give_to(), which must also deal with a hero who already has all he can hold.
 */
#include "hero/pickups/power_ups.h"

#include "frame/effects/dust.h"
#include "frame/effects/item_taken.h"
#include "hero/player/player.h"

namespace tolvane {
namespace {

constexpr double hop_speed = 4;

constexpr int power_grace_frames = 40;
constexpr double power_drag = 0.2;
constexpr double power_pulse_speed = 0.2;
constexpr int highest_power = 3;
constexpr int gems_for_spare_power = 60;
constexpr int power_score = 20;

// By `UpgradeRow`.
constexpr TextId upgrade_names[] = {"pickup.maximum_life"_text, "pickup.extra_gem"_text, "pickup.extra_time"_text,
                                    "pickup.range_up"_text,     "pickup.fire_rate"_text, "pickup.huge_gem"_text};
constexpr double upgrade_hop_speed = 6;
constexpr int upgrade_spread = 2;
constexpr int most_lives = 9;
constexpr Vec upgrade_label_offset{-16, -42};  // from the hero

}  // namespace

void PowerPickup::create() {
  Pickup::create();
  image_speed = power_pulse_speed;
  hop(hop_speed);
  friction = power_drag;
  alarm[grace_timer].set(power_grace_frames);
}

void PowerPickup::step() {
  limit_fall();
  if (about_to_hit_solid()) {
    // Even from a ceiling it drops to the floor at once.
    vspeed = world().room_size().y - box().bottom;
    // With vspeed now set to the distance to the room's bottom, land() takes its falling branch
    // and stops at the first solid on the way. A box bottom at 100 in a room 480 high gives a
    // reach of 380.5.
    land();
  }
  keep_sparkling(*this);
}

void PowerPickup::give_to(Player& kelm) {
  const Vec place = label_place_beside(kelm);
  // From 2 the power goes to 3. At 3 it stays, and he gets 60 in money instead; the score gains 20
  // in both cases.
  if (state().current_power < highest_power) {
    ++state().current_power;
    show_label(world(), place, tr("pickup.power"_text), colours::blue, colours::white);
  } else {
    state().money += gems_for_spare_power;
    show_label(world(), place, std::to_string(gems_for_spare_power), colours::orange, colours::white);
  }
  state().score += power_score;
  play("extra_get"_sound);
  remove();
}

void UpgradeItems::create() {
  Pickup::create();
  const int row = random().whole(0, std::ssize(upgrade_names) - 1);
  // One number serves as the row, the frame of the icon sheet and the place in upgrade_names, so
  // the three orders must agree.
  index = static_cast<UpgradeRow>(row);
  image_index = row;
  depth = depths::missile;
  hop(upgrade_hop_speed);
  hspeed = random().whole(-upgrade_spread, upgrade_spread);
  // Has to follow the choice of index, which row_is_full() reads.
  if (row_is_full()) remove();
}

bool UpgradeItems::row_is_full() const {
  // Maximum life is kept in max_life with its own cap, and not as a level in the upgrade table.
  return index == UpgradeRow::MaximumLife ? state().max_life >= most_lives : state().upgrade[index].at_maximum();
}

void UpgradeItems::step() {
  land_or_rebound();
  keep_sparkling(*this);
}

void UpgradeItems::give_to(Player& kelm) {
  // Asked again because the row may have filled since this item appeared. Then nothing is raised,
  // but the label and confetti still come and the item goes.
  if (!row_is_full()) {
    if (index == UpgradeRow::MaximumLife) {
      ++state().max_life;
    } else {
      ++state().upgrade[index].level;
      state().upgrade[index].locked = false;
    }
  }

  ItemTaken& label = show_label(world(), kelm.position() + upgrade_label_offset,
                                tr(upgrade_names[static_cast<int>(index)]), colours::yellow, colours::black);
  label.got_sprite = sprite;
  label.image_index = image_index;
  // The label borrows the icon sheet, so its animation is stopped to hold the frame of this row.
  label.image_speed = 0;
  label.draw_scale = 1;
  label.mytexty = 0;
  label.alpha_decrease = 0.01;
  ConfettiBurst(world(), box(), box());
  remove();
}

void WmodBleed::create() {
  Pickup::create();
  depth = depths::hero - 1;
  hop(hop_speed);
}

void WmodBleed::step() {
  if (about_to_hit_solid()) land();
}

void WmodBleed::give_to(Player&) {
  // The exchange sets the flag and returns its old value. If he had bleeding already, the item
  // stays where it lies.
  if (std::exchange(state().bleed, true)) return;
  show_label(world(), label_place(), tr("pickup.bleeding"_text), colours::red, colours::maroon);
  play("key"_sound);
  remove();
}

}  // namespace tolvane
