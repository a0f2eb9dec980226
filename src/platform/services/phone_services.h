#pragma once

#include <map>

#include "platform/services/record.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {

// Goes through every callback of an ad and shows nothing. A rewarded video counts as watched.
class LocalAds final : public AdNetwork {
 public:
  explicit LocalAds(System& system) : system_(system) {}

  void set_consent(bool personalised_ads) override;
  void load_interstitial(Inbox& inbox) override;
  void load_video(Inbox& inbox) override;
  void load_rewarded(Inbox& inbox) override;
  void show_interstitial(Inbox& inbox) override;
  void show_video(Inbox& inbox) override;
  void show_rewarded(Inbox& inbox) override;
  void add_banner(int position) override;
  void hide_banner() override;
  void remove_banner() override;
  void report_banner(Inbox& inbox) override;

 private:
  System& system_;
  bool banner_loading_ = false;
};

// Takes no money, and remembers what it has handed over until the game confirms that it is saved.
class LocalStore final : public PurchaseService {
 public:
  LocalStore(Files& files, System& system) : record_(files, system, "services/store.ini") {}

  void activate(Inbox& inbox, const std::vector<std::string>& products) override;
  StoreStatus status() const override;
  void acquire(Inbox& inbox, std::string_view product, std::string_view payload) override;
  Purchase purchase_details(int index) override;
  bool is_purchased(std::string_view product) const override;
  void consume(Inbox& inbox, std::string_view product) override;
  void confirm_delivery(std::string_view product) override;

 private:
  Record record_;
  std::vector<std::string> catalogue_;
  std::vector<Purchase> purchases_;
  std::map<std::string, int, std::less<>> unconfirmed_;
  bool busy_ = false;
};

// Keeps its copies in the folder "cloud". They all come from this machine, so none is ever newer than the local file,
// and one is handed back only when that file is gone.
class LocalCloud final : public CloudSaveService {
 public:
  explicit LocalCloud(Files& files) : files_(files) {}

  RequestId upload(Inbox& inbox, std::string_view file, std::string_view description) override;
  RequestId synchronise(Inbox& inbox, std::string_view file) override;

 private:
  Files& files_;
};

class LocalAchievements final : public AchievementService {
 public:
  bool available() const override { return true; }
  void login(Inbox& inbox) override;
};

class LoggedAnalytics final : public AnalyticsService {
 public:
  explicit LoggedAnalytics(System& system) : system_(system) {}

  void init(std::string_view) override { system_.log("Analytics started"); }

 private:
  System& system_;
};

class LoggedNotifications final : public LocalNotifications {
 public:
  explicit LoggedNotifications(System& system) : system_(system) {}

  void schedule(double fire_time, std::string_view title, std::string_view message, std::string_view data) override;

 private:
  System& system_;
};

}  // namespace tolvane
