#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/host/answers.h"

// The services outside the game. Each class as it stands here is the absent service: its calls do nothing and it never
// answers. A call that takes an `Inbox` is answered there in a later frame.

namespace tolvane {

class Formats;
struct Json;

// Its callbacks are social answers with a "type" (see `ad_callback`) and, where they can fail, a "value" of 1 or 0.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void set_consent(bool /*personalised_ads*/) {}
  virtual void init(std::string_view /*publisher_id*/, int /*mode*/) {}

  virtual void load_interstitial(Inbox&) {}
  virtual void load_video(Inbox&) {}
  virtual void load_rewarded(Inbox&) {}
  virtual void show_interstitial(Inbox&) {}
  virtual void show_video(Inbox&) {}
  virtual void show_rewarded(Inbox&) {}

  virtual void add_banner(int /*position*/) {}
  virtual void hide_banner() {}
  virtual void remove_banner() {}
  // A banner loads in its own time, so its callbacks are fetched once a frame.
  virtual void report_banner(Inbox&) {}
};

namespace ad_callback {
constexpr std::string_view get_reward = "get_reward";
constexpr std::string_view ad_loaded = "ad_loaded";
constexpr std::string_view ad_shown = "ad_shown";
constexpr std::string_view ad_hidden = "ad_hidden";
constexpr std::string_view ad_clicked = "ad_clicked";
constexpr std::string_view video_loaded = "video_loaded";
constexpr std::string_view video_shown = "video_shown";
constexpr std::string_view video_hidden = "video_hidden";
constexpr std::string_view video_clicked = "video_clicked";
constexpr std::string_view reward_loaded = "reward_loaded";
constexpr std::string_view reward_shown = "reward_shown";
constexpr std::string_view reward_hidden = "reward_hidden";
constexpr std::string_view reward_clicked = "reward_clicked";
constexpr std::string_view banner_loaded = "banner_loaded";
constexpr std::string_view banner_clicked = "banner_clicked";
}  // namespace ad_callback

enum class StoreStatus { unavailable, ready, busy };

// The "type" of a purchase answer.
enum class PurchaseEvent {
  product_loaded = 1,     // "product"
  purchase_finished = 2,  // "index", for `purchase_details`
  consume_finished = 3,   // "product", "consumed"
};

struct Purchase {
  enum class Status { purchased, failed, cancelled };
  Status status = Status::failed;
  std::string product;
};

// The store, which sells consumable products.
class PurchaseService {
 public:
  virtual ~PurchaseService() = default;

  virtual void activate(Inbox&, const std::vector<std::string>& /*products*/) {}
  virtual StoreStatus status() const { return StoreStatus::unavailable; }
  virtual void acquire(Inbox&, std::string_view /*product*/, std::string_view /*payload*/) {}
  virtual Purchase purchase_details(int /*index*/) { return {}; }
  // Bought and not yet consumed.
  virtual bool is_purchased(std::string_view /*product*/) const { return false; }
  virtual void consume(Inbox&, std::string_view /*product*/) {}
  // What was consumed is safely saved. Without this, the product is owned again at the next start.
  virtual void confirm_delivery(std::string_view /*product*/) {}
};

// Its answers carry "id" and "status": below 0 when it cannot be reached, 0 with the stored copy as "description", and
// above 0 when it has nothing to hand back.
class CloudSaveService {
 public:
  virtual ~CloudSaveService() = default;

  virtual RequestId upload(Inbox&, std::string_view /*file*/, std::string_view /*description*/) { return 0; }
  virtual RequestId synchronise(Inbox&, std::string_view /*file*/) { return 0; }
};

class AchievementService {
 public:
  // The "id" of the social answer to `login`, which carries the player's "name".
  static constexpr int player_info = 1002;

  virtual ~AchievementService() = default;

  virtual bool available() const { return false; }
  virtual void login(Inbox&) {}
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void init(std::string_view /*key*/) {}
};

class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;

  // `fire_time` is on the clock of `System::now`.
  virtual void schedule(double /*fire_time*/, std::string_view /*title*/, std::string_view /*message*/,
                        std::string_view /*data*/) {}
};

class Steam {
 public:
  virtual ~Steam() = default;

  // Unless it is unlocked already.
  void unlock(std::string_view achievement);
  // While the achievement is locked, adds to the stat, and unlocks it once the stat has reached the goal.
  void count_toward(std::string_view stat_name, int amount, std::string_view achievement, int goal);

  virtual bool is_unlocked(std::string_view /*achievement*/) const { return false; }
  virtual int stat(std::string_view /*name*/) const { return 0; }

  virtual void upload_score(std::string_view /*board*/, int /*score*/) {}
  // The answers carry "id" and "entries", which `leaderboard_rows` reads.
  virtual RequestId download_scores(Inbox&, std::string_view /*board*/, int /*first_rank*/, int /*last_rank*/) {
    return 0;
  }
  virtual RequestId download_scores_around_user(Inbox&, std::string_view /*board*/, int /*above*/, int /*below*/) {
    return 0;
  }
  virtual RequestId download_friends_scores(Inbox&, std::string_view /*board*/) { return 0; }

 protected:
  virtual void set_achievement(std::string_view) {}
  virtual void set_stat(std::string_view /*name*/, int /*value*/) {}
};

struct LeaderboardRow {
  std::string name;
  int score = 0;
  int rank = 0;
  bool operator==(const LeaderboardRow&) const = default;
};

// Empty unless every row of the answer is well formed.
std::optional<std::vector<LeaderboardRow>> leaderboard_rows(const Answer& answer, const Formats& formats);

// Every call is on behalf of the first signed-in user.
class XboxOne {
 public:
  virtual ~XboxOne() = default;

  virtual void set_up_stats(std::string_view /*config_id*/, std::string_view /*game_id*/) {}
  virtual void send_event(std::string_view /*name*/, std::string_view /*guid*/, std::initializer_list<int> /*values*/) {
  }
  virtual void set_save_data_user() {}
  virtual void show_account_picker(int /*pad*/) {}
  virtual bool is_suspending() const { return false; }
  virtual void suspend() {}
};

class PlayStation {
 public:
  virtual ~PlayStation() = default;

  virtual void unlock_trophy(int /*trophy*/) {}
};

struct SaveGroup {
  std::string_view name;
  int savepadindex = 0;
  bool showdialog = false;
  std::string_view slottitle;
  std::string_view subtitle;
};

// Saving as consoles do it. The answers carry "id", "status" (1 done, 0 failed) and "error" (0 for none); that of a
// load also carries the file's "bytes", empty when there is no such file.
class ConsoleSaveGroup {
 public:
  virtual ~ConsoleSaveGroup() = default;

  virtual RequestId save(Inbox&, const SaveGroup&, std::string_view /*file*/, std::string_view /*bytes*/) { return 0; }
  virtual RequestId load(Inbox&, const SaveGroup&, std::string_view /*file*/) { return 0; }
};

class SecureFile {
 public:
  virtual ~SecureFile() = default;

  // False, leaving `map` alone, when the file is missing or holds no key-value map.
  virtual bool read_map(std::string_view /*file*/, Json& /*map*/) const { return false; }
};

// What a publisher fills in: data/settings.ini.
struct ServiceSettings {
  std::string publisher_id;
  std::string analytics_key_android;
  std::string analytics_key_ios;
  std::string xbox_config_id;
  std::string xbox_game_id;
  std::string store_page_android;
  std::string store_page_ios;
  std::string privacy_page;
  std::string social_page;
};

ServiceSettings read_service_settings(std::string_view ini_text, const Formats& formats);

struct Services {
  AdNetwork& ads;
  PurchaseService& purchases;
  CloudSaveService& cloud;
  AchievementService& achievements;
  AnalyticsService& analytics;
  LocalNotifications& notifications;
  Steam& steam;
  XboxOne& xbox;
  PlayStation& playstation;
  ConsoleSaveGroup& save_group;
  SecureFile& secure_file;
  const ServiceSettings& settings;
};

}  // namespace tolvane
