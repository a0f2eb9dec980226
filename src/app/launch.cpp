/*
 * Builds the game from its parts and runs it to the end. `play` stops at the first part that
 * fails, and `launch` turns that failure into a line on the error stream and a failing exit
 * status.
 */
#include "app/launch.h"

#include <iostream>

#include "frame/game.h"
#include "platform/assets.h"
#include "platform/files/disk_files.h"
#include "platform/window/window.h"

namespace tolvane {
namespace {

Result<> play(const Edition& edition) {
  const Result<std::string> assets = find_assets();
  if (!assets) return assets.failure();
  const Result<Content> content = load_content(*assets);
  if (!content) return content.failure();
  const Result<std::string> saves = user_data_folder();
  if (!saves) return saves.failure();
  const Result<std::unique_ptr<Window>> opened = Window::open(*assets, *content);
  if (!opened) return opened.failure();

  // The order of these locals matters: `game` uses the window, files and services, so it is
  // declared last and destroyed first. `opened` still owns the window.
  Window& window = **opened;
  DiskFiles files(*saves);
  LocalServices local(files, window, services_of(edition), load_service_settings(*assets));
  Game game(edition, all_kinds(), *content, {&window, &files, &local.services()},
            static_cast<std::uint64_t>(window.now()));
  game.boot();
  return window.play(game);
}

}  // namespace

int launch(const Edition& edition) {
  const Result<> played = play(edition);
  if (!played) std::cerr << "tolvane: " << played.failure().reason << '\n';
  return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace tolvane
