#pragma once

#include "monsters/walkers/walker.h"

namespace tolvane {

// A big slime that walks its floor, and now and then stands to lob a volley of four blobs.
class MinibossSlime final : public Walker {
 public:
  int shot_count = 0;

  MinibossSlime();

  void create() override;
  void alarm_0() override;
  void alarm_1() override;

 private:
  static constexpr int volley_timer = 1;

  void set_pace() override;
  bool at_ledge() const override;
};

}  // namespace tolvane
