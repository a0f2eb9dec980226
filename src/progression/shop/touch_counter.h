#pragma once

#include "progression/shop/wares.h"

namespace tolvane {

// The phone's way of selling the wares of a shop: a tap on a ware offers it in a Yes/No panel at the top of the view.
// Each ware keeps its own panel. A tap below the shelves' top line puts every panel away.
class ShopItemMobile final : public Entity {
 public:
  static constexpr bool is_single = true;

  void create() override;
  void step() override;
  void draw_end(Canvas& canvas) const override;

 private:
  // Whether the tap put this ware's panel away.
  bool tap(ShopWare& ware, Vec at);
  void offer(ShopWare& ware);
  void buy(ShopWare& ware);
  void decline(ShopWare& ware);
  bool any_panel_shown() const;
  void draw_panel(Canvas& canvas, const ShopWare& ware) const;
};

}  // namespace tolvane
