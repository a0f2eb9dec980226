#include "frontend/kinds.h"

#include "frontend/consent/consent_dialog.h"
#include "frontend/phone/ad_test_buttons.h"
#include "frontend/phone/mobile_controller.h"
#include "frontend/store/gem_store.h"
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
}

}  // namespace tolvane
