#pragma once

#include <array>

#include "frontend/title/text_title_menu.h"
#include "runtime/host/services.h"

namespace tolvane {

// The desktop edition's title menu: Start, Rankings and Options, by the keyboard and the pad. Start asks for Normal,
// Retro or Hardcore and fades into the run; Rankings shows the best scores of each mode; Options holds the controls.
class TitleMenuDesktop final : public TextTitleMenu {
 public:
  enum class MainItem { start, rankings, options };
  enum class ModeItem { normal, retro, hardcore, back };
  enum class OptionsItem { controls, language, effects, music, back };
  enum class RankingsItem { scope, board, back };
  static constexpr int controls_back = 6;

  // Whose scores the board shows, and of which mode.
  enum class Scope { global, my_rank, friends };
  enum class Board { normal, retro, hardcore };
  static constexpr int board_rows = 10;

  TitleMenuDesktop();

  void create() override;
  void step() override;
  void async_steam(const Answer& answer) override;
  void draw_gui(Canvas& canvas) const override;

  bool on_modes_page() const { return diff_select; }
  bool on_controls_page() const { return in_controls; }
  bool on_rankings_page() const { return in_rankings; }
  Scope scope() const { return lead_s; }
  Board board() const { return diff_s; }
  // A line whose score is -1 is empty.
  const std::array<LeaderboardRow, board_rows>& board_lines() const { return lines; }

 private:
  void menu_title_confirm();
  void confirm_options();
  void confirm_mode();
  void rankings_confirm();
  void cancel();
  void go_back_to_main(MainItem item);
  void clear_board();
  void request(Scope scope, Board board);
  void draw_rankings(Canvas& canvas) const;

  Scope lead_s = Scope::global;
  Board diff_s = Board::normal;
  RequestId score_get = 0;
  std::array<LeaderboardRow, board_rows> lines;
};

}  // namespace tolvane
