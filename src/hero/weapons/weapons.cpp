/*
 * Turns a throw into projectiles and carries each one to its end, with the differences between the
 * weapons held in a table. `fire_weapon` reads the row of the weapon in hand, launches its shots
 * and gives back the cooldown. Each shot then finds its row again through the kind its constructor
 * passed on. From there `Attack` flies until its timer, a wall or a target ends it, and a wall may
 * leave a `Bounce` piece behind.
 */
#include "hero/weapons/weapons.h"

#include <array>

#include "frame/effects/dust.h"
#include "frame/solid.h"
#include "hero/target.h"

namespace tolvane {
namespace {

// A number that grows with each level of Range up.
struct Ranged {
  int base;
  int per_level = 0;

  // With Range up at level 2 a dagger lives 26 + 5 * 2 = 36 frames, about 252 px at its 7 px a
  // frame.
  int in(const GlobalState& state) const { return base + per_level * state.level_of(UpgradeRow::RangeUp); }
};

// Pixels and frames.
struct WeaponTraits {
  ObjectKind projectile;
  SpriteId sprite;
  std::array<SoundId, 2> sounds;  // one is picked for each throw
  int shots = 1;
  double first_direction = 0;
  Ranged speed;
  bool lobbed = false;  // rises, then falls
  Ranged life;
  int cooldown;  // less one for each level of Fire Rate
  int base_power = 0;
  int boss_damage = 1;
  ObjectKind glance;
  int end_puffs = 12;
};

// By `WeaponKind`.
constexpr WeaponTraits weapon_traits[] = {
    {.projectile = kind_of<KelmKnife>,
     .sprite = "kelm_knife"_sprite,
     .sounds = {"blade_throw1"_sound, "blade_throw2"_sound},
     .speed = {7},
     .life = {26, 5},
     .cooldown = 12,
     .glance = kind_of<KnifeBounce>},
    {.projectile = kind_of<Chakram>,
     .sprite = "chakram"_sprite,
     .sounds = {"chakram_throw"_sound, "chakram_throw"_sound},
     .speed = {8},
     .life = {35, 5},
     .cooldown = 20,
     .base_power = 1,
     .boss_damage = 2,
     .glance = kind_of<ChakramBounce>,
     .end_puffs = 18},
    {.projectile = kind_of<TripleDagger>,
     .sprite = "triple_dagger"_sprite,
     .sounds = {"blade_throw2"_sound, "blade_throw3"_sound},
     .shots = 3,
     .first_direction = 20,
     .speed = {7},
     .life = {26, 10},
     .cooldown = 20,
     .glance = kind_of<KnifeBounce>},
    {.projectile = kind_of<Axe>,
     .sprite = "axe"_sprite,
     .sounds = {"axe_throw1"_sound, "axe_throw2"_sound},
     .speed = {6, 1},
     .lobbed = true,
     .life = {40, 10},
     .cooldown = 30,
     .base_power = 2,
     .boss_damage = 2},
    {.projectile = kind_of<TwinAxes>,
     .sprite = "twin_axes"_sprite,
     .sounds = {"twin_axe_throw"_sound, "twin_axe_throw"_sound},
     .shots = 2,
     .speed = {6, 1},
     .lobbed = true,
     .life = {40, 10},
     .cooldown = 30,
     .base_power = 2,
     .boss_damage = 2},
};

constexpr Vec hand{20, 18};       // from a hero who faces right
constexpr double fan_angle = 20;  // degrees between the shots of one throw
constexpr double lob_gravity = 0.2;
constexpr double lob_rise = 2;  // and as much again for the second axe
constexpr double spin_speed = 0.5;

// Rows are found by position, so they must stand in the enum's order from `dagger` on, and the
// kind asked for must have a row.
const WeaponTraits& traits_of(WeaponKind weapon) {
  return weapon_traits[static_cast<int>(weapon) - static_cast<int>(WeaponKind::dagger)];
}

constexpr Colour trail_tints[] = {colours::white, colours::silver, colours::grey};
constexpr Colour burst_tints[] = {colours::white};

}  // namespace

int fire_weapon(Game& game, Vec from, int facing) {
  const WeaponTraits& weapon = traits_of(game.state.current_weapon);
  const SoundId sound = game.random().pick(weapon.sounds);
  for (int shot = 0; shot < weapon.shots; ++shot) {
    Instance& projectile = *game.spawn(weapon.projectile, from + Vec{facing * hand.x, hand.y});
    projectile.image_xscale = facing;
    // Three daggers leave at 20, 0 and -20 degrees. For a hero who faces left the speed is
    // negative, which sends them the opposite way along the same angles.
    projectile.image_angle = weapon.first_direction - fan_angle * shot;
    projectile.set_velocity(toward(projectile.image_angle, facing * weapon.speed.in(game.state)));
    if (weapon.lobbed) {
      projectile.gravity = lob_gravity;
      // Has to follow `set_velocity`, whose vertical part it replaces. Twin axes rise at 2 and 4,
      // while the second one's angle of -20 still trims its forward speed from 6 to about 5.6.
      projectile.vspeed = -lob_rise * (shot + 1);
    }
    game.audio().play(sound);
  }
  return weapon.cooldown - game.state.level_of(UpgradeRow::FireRate);
}

int boss_damage(WeaponKind weapon) { return traits_of(weapon).boss_damage; }

void Attack::create() {
  const WeaponTraits& traits = traits_of(weapon);
  sprite = traits.sprite;
  image_speed = spin_speed;
  depth = depths::missile;
  // `Boss::take_hit` ignores this power and goes by `boss_damage` instead.
  attack_power = traits.base_power + state().current_power;
  alarm[life_timer].set(traits.life.in(state()));
}

void Attack::step() {
  // Looks one pixel ahead, to the side it flies toward.
  if (meets<Solid>({1.0 * sign(hspeed), 0})) return glance();
  if (!random().chance(2, 6)) return;
  small_puff(world(), position() + random().jitter(2, 2), trail_tints);
}

void Attack::glance() {
  // Half the speed, reversed: a knife at 7 leaves a piece at -3.5. The axes name no glance kind,
  // so the pointer is tested before use.
  if (Instance* piece = world().spawn(traits_of(weapon).glance, position())) piece->hspeed = -hspeed / 2;
  remove();
}

void Attack::collisions() { touch(&Attack::collision_Target); }

void Attack::collision_Target(Target& target) {
  // The target's own reaction comes first and may end the weapon, as `glance` does; then no hit is
  // dealt.
  target.collision_Attack(*this);
  if (!alive()) return;
  target.take_hit(*this);
  remove();
}

void Attack::destroy() {
  for (int puffs = traits_of(weapon).end_puffs; puffs > 0; --puffs) {
    small_puff(world(), position() + random().jitter(2, 8), burst_tints);
  }
}

void Bounce::tumble(SpriteId picture, SoundId sound, int least_rise, int most_rise) {
  sprite = picture;
  image_speed = spin_speed;
  depth = depths::missile;
  vspeed = -random().whole(least_rise, most_rise);
  gravity = 0.5;
  play(sound);
}

}  // namespace tolvane
