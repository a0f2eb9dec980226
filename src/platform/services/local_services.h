#pragma once

#include <memory>
#include <string>

#include "runtime/host/services.h"

namespace tolvane {

class Files;
class System;

// Which services an edition has. The save group and the secure file are always there.
struct PresentServices {
  bool phone = false;  // ads, store, cloud, achievements login, analytics and notifications
  bool steam = false;
  bool consoles = false;  // Xbox One and PlayStation
};

// Every outside service, working offline. `files` and `system` must outlive it, for it saves its records as it ends.
class LocalServices {
 public:
  LocalServices(Files& files, System& system, PresentServices present, ServiceSettings settings = {});
  LocalServices(const LocalServices&) = delete;

  Services& services() { return services_; }

 private:
  ServiceSettings settings_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<PurchaseService> purchases_;
  std::unique_ptr<CloudSaveService> cloud_;
  std::unique_ptr<AchievementService> achievements_;
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<Steam> steam_;
  std::unique_ptr<XboxOne> xbox_;
  std::unique_ptr<PlayStation> playstation_;
  std::unique_ptr<ConsoleSaveGroup> save_group_;
  std::unique_ptr<SecureFile> secure_file_;
  Services services_;
};

// From settings.ini among the assets; all empty without it.
ServiceSettings load_service_settings(const std::string& assets_folder);

}  // namespace tolvane
