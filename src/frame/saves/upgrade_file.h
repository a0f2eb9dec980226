#pragma once

#include "frame/entity.h"

// "kelm_db.sav": the permanent upgrades of the desktop and console editions.

namespace tolvane {

class Formats;

inline constexpr std::string_view upgrade_file_name = "kelm_db.sav";

// What the bytes of an upgrade file hold, read over `state`. False if they hold no upgrades.
bool read_upgrades(std::string_view bytes, const Formats& formats, GlobalState& state);

// False in Hardcore, whose fresh table must never replace the permanent one; no answer will then come.
bool save_db(Game& game);

// For the desktop and classic title menus: takes the upgrades from the secure file, or else starts a `DbLoad`.
void load_securemap(Game& game);

// Loads the upgrades, and outlives a change of room to wait for them.
class DbLoad final : public Entity {
 public:
  void create() override;
  void alarm_0() override { remove(); }
  void async_save_load(const Answer& answer) override;

 private:
  static constexpr int life_span = 0;

  void load_db();

  RequestId request = 0;
};

}  // namespace tolvane
