/*
 * Sells wares by taps, through a panel at the top of the view. A press is handed to each ware in
 * turn, which may put its panel away, offer itself, or take the answer given on its panel. Which
 * panel is open is kept in the ware's show_item, not in the counter, and the global pause holds
 * Kelm until the panel is answered or put away. Presses are ignored once the fade back to the hub
 * has begun.
 */
#include "progression/shop/touch_counter.h"

#include <string>

#include "frame/fades/return_to_hub.h"
#include "frame/fonts.h"
#include "frame/speech/speech_boxes.h"
#include "progression/lettering.h"
#include "runtime/draw/canvas.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

using namespace colours;

// Everything that a room shows above this line is the counter's; the shelves are all below it.
constexpr double shelves_top = 232;

constexpr int remark_life = 600;

// The panel, from the top centre of the view.
constexpr Box yes_box{96, 96, 192, 192};
constexpr Box no_box{-192, 96, -96, 192};
constexpr Vec board_place{0, 20};
constexpr Vec name_place{0, 44};
constexpr Vec picture_place{0, 128};  // its foot: it stands between the buttons, under its name
constexpr Vec yes_word_place{83, 53};
constexpr Vec no_word_place{-205, 53};
constexpr Vec price_place{0, 176};
constexpr Box dimmed_yes{102, 104, 187, 177};
constexpr double dimming = 0.6;

constexpr CornerColours name_colour{yellow, orange, red, yellow};
constexpr CornerColours affordable_colour{yellow, aqua, orange, yellow};
constexpr CornerColours dear_colour{red, maroon, orange, red};

// A tap right on an edge misses: with the box's left at 96, x = 96 is outside and 97 inside.
bool strictly_inside(const Box& box, Vec at) {
  return at.x > box.left && at.x < box.right && at.y > box.top && at.y < box.bottom;
}

Vec top_centre(const Box& view) { return {view.centre().x, view.top}; }

}  // namespace

void ShopItemMobile::create() { depth = depths::card; }

void ShopItemMobile::step() {
  if (!input().pointer_pressed() || world().exists<FadeInToStart>()) return;
  const Vec at = input().pointer();
  bool put_away = false;
  // The |= does not short-circuit, so the wares after the first closed panel still get the tap.
  for (ShopWare& ware : world().all<ShopWare>()) put_away |= tap(ware, at);

  // A panel put away by a tap elsewhere would leave Kelm standing, with nothing on the screen to free him.
  if (put_away && !any_panel_shown()) state().pause = false;
}

bool ShopItemMobile::tap(ShopWare& ware, Vec at) {
  const bool was_shown = ware.show_item;
  // Comes before the offer, so that a tap on a shelf closes the open panel and then shows that of
  // the ware tapped. Taps above the line leave show_item as it is, or the buttons could not be
  // reached.
  if (at.y > shelves_top) ware.show_item = false;
  if (strictly_inside(ware.box(), at) && !ware.inactive) offer(ware);
  if (ware.show_item) {
    const Vec panel = top_centre(world().view());
    if (strictly_inside(yes_box.moved(panel), at)) {
      buy(ware);
    } else if (strictly_inside(no_box.moved(panel), at)) {
      decline(ware);
    }
  }
  return was_shown && !ware.show_item;
}

void ShopItemMobile::offer(ShopWare& ware) {
  ware.show_item = true;
  state().pause = true;
  // Cuts off the remark of a ware tapped earlier, so that only the new one speaks.
  world().remove_every(ware.info_obj);
  ware.speak_of_it(remark_life);
}

// The contract asks for the wallet to hold its price, and takes nothing from it.
void ShopItemMobile::buy(ShopWare& ware) {
  game().system().log("Clicked to buy");
  // Too few gems leave the panel up and the pause on until No or a tap below the line.
  if (state().money < ware.price) return;
  if (ware.item_type != WareKind::ware_contract) state().money -= ware.price;
  give_ware(ware.item_type, ware.weapon, state());
  state().pause = false;
  ware.show_item = false;
  play("got_map"_sound);

  if (ware.item_type == WareKind::ware_weapon) {
    // Only one weapon is held at a time, so the one given up is lit for sale again: after an axe,
    // buying the chakram makes the axe ware active.
    for (ShopWare& other : world().every<ShopWare>()) {
      if (other.item_type == WareKind::ware_weapon) other.inactive = other.held();
    }
  }
  // Life and power may be bought again until held() is true; the rest grey at the first purchase,
  // the contract among them, though already_held is false for it.
  const bool greys_at_once = ware.item_type != WareKind::ware_life && ware.item_type != WareKind::ware_power;
  ware.inactive = greys_at_once || ware.held();
}

void ShopItemMobile::decline(ShopWare& ware) {
  game().system().log("Clicked to NO");
  state().pause = false;
  ware.show_item = false;
  ware.item_desc = ware.item_name;
  ware.text_color = white;
  world().remove_every(ware.info_obj);
}

bool ShopItemMobile::any_panel_shown() const {
  for (const ShopWare& ware : world().all<ShopWare>()) {
    if (ware.show_item) return true;
  }
  return false;
}

void ShopItemMobile::draw_end(Canvas& canvas) const {
  for (const ShopWare& ware : world().all<ShopWare>()) {
    if (ware.show_item) draw_panel(canvas, ware);
  }
}

void ShopItemMobile::draw_panel(Canvas& canvas, const ShopWare& ware) const {
  const Vec top = top_centre(canvas.view());
  const int language = static_cast<int>(state().language);
  canvas.draw_sprite("shop_offer_board"_sprite, 0, top + board_place);
  canvas.draw_text_outlined(top + name_place, ware.item_name, {fonts::upgrade3, name_colour, 1, Align::centre});
  canvas.draw_sprite(ware.item_sprite, 0, top + picture_place);
  canvas.draw_sprite("buyYes"_sprite, 0, top + yes_box.corner());
  canvas.draw_sprite("buyNo"_sprite, 0, top + no_box.corner());
  canvas.draw_sprite("menu_yesOn"_sprite, language, top + yes_word_place);
  canvas.draw_sprite("menu_noOn"_sprite, language, top + no_word_place);

  const bool affordable = state().money >= ware.price;
  if (!affordable) canvas.draw_rectangle(dimmed_yes.moved(top), {black, dimming});
  canvas.draw_text_outlined(top + price_place, std::to_string(ware.price),
                            {fonts::mobile_hud, affordable ? affordable_colour : dear_colour, 1, Align::centre});
}

}  // namespace tolvane
