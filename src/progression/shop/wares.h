#pragma once

#include <optional>
#include <string>

#include "frame/entity.h"

namespace tolvane {

// What a ware is, which decides what buying it does and when it greys.
enum class WareKind {
  ware_weapon,
  ware_life,
  ware_power,
  ware_glasses,
  ware_shield,
  ware_shoes,
  ware_barrier,
  ware_contract,
  ware_watch,
};

// When a ware is on the shelf at all.
enum class OnSale {
  always,
  twin_axes_unlocked,  // the Twin Axes upgrade is bought, or the run is Hardcore
  contract_unlocked,   // the Contract of Reaper upgrade is bought
  outside_hardcore,    // a shield would do nothing in Hardcore
};

// All that a ware kind holds. The rest is the counter's.
struct WareTraits {
  WareKind item_type;
  std::optional<WeaponKind> weapon;
  int price;
  int hardcore_price;  // before the Hardcore surcharge
  SpriteId sprite;     // on offer, then greyed
  TextId name;
  TextId remark;  // what the Reaper says of it
  OnSale on_sale = OnSale::always;
};

inline constexpr int hardcore_surcharge = 150;

bool is_on_sale(const WareTraits& ware, const GlobalState& state);
// The hero has it already, or as much of it as he can carry.
bool already_held(WareKind kind, std::optional<WeaponKind> weapon, const HeroKit& kit);
// What a purchase does to the hero. Gems are the counter's business, for the counters do not agree on them.
void give_ware(WareKind kind, std::optional<WeaponKind> weapon, GlobalState& state);

// The shared part of every ware: it describes itself in the current language and prices itself at its creation, and
// stands on its shelf. The edition's counter (`Edition::shop_counter`, one per shop room) sells it.
class ShopWare : public Entity {
 public:
  WareKind item_type{};
  std::string item_desc;  // its name, or whatever a counter says above it
  std::string item_name;  // its name, as it was at its creation
  std::string item_info;
  int price = 0;
  std::optional<WeaponKind> weapon;
  SpriteId item_sprite;
  bool inactive = false;         // greyed: held already, or as many as can be carried
  bool show_item = false;        // the counter is offering it
  bool prices_by_wallet = true;  // the price turns red while the wallet falls short
  Colour text_color = colours::white;
  ObjectKind info_obj;  // the speech box that carries `item_info`

  const WareTraits& traits() const { return *traits_; }
  bool held() const { return already_held(item_type, weapon, state()); }
  // The Reaper's remark on it, typed after a moment and gone after `life` frames.
  void speak_of_it(int life);

  Vec footing() const override { return standing(traits().sprite); }
  void create() override;
  void alarm_5() override;
  void draw(Canvas& canvas) const override;

 protected:
  explicit ShopWare(const WareTraits& traits) : traits_(&traits) {}

 private:
  static constexpr int glint_timer = 5;  // clear of the alarms that a counter may want

  const WareTraits* traits_;  // static data
};

extern const WareTraits triple_dagger_ware, axe_ware, chakram_ware, twin_axe_ware, life_ware, shield_ware, power_ware,
    glasses_ware, boots_ware, barrier_ware, clock_ware, contract_ware;

class ShopTripleDagger final : public ShopWare {
 public:
  ShopTripleDagger() : ShopWare(triple_dagger_ware) {}
};
class ShopAxe final : public ShopWare {
 public:
  ShopAxe() : ShopWare(axe_ware) {}
};
class ShopChakram final : public ShopWare {
 public:
  ShopChakram() : ShopWare(chakram_ware) {}
};
class ShopTwinAxe final : public ShopWare {
 public:
  ShopTwinAxe() : ShopWare(twin_axe_ware) {}
};
class ShopLife final : public ShopWare {
 public:
  ShopLife() : ShopWare(life_ware) {}
};
class ShopShield final : public ShopWare {
 public:
  ShopShield() : ShopWare(shield_ware) {}
};
class ShopPower final : public ShopWare {
 public:
  ShopPower() : ShopWare(power_ware) {}
};
class ShopGlasses final : public ShopWare {
 public:
  ShopGlasses() : ShopWare(glasses_ware) {}
};
class ShopBoots final : public ShopWare {
 public:
  ShopBoots() : ShopWare(boots_ware) {}
};
class ShopBarrier final : public ShopWare {
 public:
  ShopBarrier() : ShopWare(barrier_ware) {}
};
class ShopClock final : public ShopWare {
 public:
  ShopClock() : ShopWare(clock_ware) {}
};
class ShopDarkContract final : public ShopWare {
 public:
  ShopDarkContract() : ShopWare(contract_ware) {}
};

}  // namespace tolvane
