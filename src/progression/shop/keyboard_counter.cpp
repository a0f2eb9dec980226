/*
 * Sells the shop's wares by keys or pad. Each step first refreshes what the wares show, then
 * either passes the keys to the open question or, when Up is pressed, considers the ware Kelm
 * faces. A question is open while `asked` names a living ware; ask sets it together with the
 * pause, and answer clears both. Messages borrow an alarm and the text fields of the ware itself,
 * so step must leave those words alone while the alarm runs. Drawing asks facing() again and so
 * shows the same ware that Up would ask for.
 */
#include "progression/shop/keyboard_counter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frame/fonts.h"
#include "frame/speech/speech_boxes.h"
#include "hero/player/player.h"
#include "progression/lettering.h"
#include "runtime/draw/canvas.h"
#include "runtime/draw/font.h"
#include "runtime/host/services.h"

namespace tolvane {
namespace {

using namespace colours;

// An alarm of each ware, which the ware leaves to its counter: while it runs, a message stands in place of the name.
constexpr int message_timer = 0;
constexpr int message_frames = 90;

constexpr int remark_life = 240;

// After a purchase the life and the power are priced by what Kelm then has.
constexpr int life_base_price = 200;
constexpr int price_per_life = 50;
constexpr int price_per_power = 200;

constexpr int shop_trophy = 1;

// From the top of the ware, above its centre: close enough to be read as the ware's, clear of the shelf above.
constexpr double words_rise = 90;
constexpr double answers_rise = 54;
constexpr double price_rise = 60;
constexpr double gem_rise = 52;
constexpr double gem_left = 40;
constexpr double korean_gem_drop = 12;
constexpr double underline_rise = 30;
constexpr double underline_height = 2;
constexpr double answer_spread = 32;  // each answer from the centre
constexpr double japanese_spread = 4;
struct Span {
  double from, to;
};
// A dark plate behind the words, so that they read over any backdrop.
constexpr double plate_top_rise = 94;
constexpr double plate_bottom_rise = 24;
constexpr double plate_least_half_width = 56;
constexpr double plate_margin = 8;
constexpr double plate_opacity = 0.55;
constexpr Span under_yes{-52, -8};
constexpr Span under_no{10, 54};

struct Refusal {
  TextId message;
  Colour colour;
};

// What Up on a ware says when Kelm has it already, or as much of it as may be had.
Refusal refusal_of(WareKind kind) {
  switch (kind) {
    case WareKind::ware_weapon: return {"shop.weapon_held"_text, yellow};
    case WareKind::ware_life:
    case WareKind::ware_power: return {"shop.at_maximum"_text, yellow};
    case WareKind::ware_shield: return {"shop.shield_held"_text, yellow};
    case WareKind::ware_watch: return {"shop.equipment_held"_text, red};
    case WareKind::ware_contract: return {"shop.contract_signed"_text, red};
    case WareKind::ware_glasses:
    case WareKind::ware_shoes:
    case WareKind::ware_barrier: break;
  }
  return {"shop.equipment_held"_text, yellow};
}

bool is_contract(const ShopWare& ware) { return ware.item_type == WareKind::ware_contract; }

TextId question_of(const ShopWare& ware) { return is_contract(ware) ? "shop.sell_soul"_text : "shop.buy_it"_text; }

}  // namespace

void ShopItem::create() { depth = depths::card; }

// Looked up by id at each call rather than kept as a pointer, so a ware that has been removed
// reads as no open question.
ShopWare* ShopItem::buying() const { return world().find<ShopWare>(asked); }

ShopWare* ShopItem::facing() const {
  if (ShopWare* open = buying()) return open;
  const Hero* kelm = hero();
  if (!kelm) return nullptr;
  const auto off_centre = [&](const ShopWare& ware) { return std::abs(ware.box().centre().x - kelm->x); };
  ShopWare* nearest = nullptr;
  for (ShopWare& ware : world().all<ShopWare>()) {
    // The comparison is strict, so on equal distances the first found stays. With Kelm at 100 and
    // wares centred at 90 and 115, the first is 10 away and wins over 15.
    if (ware.show_item && (!nearest || off_centre(ware) < off_centre(*nearest))) nearest = &ware;
  }
  return nearest;
}

bool ShopItem::claims(Claim claim) const {
  // answer has cleared `asked` by the time it returns, so the recorded frame keeps the claim up
  // until that frame ends.
  return claim == Claim::pause_keys && (buying() || answered_at == world().frame());
}

void ShopItem::step() {
  Hero* kelm = hero();
  ShopWare* open = buying();
  for (ShopWare& ware : world().all<ShopWare>()) {
    // Undone every frame, because ShopWare::create greys what Kelm holds, and a greyed ware shows
    // neither its price nor its glint.
    ware.inactive = false;
    ware.prices_by_wallet = false;
    ware.show_item = kelm && ware.meets(kind_of<Player>);
    // The open question and a running message keep their words; on the rest the name comes back
    // here.
    if (&ware != open && !ware.alarm[message_timer].running()) {
      ware.item_desc = ware.item_name;
      ware.text_color = white;
    }
  }
  if (!kelm) return;
  if (open) return answer(*open, kelm->actions);
  if (!kelm->actions.key_up) return;
  if (ShopWare* ware = facing()) consider(*ware);
}

// Whether a ware can be had at all is asked when Up is pressed on it, which a pad held up repeats every frame.
void ShopItem::consider(ShopWare& ware) {
  // Outside Hardcore a life may be asked for even at max_life, where already_held counts it as
  // held.
  const bool endless_lives = ware.item_type == WareKind::ware_life && !state().rogue;
  if (is_contract(ware)) {
    if (state().dark_contract) {
      say(ware, "shop.contract_signed"_text, red);
    } else {
      ask(ware);  // the Reaper pays for a soul, whatever the wallet holds
    }
  } else if (state().money < ware.price) {
    say(ware, "shop.too_few_gems"_text, yellow);
  } else if (ware.held() && !endless_lives) {
    const Refusal refusal = refusal_of(ware.item_type);
    say(ware, refusal.message, refusal.colour);
  } else {
    ask(ware);
  }

  // Up held down comes through here each frame, so a remark is started only when none is up.
  if (!world().exists(ware.info_obj)) ware.speak_of_it(remark_life);
}

void ShopItem::ask(ShopWare& ware) {
  asked = ware.id();
  // No is lit first, so attack pressed straight away buys nothing.
  yesno = false;
  ware.item_desc = tr(question_of(ware));
  state().pause = true;
}

void ShopItem::say(ShopWare& ware, TextId message, Colour colour) {
  ware.item_desc = tr(message);
  ware.text_color = colour;
  ware.alarm[message_timer].set(message_frames);
}

void ShopItem::answer(ShopWare& ware, const Actions& actions) {
  ware.item_desc = tr(question_of(ware));
  // Left works only from No and Right only from Yes, so a key held down clicks once.
  if (!yesno && actions.key_left) {
    yesno = true;
    play("click"_sound);
  } else if (yesno && actions.key_right) {
    yesno = false;
    play("click"_sound);
  }
  // Cancel gives the lit answer just as attack does; with Yes lit it buys.
  if (!actions.key_attack && !actions.key_cancel) return;

  if (yesno) buy(ware);
  state().pause = false;
  asked = {};
  answered_at = world().frame();
  yesno = false;
  // One frame is enough: when the alarm has run out, step puts the name back.
  ware.alarm[message_timer].set(1);
  world().remove_every(ware.info_obj);
}

// Relies on consider having compared the wallet with the price before the question opened.
void ShopItem::buy(ShopWare& ware) {
  GlobalState& kit = state();
  const int surcharge = kit.rogue ? hardcore_surcharge : 0;
  if (is_contract(ware)) {
    kit.money += ware.price;
    services().xbox.send_event("Shop", kit.guid_str, {0, 0, 0, 1, 0});
  } else {
    kit.money -= ware.price;
    services().xbox.send_event("Shop", kit.guid_str, {1, ware.price, 0, 0, 0});
  }
  give_ware(ware.item_type, ware.weapon, kit);

  // Must follow give_ware, as the new prices read the kit after the purchase: a third life makes
  // the next 200 + 50 * 3 = 350, and power raised to 2 makes the next 400, both before the
  // surcharge.
  switch (ware.item_type) {
    case WareKind::ware_life: ware.price = life_base_price + price_per_life * kit.kelm_life + surcharge; break;
    case WareKind::ware_power: ware.price = price_per_power * kit.current_power + surcharge; break;
    case WareKind::ware_shield: services().xbox.send_event("Shop", kit.guid_str, {1, 0, 0, 0, 1}); break;
    case WareKind::ware_contract: services().steam.unlock("ach_dark_contract"); break;
    default: break;
  }
  services().playstation.unlock_trophy(shop_trophy);
  play("got_map"_sound);
}

void ShopItem::draw_end(Canvas& canvas) const {
  if (const ShopWare* ware = facing(); ware && ware->show_item) draw_above(canvas, *ware);
}

void ShopItem::draw_above(Canvas& canvas, const ShopWare& ware) const {
  const double cx = ware.box().centre().x, top = ware.box().top;
  const Font font = fonts::upgrade3;
  // Text 150 wide gives 75 + 8 = 83 to each side; text 60 wide falls back to 56 + 8 = 64.
  const double half_width = std::max(text_size(ware.item_desc, font).x / 2, plate_least_half_width) + plate_margin;
  canvas.draw_rectangle({cx - half_width, top - plate_top_rise, cx + half_width, top - plate_bottom_rise},
                        {black, plate_opacity});
  canvas.draw_text_outlined({cx, top - words_rise}, ware.item_desc, {font, ware.text_color, 1, Align::centre});

  if (&ware != buying()) {
    canvas.draw_text_outlined({cx, top - price_rise}, std::to_string(ware.price), {font, yellow, 1, Align::centre});
    const double drop = state().language == Language::korean ? korean_gem_drop : 0;
    canvas.draw_sprite("hud_gem"_sprite, 0, {cx - gem_left, top - gem_rise + drop}, {.angle = 1});
    return;
  }
  const double spread = answer_spread + (state().language == Language::japanese ? japanese_spread : 0);
  const double widen = spread - answer_spread;
  const auto answer_colour = [&](bool lit) { return lit ? green : white; };
  canvas.draw_text_outlined({cx - spread, top - answers_rise}, tr("shop.yes"_text),
                            {font, answer_colour(yesno), 1, Align::centre});
  canvas.draw_text_outlined({cx + spread, top - answers_rise}, tr("shop.no"_text),
                            {font, answer_colour(!yesno), 1, Align::centre});
  // The bar moves out with the words: in Japanese widen is 4, so it runs from -56 to -12 under Yes
  // and from 14 to 58 under No.
  const Span under =
      yesno ? Span{under_yes.from - widen, under_yes.to - widen} : Span{under_no.from + widen, under_no.to + widen};
  canvas.draw_rectangle({cx + under.from, top - underline_rise, cx + under.to, top - underline_rise + underline_height},
                        {green});
}

}  // namespace tolvane
