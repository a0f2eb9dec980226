/*
 * Runs the blocks that hide something until a weapon touches them. A Secretgem goes at the first
 * touch and pays out its gem in destroy(). A HiddenPlatform counts its hits down, then lets a
 * timer swap it for real ground and a picture of that ground. The gem's kind, the score and the
 * world number that picks a picture are kept in the shared state.
 */
#include "hero/secrets/secrets.h"

#include "frame/effects/dust.h"
#include "frame/run/camera.h"
#include "frame/speech/speech_boxes.h"
#include "hero/pickups/equipment.h"
#include "hero/pickups/gems.h"
#include "hero/player/player.h"
#include "hero/weapons/weapons.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

constexpr Colour hint_colours[] = {colours::white, colours::aqua, colours::red, colours::yellow};
constexpr int secrets_for_achievement = 100;
constexpr double spark_speed = 0.4;
constexpr Vec ghost_waiting_place{-400, -400};
constexpr int ghost_shake_frames = 90;

constexpr int give_way_delay = 5;
constexpr int hit_score = 5;
constexpr int equipment_score = 50;

// These sprites have a frame for each world.
void dress_for_world(Entity& block, SpriteId sprite) {
  block.sprite = sprite;
  // Worlds count from 1 and frames from 0, so world 3 shows frame 2.
  block.image_index = block.state().world - 1;
  block.image_speed = 0;
  block.depth = depths::wall_decoration;
}

}  // namespace

void Secretgem::create() {
  dress_for_world(*this, "secret_gem"_sprite);
  // Chosen now, but read back from the state in destroy(), when the gem appears.
  state().world_gem = random().pick({GemKind::gem1, GemKind::gem2});
  alarm[sparkle_timer].set(random().whole(100, 160));
}

void Secretgem::alarm_0() {
  if (state().see_secret) {
    Sparkle& hint = spawn<Sparkle>(random().point_in(box()));
    hint.draw_color = random().pick(hint_colours);
  }
  // Set again even when no hint was shown, so that sparkles can begin soon after see_secret turns
  // true.
  alarm[sparkle_timer].set(random().whole(20, 80));
}

void Secretgem::collisions() { touch(&Secretgem::collision_Attack); }

void Secretgem::collision_Attack(Attack& weapon) {
  // Removal comes first, because the search for remaining cracks below must not count this one.
  remove();
  ++state().gem_count;
  if (!world().exists<Secretgem>() && world().exists("SpawnBloodghost"_kind)) wake_blood_ghost(weapon.position());
  weapon.remove();
}

void Secretgem::wake_blood_ghost(Vec remark_at) {
  world().spawn("Bloodghost"_kind, ghost_waiting_place);
  spawn<PlayerText2>(remark_at).message = tr("secret.bad_feeling"_text);
  play("miniboss_spawn"_sound);
  if (auto* camera = world().single<Camera>()) camera->shake_for(ghost_shake_frames);
}

void Secretgem::destroy() {
  services().steam.count_toward("secret_found", 1, "ach_secret_found", secrets_for_achievement);
  play("secret_found_new"_sound);
  spawn_gem(world(), state().world_gem, position()).set_velocity({});
  spawn<Spark>(box().centre());
}

void Spark::create() {
  sprite = "spark"_sprite;
  depth = depths::particles;
  image_speed = spark_speed;
  draw_color = colours::silver;
}

void HiddenPlatform::create() {
  dress_for_world(*this, "hidden_platform"_sprite);
  visible = false;
}

void HiddenPlatform::collisions() { touch(&HiddenPlatform::collision_Attack); }

void HiddenPlatform::collision_Attack(Attack& weapon) {
  // Three hits take hp from 3 to 0, and the fourth finds it at 0 and starts the timer. Each scores
  // 5, so opening it this way brings 20.
  if (hp > 0) {
    --hp;
    play("vaseHit"_sound);
  } else {
    alarm[give_way_timer].set(give_way_delay);
  }
  weapon.remove();
  state().score += hit_score;
}

void HiddenPlatform::alarm_0() {
  if (!hero()) return;
  // Ground must not appear around the hero, so while he overlaps the block the change is put off
  // by another 5 frames.
  if (meets<Player>()) return alarm[give_way_timer].set(give_way_delay);
  reveal_sparkles(world(), box());
  spawn<Platform>(position());
  spawn<RevealedPlatform>(position());
  remove();
}

void HiddenPlatform4::destroy() {
  for (ItemEquip& item : world().every<ItemEquip>()) item.reveal();
  play("secret_found_new"_sound);
  state().score += equipment_score;
}

void RevealedPlatform::create() { dress_for_world(*this, "hidden_platform"_sprite); }

void UpgradeUnlock::give_to(Player&) {
  for (Upgrade& row : state().upgrade.rows) row.locked = false;
  remove();
}

}  // namespace tolvane
