#pragma once

#include <cstdint>

#include "frame/run/control_input.h"
#include "progression/shop/wares.h"

namespace tolvane {

// The way of selling the wares of a shop with keys or a pad: Kelm stands on a ware and presses Up, and the Reaper asks
// above it, Yes or No, chosen with Left and Right and given with the attack or cancel key. Nothing greys: a ware that
// cannot be had says why when it is asked for. One question is open at a time.
class ShopItem final : public Entity {
 public:
  static constexpr bool is_single = true;

  bool yesno = false;  // the answer lit: Yes, or No as each question opens

  void create() override;
  void step() override;
  void draw_end(Canvas& canvas) const override;
  // Escape answers the question, in the frame that it closes it too, so it must not open the pause as well.
  bool claims(Claim claim) const override;

  // The ware whose question is open, if any.
  ShopWare* buying() const;
  // The ware whose words show and which Up asks for: the one asked about, else of those Kelm touches the one nearest
  // his middle, for he may stand between two.
  ShopWare* facing() const;

 private:
  void consider(ShopWare& ware);
  void ask(ShopWare& ware);
  void answer(ShopWare& ware, const Actions& actions);
  void buy(ShopWare& ware);
  void say(ShopWare& ware, TextId message, Colour colour);
  void draw_above(Canvas& canvas, const ShopWare& ware) const;

  InstanceId asked;
  std::int64_t answered_at = -1;  // the frame
};

}  // namespace tolvane
