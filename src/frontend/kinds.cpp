/*
 * Enters the frontend's entity kinds, from the consent dialog and phone controls to the menus and
 * title scenery, in a `KindList` supplied by the caller. Each kind is named by its type, so the
 * header that defines it has to be included here.
 */
#include "frontend/kinds.h"

#include "frontend/consent/consent_dialog.h"
#include "frontend/pause/keyboard_pause_menus.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/phone/ad_test_buttons.h"
#include "frontend/phone/mobile_controller.h"
#include "frontend/store/gem_store.h"
#include "frontend/title/classic_title_menu.h"
#include "frontend/title/console_title_menu.h"
#include "frontend/title/desktop_title_menu.h"
#include "frontend/title/title_menu.h"
#include "frontend/title/title_scenery.h"
#include "runtime/world/kinds.h"

namespace tolvane {

void add_frontend_kinds(KindList& kinds) {
  kinds.add<MobileController>();
  kinds.add<GdprConsentDialog>();
  kinds.add<GemStoreOverlay>();
  kinds.add<AdTestInterstitialButton>();
  kinds.add<AdTestVideoButton>();
  kinds.add<AdTestBannerButton>();
  kinds.add<AdTestRewardButton>();
  kinds.add<AdTestRemoveBannerButton>();

  kinds.add<TitleMenu>();
  kinds.add<TitleMenuMobile>();
  kinds.add<TextTitleMenu>();
  kinds.add<TitleMenuClassic>();
  kinds.add<TitleMenuDesktop>();
  kinds.add<TitleMenuConsole>();
  kinds.add<PauseMenu>();
  kinds.add<PauseMenuMobile>();
  // `KeyPauseMenu` is a base with a protected constructor, yet it is listed like the others. It
  // stands after its own base, `PauseMenu`, and before the two menus derived from it.
  kinds.add<KeyPauseMenu>();
  kinds.add<PauseMenuText>();
  kinds.add<PauseMenuSprite>();
  kinds.add<PauseBackdrop>();

  kinds.add<TitleScenery>();
  kinds.add<TitleCloudStrip>();
  kinds.add<TitleCloudStripLarge>();
  kinds.add<TitleName>();
  kinds.add<TitleRunner>();
  kinds.add<TitleRunKelm>();
  kinds.add<TitleRunGoblin>();
  kinds.add<TwitterIcon>();
  kinds.add<FacebookIcon>();
  kinds.add<BtnPlay>();
}

}  // namespace tolvane
