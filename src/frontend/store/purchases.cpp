/*
 * Takes a gem pack from the tap to the player's balance. register_gem_packs tells the store which
 * products exist and buygems starts a purchase; the rest is driven by answers, as
 * take_purchase_answer consumes a finished purchase and credits a finished consumption.
 * recover_gem_packs joins that chain at the consuming step, so its gems also arrive through
 * credit.
 */
#include "frontend/store/purchases.h"

#include <algorithm>

#include "frame/run/ad_pacing.h"
#include "frame/saves/progress_file.h"
#include "frontend/store/gem_store.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

std::string_view product_of(const GemPack& pack, const Game& game) {
  return runs_on_ios(game) ? pack.ios_product : pack.product;
}

// The event gives only an index, so the store is asked for the details, and a purchase with any
// other status goes no further.
void consume_if_bought(Game& game, int index) {
  PurchaseService& store = game.services().purchases;
  const Purchase purchase = store.purchase_details(index);
  if (purchase.status == Purchase::Status::purchased) store.consume(game.inbox(), purchase.product);
}

void credit(Game& game, std::string_view product) {
  const auto* found =
      std::ranges::find(gem_packs, product, [&](const GemPack& pack) { return product_of(pack, game); });
  // A product that is not in the table gives an empty pack, which adds 0 gems.
  const GemPack pack = found != std::end(gem_packs) ? *found : GemPack{};

  game.state.money += pack.gems;
  // Delivery is confirmed only once the new balance is saved; if saving fails, the purchase stays
  // unconfirmed.
  if (mobile_cloudsave(game)) game.services().purchases.confirm_delivery(product);
  if (auto* store = game.single<GemStoreOverlay>()) store->close_after_purchase(pack.gems_flying_in);
}

}  // namespace

void register_gem_packs(Game& game) {
  std::vector<std::string> products;
  for (const GemPack& pack : gem_packs) products.emplace_back(product_of(pack, game));
  game.services().purchases.activate(game.inbox(), products);
}

// index must lie within gem_packs, 0 to 5; GemStoreOverlay takes it from its loop over the packs.
// If the store is not ready, the request is dropped and not kept for later.
void buygems(Game& game, int index) {
  PurchaseService& store = game.services().purchases;
  if (store.status() == StoreStatus::ready) store.acquire(game.inbox(), product_of(gem_packs[index], game), "");
  game.audio().play("click"_sound);
}

void recover_gem_packs(Game& game) {
  PurchaseService& store = game.services().purchases;
  for (const GemPack& pack : gem_packs) {
    if (store.is_purchased(product_of(pack, game))) store.consume(game.inbox(), product_of(pack, game));
  }
}

void take_purchase_answer(Game& game, const Answer& answer) {
  const std::optional<std::string_view> product = answer.text("product");
  const std::optional<int> index = answer.whole("index");
  // A type that matches none of the cases is ignored.
  switch (static_cast<PurchaseEvent>(answer.whole("type").value_or(0))) {
    case PurchaseEvent::product_loaded:
      if (product) game.system().log("Product loaded: " + std::string(*product));
      break;
    case PurchaseEvent::purchase_finished:
      if (index) consume_if_bought(game, *index);
      break;
    case PurchaseEvent::consume_finished:
      if (product && answer.number("consumed") == 1) credit(game, *product);
      break;
  }
}

}  // namespace tolvane
