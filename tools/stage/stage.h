#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/editions.h"
#include "frame/game.h"
#include "platform/assets.h"
#include "platform/files/disk_files.h"
#include "platform/files/temporary_folder.h"
#include "platform/headless_system.h"
#include "platform/paint/painter.h"
#include "platform/services/local_services.h"
#include "runtime/content/content.h"

namespace tolvane {

// Plays a script against the real game with no window, sound or waiting. docs/stage.md lists the commands.
class Stage {
 public:
  // Answers go to `out`. The content, and the rooms that did not read and were left out of it, must outlive the
  // stage.
  Stage(std::string assets, const Content& content, std::ostream& out, const BrokenRooms* broken = nullptr);

  // Stops at the first bad line, and says which it is.
  Result<> play(const SourceFile& script);
  Result<> play(const Line& line);

  // Made on first use, from the edition, system, seed and saves given until then.
  Game& game();

  // What is wrong in the room's file: why it did not read, or each placement that no kind can make or set up.
  std::vector<std::string> room_faults(std::string_view name);

 private:
  using Arguments = std::span<const std::string_view>;
  struct Command;
  static const Command commands[];

  Result<> perform(std::string_view name, Arguments arguments);

  Result<> edition(Arguments arguments);
  Result<> system(Arguments arguments);
  Result<> locale(Arguments arguments);
  Result<> seed(Arguments arguments);
  Result<> saves(Arguments arguments);
  Result<> boot(Arguments arguments);
  Result<> room(Arguments arguments);
  Result<> down(Arguments arguments) { return hold(arguments[0], true); }
  Result<> up(Arguments arguments) { return hold(arguments[0], false); }
  Result<> tap(Arguments arguments);
  Result<> run(Arguments arguments);
  Result<> set(Arguments arguments);
  Result<> spawn(Arguments arguments);
  Result<> print(Arguments arguments);
  Result<> list(Arguments arguments);
  Result<> walls(Arguments arguments);
  Result<> shot(Arguments arguments);
  Result<> overview(Arguments arguments);
  Result<> window(Arguments arguments);

  Result<> hold(std::string_view name, bool held);
  Result<> save(const Screen& screen, std::string_view path);

  std::string assets_;
  const Content& content_;
  const BrokenRooms* broken_;
  std::ostream& out_;

  const Edition* edition_ = &phone_edition;
  std::uint64_t seed_ = 1;
  HeadlessSystem system_;
  TemporaryFolder scratch_;
  DiskFiles files_{scratch_.path()};
  std::optional<LocalServices> services_;
  std::optional<Game> game_;
  std::optional<Painter> painter_;

  bool in_a_room_ = false;
  Controls controls_;
  int taps_ = 0;
};

// The faults of every room of the content and of every room left out of it, each once.
std::vector<std::string> every_room_fault(const std::string& assets, const Content& content, const BrokenRooms& broken);

}  // namespace tolvane
