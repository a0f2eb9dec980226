#pragma once

#include "platform/services/record.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {

// With nobody else to compete with, the player's own runs fill the boards: the user's entry is the latest run, and the
// friends are all of them.
class LocalSteam final : public Steam {
 public:
  LocalSteam(Files& files, System& system) : system_(system), record_(files, system, "services/steam.ini") {}

  bool is_unlocked(std::string_view achievement) const override;
  int stat(std::string_view name) const override;
  void upload_score(std::string_view board, int score) override;
  RequestId download_scores(Inbox& inbox, std::string_view board, int first_rank, int last_rank) override;
  RequestId download_scores_around_user(Inbox& inbox, std::string_view board, int above, int below) override;
  RequestId download_friends_scores(Inbox& inbox, std::string_view board) override;

 private:
  struct Run {
    int number;
    int score;
  };

  void set_achievement(std::string_view achievement) override;
  void set_stat(std::string_view name, int value) override;
  int run_count(std::string_view board) const;
  std::vector<Run> best_first(std::string_view board) const;

  System& system_;
  Record record_;
};

// Keeps, for each event, how often it was sent and the sum of each of its values.
class LocalXbox final : public XboxOne {
 public:
  LocalXbox(Files& files, System& system) : system_(system), record_(files, system, "services/xbox.ini") {}

  void send_event(std::string_view name, std::string_view guid, std::initializer_list<int> values) override;
  void show_account_picker(int) override { system_.log("Account picker: there is only the local player"); }

 private:
  System& system_;
  Record record_;
};

class LocalPlayStation final : public PlayStation {
 public:
  LocalPlayStation(Files& files, System& system) : system_(system), record_(files, system, "services/trophies.ini") {}

  void unlock_trophy(int trophy) override;

 private:
  System& system_;
  Record record_;
};

}  // namespace tolvane
