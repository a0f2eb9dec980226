// Kills the game at random moments while it saves, and makes its save folder full or unwritable under it. After each,
// the game's own readers must find in every file the progress of the last save that began or of the one before, whole:
// never a torn file, an empty one or a new install's.
//   tolvane-killed-saves [--kills N] [--seed N] FOLDER
// FOLDER is made, and emptied first.

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <ranges>
#include <set>
#include <sstream>
#include <thread>

#include "frame/saves/options_files.h"
#include "frame/saves/phone_files.h"
#include "frame/saves/progress_file.h"
#include "frame/saves/save_group.h"
#include "frame/saves/upgrade_file.h"
#include "fuzz_game.h"
#include "platform/files/disk_files.h"
#include "runtime/host/ini_file.h"
#include "runtime/host/services.h"

namespace tolvane::fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view board = "kelm_leadboards";
constexpr int first_money = 1000;  // more than a new install's, so that none is taken for a save
constexpr int nobody = 65534;

// Each through another of the game's ways of saving.
constexpr std::string_view saved_files[] = {"Game.ini",    "cloud/Game.ini", "RatingTime.ini",
                                            "Options.ini", "kelm_db.sav",    "services/steam.ini"};
// An upload that fails is not the player's concern: the local file is the progress.
constexpr std::string_view unreported = "cloud/Game.ini";

// The progress of the g-th save. Every file tells it from the save before and the save after.
void set_generation(GlobalState& state, int g) {
  state.money = first_money + g;
  state.coin_collected = g % (level_count * coins_per_level + 1);
  for (int row = 0; row < level_count; ++row) state.mylevel[row].level_coins = (g + row) % (coins_per_level + 1);
  for (int row = 0; row < world_count; ++row) state.bosslevel[row].boss_state = static_cast<BossState>((g + row) % 3);
  state.kelm_life = g % 4;
  state.current_weapon = static_cast<WeaponKind>(static_cast<int>(WeaponKind::dagger) + g % 5);
  state.current_power = 1 + g % 3;
  state.PlayerName = "Kelm " + std::to_string(g);
  for (int row = 0; row < upgrade_count; ++row) {
    Upgrade& upgrade = state.upgrade.rows[row];
    upgrade = upgrade_DB().rows[row];
    upgrade.level = (g + row) % (upgrade.max_level + 1);
    upgrade.gem_spend = g % upgrade.total_gem;
  }
  state.rating_time = g;
  state.effect_volume = Volume(g % 11);
  state.music_volume = Volume(10 - g % 11);
  state.language = static_cast<Language>(g % 3);
  state.profile = static_cast<KeyboardProfile>(g % 3);
  state.is_fullscreen = g % 2;
}

bool logged_failure(Machine& machine, std::string_view file) {
  const std::string line = "Saving failed: " + std::string(file) + ":";
  return std::ranges::any_of(machine.system.log_lines,
                             [&](const std::string& logged) { return logged.starts_with(line); });
}

// Both programs run over the same folder. Gives the files whose save reported a failure.
std::set<std::string_view> save_generation(Machine& phone, Machine& desktop, int g) {
  std::set<std::string_view> failed;
  phone.system.log_lines.clear();
  desktop.system.log_lines.clear();

  Game& game = phone.game();
  set_generation(game.state, g);
  if (!mobile_cloudsave(game)) failed.insert("Game.ini");
  save_rating(game);
  if (logged_failure(phone, "RatingTime.ini")) failed.insert("RatingTime.ini");

  Game& other = desktop.game();
  set_generation(other.state, g);
  save_desktop_options(other, DesktopOptions::all);
  if (logged_failure(desktop, "Options.ini")) failed.insert("Options.ini");
  save_db(other);
  for (const Answer& answer : other.inbox().take_due()) {
    if (take_save_answer(other, answer) == SaveOutcome::failed) failed.insert("kelm_db.sav");
  }
  other.services().steam.upload_score(board, g);
  if (logged_failure(desktop, "services/steam.ini")) failed.insert("services/steam.ini");
  return failed;
}

void start_both(Machine& phone, Machine& desktop) {
  phone.start_phone();
  desktop.start(desktop_edition);
}

int latest_run(Machine& desktop) {
  Game& game = desktop.game();
  const RequestId request = game.services().steam.download_scores_around_user(game.inbox(), board, 0, 0);
  for (const Answer& answer : game.inbox().take_due()) {
    const auto rows = leaderboard_rows(answer, game.files().formats());
    if (answer.replies_to(request) && rows && rows->size() == 1) return rows->front().score;
  }
  return -1;
}

// What the game finds in each file as it starts, as the text that it would save of it.
Texts found_in(Files& folder) {
  Machine phone(&folder), desktop(&folder), cloud;
  start_both(phone, desktop);
  Game& other = desktop.game();
  load_desktop_options(other, DesktopOptions::all);
  other.state.upgrade = upgrade_DB();
  other.spawn<DbLoad>();
  desktop.run();
  if (const Result<std::string> copy = folder.read("cloud/Game.ini")) {
    cloud.files.contents["cloud/Game.ini"] = *copy;
    ask_for_cloud_copy(cloud.start_phone());
    cloud.run();
  }

  Machine progress, copy, options;
  progress.start_phone().state = phone.game().state;
  mobile_cloudsave(progress.game());
  save_rating(progress.game());
  copy.start_phone().state = cloud.game().state;
  mobile_cloudsave(copy.game());
  options.start(desktop_edition).state = other.state;
  save_desktop_options(options.game(), DesktopOptions::all);
  save_db(options.game());

  Texts found = {
      {"Game.ini", progress.files.contents["Game.ini"]},
      {"cloud/Game.ini", copy.files.contents["Game.ini"]},
      {"RatingTime.ini", progress.files.contents["RatingTime.ini"]},
      {"Options.ini", options.files.contents["Options.ini"]},
      {"kelm_db.sav", options.files.contents["kelm_db.sav"]},
      {"services/steam.ini", "latest run " + std::to_string(latest_run(desktop))},
  };
  for (std::string_view file : saved_files) {
    if (!folder.exists(file)) found[std::string(file)] = "missing";
    if (folder.exists(bad_file_name(file))) found[std::string(file)] = "set aside as unreadable";
  }
  return found;
}

const Texts& expected(int g) {
  static std::map<int, Texts> known;
  if (!known.contains(g)) {
    MemoryFiles folder;
    Machine phone(&folder), desktop(&folder);
    start_both(phone, desktop);
    save_generation(phone, desktop, g);
    known[g] = found_in(folder);
  }
  return known[g];
}

// Per file, which save it holds.
using Held = std::map<std::string, int, std::less<>>;

// Which of the saves the file holds, or -1 for none of them.
int save_held(const Texts& found, const std::string& file, std::initializer_list<int> saves) {
  for (int g : saves) {
    if (g >= 0 && found.at(file) == expected(g).at(file)) return g;
  }
  std::fprintf(stderr, "%s holds\n%s\n-- which is none of saves", file.c_str(), found.at(file).c_str());
  for (int g : saves) std::fprintf(stderr, " %d", g);
  std::fprintf(stderr, "\n");
  return -1;
}

int temporary_files(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) count += entry.path().extension() == ".tmp";
  return count;
}

void tell(int pipe, int number) {
  if (write(pipe, &number, sizeof number) != sizeof number) _exit(3);
}

// The child: starts as the game does, tells which save it found, and then saves one after another until it is killed.
[[noreturn]] void keep_saving(const std::string& folder, int pipe) {
  DiskFiles disk(folder);
  Machine phone(&disk), desktop(&disk);
  start_both(phone, desktop);
  int g = phone.game().state.money - first_money;
  tell(pipe, g);
  for (const int last = g + 100'000; g < last;) {
    save_generation(phone, desktop, ++g);
    tell(pipe, g);
  }
  _exit(0);
}

struct Kill {
  int found;       // the save that the child found as it started, or -1 if it was killed first
  int last_saved;  // its last whole save, or `found`
};

Kill kill_while_saving(const std::string& folder, std::chrono::microseconds delay) {
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    keep_saving(folder, ends[1]);
  }
  close(ends[1]);
  Kill kill_at{-1, -1};
  if (read(ends[0], &kill_at.found, sizeof(int)) != sizeof(int)) kill_at.found = -1;
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  kill_at.last_saved = kill_at.found;
  for (int saved; read(ends[0], &saved, sizeof saved) == sizeof saved;) kill_at.last_saved = saved;
  close(ends[0]);
  return kill_at;
}

// Each way runs in a child of its own, for it changes what the process may do. False if it cannot be had here.
struct Trouble {
  const char* name;
  bool (*set_up)(const std::string& folder);
  bool room_for_some = false;  // else every save must fail
};

template <int bytes>
bool limit_file_size(const std::string&) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

bool in_a_mount_of_its_own() {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The saves are copied into a small memory disk over the folder, and the rest of it is filled.
bool fill_a_small_disk(const std::string& folder) {
  MemoryFiles copied;
  DiskFiles disk(folder);
  for (std::string_view file : saved_files) {
    if (const Result<std::string> text = disk.read(file)) copied.contents[std::string(file)] = *text;
  }
  if (!in_a_mount_of_its_own() || mount("tolvane", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return false;
  for (const auto& [name, text] : copied.contents) {
    if (!disk.replace(name, text)) return false;
  }
  std::ofstream filler(fs::path(folder) / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
  return true;
}

bool lock_folder(const std::string& folder) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) chmod(entry.path().c_str(), 0555);
  }
  chmod(folder.c_str(), 0555);
  // Modes do not stop root, and a process cannot give up being root but for good.
  if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) return false;
  return access(folder.c_str(), W_OK) != 0;
}

bool mount_read_only(const std::string& folder) {
  return in_a_mount_of_its_own() && mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

constexpr Trouble troubles[] = {
    {"a full disk, by a limit on file size", limit_file_size<16>},  // less than the smallest file
    {"a nearly full disk, by a limit on file size", limit_file_size<1024>, true},
    {"a full disk, a small memory disk filled", fill_a_small_disk},
    {"an unwritable folder", lock_folder},
    {"a read-only mount", mount_read_only},
};

enum Verdict { stood = 0, broken = 1, not_here = 2 };

// In the child: the next save must report a failure for every file, and leave every file as it was.
[[noreturn]] void save_in_trouble(const Trouble& trouble, const std::string& folder, const Held& held, int next) {
  for (const auto& [file, g] : held) expected(g);
  expected(next);
  if (!trouble.set_up(folder)) _exit(not_here);
  DiskFiles disk(folder);
  Machine phone(&disk), desktop(&disk);
  start_both(phone, desktop);
  const std::set<std::string_view> failed = save_generation(phone, desktop, next);
  bool held_up = true;
  const Texts found = found_in(disk);
  for (const auto& [file, g] : held) {
    if (file == unreported) {
      held_up = save_held(found, file, {g, next}) >= 0 && held_up;
    } else if (failed.contains(file)) {
      held_up = save_held(found, file, {g}) == g && held_up;
    } else if (trouble.room_for_some) {
      held_up = save_held(found, file, {next}) == next && held_up;
    } else {
      std::fprintf(stderr, "%s: the save of %s reported no failure\n", trouble.name, file.c_str());
      held_up = false;
    }
  }
  const std::size_t reported = std::size(saved_files) - 1;
  if (held_up && failed.size() == reported) {
    std::printf("%s: every save failed, said so and left the old file\n", trouble.name);
  } else if (held_up) {
    std::printf("%s: %zu of %zu saves failed, each said so and left the old file; the others saved the new whole\n",
                trouble.name, failed.size(), reported);
  }
  std::fflush(stdout);
  _exit(held_up ? stood : broken);
}

Verdict save_in(const Trouble& trouble, const std::string& folder, const Held& held, int next) {
  // What the child says comes through a pipe, which no limit on file size can stop.
  int ends[2];
  if (pipe(ends) != 0) std::abort();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    close(ends[1]);
    save_in_trouble(trouble, folder, held, next);
  }
  close(ends[1]);
  char said[4096];
  for (ssize_t got; (got = read(ends[0], said, sizeof said)) > 0;) std::fwrite(said, 1, got, stdout);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) chmod(entry.path().c_str(), 0755);
  }
  chmod(folder.c_str(), 0755);
  return WIFEXITED(status) ? static_cast<Verdict>(WEXITSTATUS(status)) : broken;
}

}  // namespace
}  // namespace tolvane::fuzz

using namespace tolvane;
using namespace tolvane::fuzz;

int main(int argc, char** argv) {
  int kills = 200;
  unsigned seed = 1;
  std::string folder;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--kills" && i + 1 < argc) {
      kills = std::stoi(argv[++i]);
    } else if (argument == "--seed" && i + 1 < argc) {
      seed = std::stoul(argv[++i]);
    } else {
      folder = argument;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "usage: tolvane-killed-saves [--kills N] [--seed N] FOLDER\n");
    return 2;
  }
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  folder = fs::canonical(folder);

  // The first save is whole, so that there is always an old one.
  DiskFiles disk(folder);
  const Clock::time_point timing = Clock::now();
  constexpr int timed = 10;
  {
    Machine phone(&disk), desktop(&disk);
    start_both(phone, desktop);
    for (int g = 0; g < timed; ++g) save_generation(phone, desktop, g);
  }
  const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - timing) / timed;
  Held held;
  for (std::string_view file : saved_files) held[std::string(file)] = timed - 1;
  const Texts first = found_in(disk);
  for (auto& [file, g] : held) {
    if (save_held(first, file, {g}) != g) return 1;
  }

  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delay(0, 3 * cycle.count());
  int half_written = 0, newer_than_told = 0;
  const Clock::time_point start = Clock::now();
  for (int kill = 1; kill <= kills; ++kill) {
    const int litter = temporary_files(folder);
    const Kill killed = kill_while_saving(folder, std::chrono::microseconds(delay(random)));
    if (killed.found != -1 && killed.found != held["Game.ini"]) {
      std::fprintf(stderr, "kill %d: the game started with save %d, but its file held save %d\n", kill, killed.found,
                   held["Game.ini"]);
      return 1;
    }
    // A file holds the last save that was told whole, or the one after it; or, if none was, what it held before
    // or the first save begun.
    const Texts found = found_in(disk);
    bool newer = false;
    for (auto& [file, g] : held) {
      const bool saved = killed.last_saved > killed.found;
      g = saved ? save_held(found, file, {killed.last_saved, killed.last_saved + 1})
                : save_held(found, file, {g, killed.found == -1 ? -1 : killed.found + 1});
      if (g < 0) {
        std::fprintf(stderr, "kill %d: the next start would not find the old save or the new\n", kill);
        return 1;
      }
      newer = newer || (killed.found != -1 && g > killed.last_saved);
    }
    half_written += temporary_files(folder) > litter;
    newer_than_told += newer;
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf(
      "killed %d times while saving, in %.1f s (a round of six saves takes %.1f ms): every start found the old "
      "or the new save in every file; %d kills left a temporary file, %d left a file newer than the last save "
      "that was told\n",
      kills, seconds, cycle.count() / 1000.0, half_written, newer_than_told);
  // Each save clears away what the killed ones left of its file, so that at most one is left for each.
  if (const int left = temporary_files(folder); left > std::ssize(saved_files)) {
    std::fprintf(stderr, "%d temporary files were left in the folder\n", left);
    return 1;
  }

  int failed = 0;
  for (const Trouble& trouble : troubles) {
    const int next = std::ranges::max(held | std::views::values) + 1;
    const Verdict verdict = save_in(trouble, folder, held, next);
    if (verdict == not_here) std::printf("%s: cannot be had here, skipped\n", trouble.name);
    if (verdict == broken) std::printf("%s: FAILED\n", trouble.name);
    failed += verdict == broken;
    // Where there was room for some, those saves were made.
    const Texts found = found_in(disk);
    for (auto& [file, g] : held) {
      g = save_held(found, file, {g, next});
      failed += g < 0;
    }
  }
  return failed ? 1 : 0;
}
