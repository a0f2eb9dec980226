/*
 * Checks whether an ad is due and asks the services for it, quieting the game first on iOS.
 */
#include "frame/run/ad_pacing.h"

#include "frame/contracts.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {

bool runs_on_ios(const Game& game) { return game.system().device().name == SystemName::ios; }

void show_interstitial_if_due(Game& game, AdShownOn systems) {
  if (game.state.ad_count < game.state.ad_count_max) return;
  // The count starts over even when a return below shows no ad, so a skipped turn is not made up
  // at the next chance.
  game.state.ad_count = 0;
  if (!game.single<PhoneServices>()) return;

  if (runs_on_ios(game)) {
    game.audio().pause_all();
    game.state.showing_video = true;
  } else if (systems == AdShownOn::ios_only) {
    return;
  }
  game.services().ads.show_interstitial(game.inbox());
}

}  // namespace tolvane
