/*
 * Registers the object kinds of the hub, the cards, the game over, the shop and the upgrades with
 * the list it is given, one add for each class. The shared base HubCard stands before the cards
 * derived from it.
 */
#include "progression/kinds.h"

#include "progression/cards/freeze_card.h"
#include "progression/cards/level_complete.h"
#include "progression/cards/results.h"
#include "progression/cards/world_complete.h"
#include "progression/game_over/lost_items.h"
#include "progression/game_over/penalty.h"
#include "progression/game_over/sprite_shatter.h"
#include "progression/hub/hub_pointer.h"
#include "progression/hub/level_select.h"
#include "progression/hub/offers.h"
#include "progression/shop/keyboard_counter.h"
#include "progression/shop/shopkeeper.h"
#include "progression/shop/touch_counter.h"
#include "progression/shop/wares.h"
#include "progression/upgrades/keyboard_upgrade_screen.h"
#include "progression/upgrades/touch_upgrade_screen.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_progression_kinds(KindList& kinds) {
  kinds.add<LevelSelect>();
  kinds.add<HubPointer>();
  kinds.add<BoughtGem>();
  // Abstract, since tap is pure virtual, so this kind can never be spawned itself; Gemboost and
  // LeaveRating are what get placed.
  kinds.add<HubCard>();
  kinds.add<Gemboost>();
  kinds.add<LeaveRating>();

  kinds.add<FreezeCard>();
  kinds.add<LevelComplete>();
  kinds.add<WorldCompleteMobile>();
  kinds.add<GameOverSummary2>();

  kinds.add<LostItemsShow>();
  kinds.add<EndItemEffect>();
  kinds.add<GameoverShield>();
  kinds.add<SpriteShatter>();
  kinds.add<FadeInToStartGameover>();

  kinds.add<ReaperShopkeeper>();
  kinds.add<ExitShop>();
  kinds.add<ShopWare>();
  // Two counters for the same wares, by touch and by keys or pad. The edition's shop_counter names
  // the one that the first ware on sale spawns.
  kinds.add<ShopItemMobile>();
  kinds.add<ShopItem>();
  kinds.add<ShopTripleDagger>();
  kinds.add<ShopAxe>();
  kinds.add<ShopChakram>();
  kinds.add<ShopTwinAxe>();
  kinds.add<ShopLife>();
  kinds.add<ShopShield>();
  kinds.add<ShopPower>();
  kinds.add<ShopGlasses>();
  kinds.add<ShopBoots>();
  kinds.add<ShopBarrier>();
  kinds.add<ShopClock>();
  kinds.add<ShopDarkContract>();

  kinds.add<GameoverUpgPick>();
  kinds.add<GameoverUpgradeMobile>();
  kinds.add<UpgText2>();
  kinds.add<KeyboardUpgradeScreen>();
  kinds.add<GameoverUpgrade>();
  kinds.add<GameoverUpgrade2>();
  kinds.add<UpgText>();
  kinds.add<UpgradeTextbox>();
  kinds.add<GameoverReaper>();
}

}  // namespace tolvane
