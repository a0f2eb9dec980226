/*
 * Plays the part of a phone's ads, store, cloud saves, sign-in and notifications on the local
 * machine. Outcomes go back to the game as answers posted to the Inbox, on the social, purchase or
 * cloud channel. The store runs in a cycle: activate fills the catalogue, acquire records a
 * purchase and marks the store busy, purchase_details frees it, and consume followed by
 * confirm_delivery uses the product up. Ownership is kept on disk in the Record, while the
 * catalogue, the purchases and the unconfirmed consumptions last only as long as the object.
 */
#include "platform/services/phone_services.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/lines.h"

namespace tolvane {
namespace {

constexpr int ad_length = 10;      // frames
constexpr int checkout_time = 30;  // frames

void call_back(Inbox& inbox, std::string_view type, int frames_later = 1) {
  inbox.post({AnswerChannel::social, {{"type", std::string(type)}, {"value", 1.0}}}, frames_later);
}

Answer purchase_answer(PurchaseEvent type, decltype(Answer::fields) fields) {
  fields.emplace_back("type", static_cast<double>(type));
  return {AnswerChannel::purchase, std::move(fields)};
}

enum class CloudStatus { unavailable = -1, handed_back = 0, nothing_to_hand_back = 1 };

// The same id goes into the answer and back to the caller, which can tell by it which request an
// answer belongs to.
RequestId answer_from_cloud(Inbox& inbox, CloudStatus status, std::string description) {
  const RequestId id = inbox.new_request();
  inbox.post({AnswerChannel::cloud,
              {{"id", static_cast<double>(id)},
               {"status", static_cast<double>(status)},
               {"description", std::move(description)}}});
  return id;
}

std::string cloud_copy_of(std::string_view file) { return "cloud/" + std::string(file); }

}  // namespace

void LocalAds::set_consent(bool personalised_ads) {
  system_.log(personalised_ads ? "Ads: consent given" : "Ads: consent refused");
}

void LocalAds::load_interstitial(Inbox& inbox) { call_back(inbox, ad_callback::ad_loaded); }
void LocalAds::load_video(Inbox& inbox) { call_back(inbox, ad_callback::video_loaded); }
void LocalAds::load_rewarded(Inbox& inbox) { call_back(inbox, ad_callback::reward_loaded); }

void LocalAds::show_interstitial(Inbox& inbox) {
  system_.log("Ads: interstitial");
  call_back(inbox, ad_callback::ad_shown);
  call_back(inbox, ad_callback::ad_hidden, ad_length);
}

void LocalAds::show_video(Inbox& inbox) {
  system_.log("Ads: video");
  call_back(inbox, ad_callback::video_shown);
  call_back(inbox, ad_callback::video_hidden, ad_length);
}

void LocalAds::show_rewarded(Inbox& inbox) {
  system_.log("Ads: rewarded video");
  call_back(inbox, ad_callback::reward_shown);
  // The reward is posted ahead of the hiding, though both are due in the same frame.
  call_back(inbox, ad_callback::get_reward, ad_length);
  call_back(inbox, ad_callback::reward_hidden, ad_length);
}

void LocalAds::add_banner(int) {
  system_.log("Ads: banner added");
  banner_loading_ = true;
}

void LocalAds::hide_banner() { system_.log("Ads: banner hidden"); }

void LocalAds::remove_banner() {
  system_.log("Ads: banner removed");
  banner_loading_ = false;
}

void LocalAds::report_banner(Inbox& inbox) {
  // The exchange clears the flag as it reads it, so an added banner is announced once however
  // often this is called, and not at all if it was removed first.
  if (std::exchange(banner_loading_, false)) call_back(inbox, ad_callback::banner_loaded);
}

void LocalStore::activate(Inbox& inbox, const std::vector<std::string>& products) {
  catalogue_ = products;
  for (const std::string& product : products) {
    inbox.post(purchase_answer(PurchaseEvent::product_loaded, {{"product", product}}));
  }
}

StoreStatus LocalStore::status() const {
  if (catalogue_.empty()) return StoreStatus::unavailable;
  return busy_ ? StoreStatus::busy : StoreStatus::ready;
}

void LocalStore::acquire(Inbox& inbox, std::string_view product, std::string_view) {
  Purchase purchase{Purchase::Status::failed, std::string(product)};
  // A product outside the catalogue still gets an entry and an answer, but its status stays failed
  // and the record is left alone.
  if (std::ranges::count(catalogue_, product) > 0) {
    record_.add("owned", product, 1);
    record_.save();
    purchase.status = Purchase::Status::purchased;
  }
  // Taken before the push_back, so it is the new entry's own place: the third purchase gets index
  // 2.
  const auto index = static_cast<double>(purchases_.size());
  inbox.post(purchase_answer(PurchaseEvent::purchase_finished, {{"index", index}}), checkout_time);
  purchases_.push_back(std::move(purchase));
  busy_ = true;
}

Purchase LocalStore::purchase_details(int index) {
  // An index out of range gives a default Purchase and leaves the store busy.
  if (index < 0 || index >= std::ssize(purchases_)) return {};
  busy_ = false;
  return purchases_[index];
}

bool LocalStore::is_purchased(std::string_view product) const {
  const auto consumed = unconfirmed_.find(product);
  // With 2 owned and 1 consumed but unconfirmed, 2 > 1 and the product still counts as purchased;
  // after a second consume, 2 > 2 fails.
  return record_.get("owned", product) > (consumed == unconfirmed_.end() ? 0 : consumed->second);
}

void LocalStore::consume(Inbox& inbox, std::string_view product) {
  const bool owned = is_purchased(product);
  // Changes memory alone. If the program ends before confirm_delivery, the count on disk is still
  // whole and the product is owned again at the next start.
  if (owned) ++unconfirmed_[std::string(product)];
  inbox.post(purchase_answer(PurchaseEvent::consume_finished,
                             {{"product", std::string(product)}, {"consumed", owned ? 1.0 : 0.0}}));
}

void LocalStore::confirm_delivery(std::string_view product) {
  const auto consumed = unconfirmed_.find(product);
  if (consumed == unconfirmed_.end()) return;
  // Settles all consumptions of the product at once. With 3 owned and 2 consumed, 1 is left, and
  // is_purchased answers the same before and after: 3 > 2, then 1 > 0.
  record_.add("owned", product, -consumed->second);
  record_.save();
  unconfirmed_.erase(consumed);
}

RequestId LocalCloud::upload(Inbox& inbox, std::string_view file, std::string_view description) {
  const Result<std::string> text = files_.read(file);
  // A failed read leaves the earlier copy untouched, and either failure is answered as
  // unavailable.
  const bool stored = text && files_.replace(cloud_copy_of(file), *text);
  return answer_from_cloud(inbox, stored ? CloudStatus::nothing_to_hand_back : CloudStatus::unavailable,
                           std::string(description));
}

RequestId LocalCloud::synchronise(Inbox& inbox, std::string_view file) {
  if (files_.exists(file) || !files_.exists(cloud_copy_of(file))) {
    return answer_from_cloud(inbox, CloudStatus::nothing_to_hand_back, "");
  }
  // The file's whole text travels in the description field; the local file is not written here.
  const Result<std::string> copy = files_.read(cloud_copy_of(file));
  return copy ? answer_from_cloud(inbox, CloudStatus::handed_back, *copy)
              : answer_from_cloud(inbox, CloudStatus::unavailable, "");
}

void LocalAchievements::login(Inbox& inbox) {
  inbox.post({AnswerChannel::social, {{"id", double{player_info}}, {"name", "Guest"}}});
}

void LoggedNotifications::schedule(double fire_time, std::string_view title, std::string_view message,
                                   std::string_view) {
  // The fire time is on the clock of system_.now(): 1060 asked for at 1000.4 is logged as 60 s,
  // and a time already past as a negative number.
  system_.log("Notification in " + to_text(std::round(fire_time - system_.now())) + " s: " + std::string(title) + " " +
              std::string(message));
}

}  // namespace tolvane
