/*
 * Defines the four editions as constant records, looks one up by name, and gathers the kinds of
 * every floor into one table. The three keyboard editions share a helper and differ only in name,
 * menus and upgrade screen, while the phone's is spelled out. An edition is told from the others
 * by its address, so pass it by reference and never copy it.
 */
#include "app/editions.h"

#include "frame/game.h"
#include "frame/kinds.h"
#include "frontend/kinds.h"
#include "hero/kinds.h"
#include "monsters/kinds.h"
#include "progression/cards/level_complete.h"
#include "progression/hub/offers.h"
#include "progression/kinds.h"
#include "runtime/world/kinds.h"
#include "scenes/kinds.h"

namespace tolvane {
namespace {

// Leaves `phone_services` and `offer_gem_boost` empty, so `is_phone()` is false and the offer is a
// null pointer. Check `is_phone()` before calling it, as `FadeInStage::offer_is_due` does.
constexpr Edition keyboard_edition(std::string_view name, ObjectKind title_menu, ObjectKind pause_menu,
                                   ObjectKind upgrade_screen) {
  return {.name = name,
          .title_menu = title_menu,
          .pause_menu = pause_menu,
          .upgrade_screen = upgrade_screen,
          .shop_counter = "ShopItem"_kind,
          .hud = "Hud"_kind,
          .open_tally = open_tally};
}

}  // namespace

// The header's `extern` declaration gives this external linkage. A `constexpr` object alone would
// be private to this file, and the main files could not link to it.
constexpr Edition phone_edition{
    .name = "phone",
    .phone_services = "MobileController"_kind,
    .title_menu = "TitleMenuMobile"_kind,
    .pause_menu = "PauseMenuMobile"_kind,
    .upgrade_screen = "GameoverUpgradeMobile"_kind,
    .shop_counter = "ShopItemMobile"_kind,
    .hud = "TouchHud"_kind,
    .open_tally = open_tally,
    .offer_gem_boost = offer_gem_boost,
};
constexpr Edition desktop_edition =
    keyboard_edition("desktop", "TitleMenuDesktop"_kind, "PauseBackdrop"_kind, "GameoverUpgrade"_kind);
constexpr Edition classic_edition =
    keyboard_edition("classic", "TitleMenuClassic"_kind, "PauseBackdrop"_kind, "GameoverUpgrade"_kind);
constexpr Edition console_edition =
    keyboard_edition("console", "TitleMenuConsole"_kind, "PauseMenuSprite"_kind, "GameoverUpgrade2"_kind);

// The match is exact, capitals included, and an unknown name gives null.
const Edition* find_edition(std::string_view name) {
  for (const Edition* edition : {&phone_edition, &desktop_edition, &classic_edition, &console_edition}) {
    if (edition->name == name) return edition;
  }
  return nullptr;
}

// Addresses are compared, not contents: a copy of `phone_edition` would get no services at all.
PresentServices services_of(const Edition& edition) {
  return {.phone = &edition == &phone_edition,
          .steam = &edition == &desktop_edition || &edition == &classic_edition,
          .consoles = &edition == &console_edition};
}

const Kinds& all_kinds() {
  // Filled on the first call and kept until the program ends, so references to it stay good.
  static const Kinds kinds = [] {
    KindList list;
    add_frame_kinds(list);
    add_hero_kinds(list);
    add_monsters_kinds(list);
    add_progression_kinds(list);
    add_frontend_kinds(list);
    add_scenes_kinds(list);
    return Kinds(std::move(list));
  }();
  return kinds;
}

}  // namespace tolvane
