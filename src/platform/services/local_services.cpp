/*
 * Builds one object for each outside service and hands them all out together through `services_`.
 * The flags in `present` choose between a local implementation and a plain object of the service's
 * base type, so there is an object behind every service either way.
 */
#include "platform/services/local_services.h"

#include "platform/assets.h"
#include "platform/files/library_formats.h"
#include "platform/services/local_storage.h"
#include "platform/services/phone_services.h"
#include "platform/services/player_records.h"

namespace tolvane {
namespace {

// `Local` must convert to `Absent`, which must be constructible without arguments. The `needs` go
// unused when the service is absent.
template <class Absent, class Local>
std::unique_ptr<Absent> local_if(bool present, auto&... needs) {
  if (present) return std::make_unique<Local>(needs...);
  return std::make_unique<Absent>();
}

}  // namespace

// Members are initialised in the order of their declaration, so `services_` has to stay declared
// after the pointers that it dereferences here.
LocalServices::LocalServices(Files& files, System& system, PresentServices present, ServiceSettings settings)
    : settings_(std::move(settings)),
      ads_(local_if<AdNetwork, LocalAds>(present.phone, system)),
      purchases_(local_if<PurchaseService, LocalStore>(present.phone, files, system)),
      cloud_(local_if<CloudSaveService, LocalCloud>(present.phone, files)),
      achievements_(local_if<AchievementService, LocalAchievements>(present.phone)),
      analytics_(local_if<AnalyticsService, LoggedAnalytics>(present.phone, system)),
      notifications_(local_if<LocalNotifications, LoggedNotifications>(present.phone, system)),
      steam_(local_if<Steam, LocalSteam>(present.steam, files, system)),
      xbox_(local_if<XboxOne, LocalXbox>(present.consoles, files, system)),
      playstation_(local_if<PlayStation, LocalPlayStation>(present.consoles, files, system)),
      save_group_(std::make_unique<LocalSaveGroup>(files)),
      secure_file_(std::make_unique<LocalSecureFile>(files)),
      services_{*ads_,   *purchases_, *cloud_,       *achievements_, *analytics_,   *notifications_,
                *steam_, *xbox_,      *playstation_, *save_group_,   *secure_file_, settings_} {}

// A failed read is not reported: the caller gets default settings, just as if there were no file.
ServiceSettings load_service_settings(const std::string& assets_folder) {
  const Result<SourceFile> file = read_source(assets_folder + "/settings.ini");
  return file ? read_service_settings(file->text, library_formats()) : ServiceSettings();
}

}  // namespace tolvane
