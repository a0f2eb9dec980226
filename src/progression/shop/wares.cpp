/*
 * Defines what the shop can sell and how a ware behaves on its shelf. Traits give prices, pictures
 * and texts; is_on_sale, already_held and give_ware hold the rules that do not depend on how the
 * sale is made. ShopWare copies its traits at creation, or removes itself if it is not for sale,
 * and the first one that stays spawns the edition's counter. From then on the counter changes the
 * ware's fields, while the ware draws them, glints and has the Reaper speak.
 */
#include "progression/shop/wares.h"

#include <string>

#include "frame/effects/dust.h"
#include "frame/fonts.h"
#include "frame/speech/speech_boxes.h"
#include "progression/lettering.h"
#include "runtime/draw/canvas.h"

namespace tolvane {
namespace {

using namespace colours;

constexpr int most_power = 3;
constexpr double price_above_ware = 10;  // pixels between the price and the top of the ware
// What is on offer catches the light now and then; what is sold is dull.
constexpr int first_glint_within = 60;  // frames, so that the shelves do not all glint at once
constexpr int glint_period = 100;
constexpr double item_height = 20;  // of a ware's picture, above its cushion

constexpr int remark_delay = 30;

constexpr CornerColours affordable_price{orange, yellow, orange, yellow};
constexpr CornerColours dear_price{red, Colour{128, 0, 128}, red, red};

}  // namespace

// The Hardcore price is before the surcharge, which the counter adds to every ware.
const WareTraits triple_dagger_ware{
    .item_type = WareKind::ware_weapon,
    .weapon = WeaponKind::triple_dagger,
    .price = 300,
    .hardcore_price = 325,
    .sprite = "shop_triple_dagger"_sprite,
    .name = "shop.triple_dagger"_text,
    .remark = "shop.triple_dagger.info"_text,
};
const WareTraits axe_ware{
    .item_type = WareKind::ware_weapon,
    .weapon = WeaponKind::axe,
    .price = 250,
    .hardcore_price = 400,
    .sprite = "shop_axe"_sprite,
    .name = "shop.axe"_text,
    .remark = "shop.axe.info"_text,
};
const WareTraits chakram_ware{
    .item_type = WareKind::ware_weapon,
    .weapon = WeaponKind::chakram,
    .price = 200,
    .hardcore_price = 230,
    .sprite = "shop_chakram"_sprite,
    .name = "shop.chakram"_text,
    .remark = "shop.chakram.info"_text,
};
const WareTraits twin_axe_ware{
    .item_type = WareKind::ware_weapon,
    .weapon = WeaponKind::twin_axes,
    .price = 600,
    .hardcore_price = 750,
    .sprite = "shop_twin_axe"_sprite,
    .name = "shop.twin_axe"_text,
    .remark = "shop.twin_axe.info"_text,
    .on_sale = OnSale::twin_axes_unlocked,
};
// The starting price. The keyboard counter sets a new one after each life sold, 200 and 50 more
// for each life Kelm then has; the touch counter leaves it at this.
const WareTraits life_ware{
    .item_type = WareKind::ware_life,
    .price = 500,
    .hardcore_price = 500,
    .sprite = "shop_life"_sprite,
    .name = "shop.life"_text,
    .remark = "shop.life.info"_text,
};
const WareTraits shield_ware{
    .item_type = WareKind::ware_shield,
    .price = 750,
    .hardcore_price = 750,
    .sprite = "shop_shield"_sprite,
    .name = "shop.shield"_text,
    .remark = "shop.shield.info"_text,
    .on_sale = OnSale::outside_hardcore,
};
const WareTraits power_ware{
    .item_type = WareKind::ware_power,
    .price = 350,
    .hardcore_price = 350,
    .sprite = "shop_power"_sprite,
    .name = "shop.power"_text,
    .remark = "shop.power.info"_text,
};
const WareTraits glasses_ware{
    .item_type = WareKind::ware_glasses,
    .price = 150,
    .hardcore_price = 150,
    .sprite = "shop_glasses"_sprite,
    .name = "shop.glasses"_text,
    .remark = "shop.glasses.info"_text,
};
const WareTraits boots_ware{
    .item_type = WareKind::ware_shoes,
    .price = 125,
    .hardcore_price = 125,
    .sprite = "shop_boots"_sprite,
    .name = "shop.boots"_text,
    .remark = "shop.boots.info"_text,
};
const WareTraits barrier_ware{
    .item_type = WareKind::ware_barrier,
    .price = 400,
    .hardcore_price = 400,
    .sprite = "shop_barrier"_sprite,
    .name = "shop.barrier"_text,
    .remark = "shop.barrier.info"_text,
};
const WareTraits clock_ware{
    .item_type = WareKind::ware_watch,
    .price = 100,
    .hardcore_price = 100,
    .sprite = "shop_clock"_sprite,
    .name = "shop.clock"_text,
    .remark = "shop.clock.info"_text,
};
// Here the price can run the other way: the keyboard counter pays it to Kelm, and the touch
// counter only requires that the wallet hold it.
const WareTraits contract_ware{
    .item_type = WareKind::ware_contract,
    .price = 1000,
    .hardcore_price = 1000,
    .sprite = "shop_dark_contract"_sprite,
    .name = "shop.dark_contract"_text,
    .remark = "shop.dark_contract.info"_text,
    .on_sale = OnSale::contract_unlocked,
};

// The twin axes need no upgrade in Hardcore, the contract needs its own in either mode, and the
// shield is the one ware kept out of Hardcore.
bool is_on_sale(const WareTraits& ware, const GlobalState& state) {
  switch (ware.on_sale) {
    case OnSale::always: return true;
    case OnSale::twin_axes_unlocked: return state.rogue || state.level_of(UpgradeRow::TwinAxesUnlock) >= 1;
    case OnSale::contract_unlocked: return state.level_of(UpgradeRow::ContractOfReaper) >= 1;
    case OnSale::outside_hardcore: return !state.rogue;
  }
  return false;
}

bool already_held(WareKind kind, std::optional<WeaponKind> weapon, const HeroKit& kit) {
  switch (kind) {
    // An empty weapon equals no weapon, so a weapon ware without one never counts as held.
    case WareKind::ware_weapon: return kit.current_weapon == weapon;
    // At or above the maximum, since lives bought at the keyboard counter may go past max_life
    // outside Hardcore.
    case WareKind::ware_life: return kit.kelm_life >= kit.max_life;
    case WareKind::ware_power: return kit.current_power >= most_power;
    case WareKind::ware_glasses: return kit.see_secret;
    case WareKind::ware_shield: return kit.got_protection;
    case WareKind::ware_shoes: return kit.speed_up;
    case WareKind::ware_barrier: return kit.barrier;
    case WareKind::ware_contract: return false;  // signing it again changes nothing, and costs nothing
    case WareKind::ware_watch: return kit.got_extra_time;
  }
  return false;
}

// Hands the ware over without looking at price or limits, so callers must have settled both; life
// and power would rise past their most.
void give_ware(WareKind kind, std::optional<WeaponKind> weapon, GlobalState& state) {
  switch (kind) {
    case WareKind::ware_weapon: state.current_weapon = weapon.value_or(state.current_weapon); break;
    case WareKind::ware_life: ++state.kelm_life; break;
    case WareKind::ware_power: ++state.current_power; break;
    case WareKind::ware_glasses: state.see_secret = true; break;
    case WareKind::ware_shield: state.got_protection = true; break;
    case WareKind::ware_shoes: state.speed_up = true; break;
    case WareKind::ware_barrier: state.barrier = true; break;
    case WareKind::ware_contract: state.dark_contract = true; break;
    case WareKind::ware_watch: state.got_extra_time = true; break;
  }
}

void ShopWare::create() {
  // Leaves before the counter is spawned, so wares that are not for sale never bring one into the
  // room.
  if (!is_on_sale(traits(), state())) return remove();
  depth = depths::label;
  image_speed = 0;
  info_obj = kind_of<ReaperTalk>;

  item_type = traits().item_type;
  item_desc = tr(traits().name);
  item_info = tr(traits().remark);
  price = traits().price;
  weapon = traits().weapon;
  sprite = item_sprite = traits().sprite;
  inactive = held();

  // The counter puts questions and messages into item_desc; the name is kept here to be put back.
  item_name = item_desc;
  // The triple dagger, 300 otherwise, then costs 325 plus the surcharge.
  if (state().rogue) price = traits().hardcore_price + hardcore_surcharge;
  // Each ware asks, and only the first finds no counter, so a shop has one however many wares it
  // shows.
  if (const ObjectKind counter = game().edition().shop_counter; !world().exists(counter)) world().spawn(counter);
  alarm[glint_timer].set(random().whole(1, first_glint_within));
}

void ShopWare::speak_of_it(int life) {
  if (auto* remark = dynamic_cast<SpeechBox*>(world().spawn(info_obj, position()))) {
    remark->reaper_text = true;
    remark->message = item_info;
    remark->start_after(remark_delay);
    remark->close_after(life);
  }
}

void ShopWare::alarm_5() {
  // Rearmed before the test, so that a ware greyed now glints again if it comes back on offer, as
  // a weapon does when another is bought.
  alarm[glint_timer].set(glint_period);
  if (inactive) return;
  const Box item{box().left, box().top, box().right, box().top + item_height};
  spawn<Sparkle>(random().point_in(item)).depth = depth - 1;
}

void ShopWare::draw(Canvas& canvas) const {
  canvas.draw_sprite(sprite, inactive ? 1 : 0, position());
  if (inactive) return;
  const Vec at{box().centre().x, box().top - price_above_ware};
  // The dear colours need both prices_by_wallet and a short wallet, such as 299 gems against 300.
  // With the flag off the price looks affordable whatever the wallet holds.
  canvas.draw_text(
      at, std::to_string(price),
      centred_text(fonts::upgrade3, !prices_by_wallet || state().money >= price ? affordable_price : dear_price));
}

}  // namespace tolvane
