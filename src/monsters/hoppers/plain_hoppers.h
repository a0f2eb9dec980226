#pragma once

#include "monsters/hoppers/hopper.h"

// The timed hoppers that differ by their numbers alone: two goos, which a hit makes angry, and two stools.

namespace tolvane {

class SlimeJumper final : public TimedHopper {
 public:
  SlimeJumper();
};

class GhostSlime final : public TimedHopper {
 public:
  GhostSlime();
};

class TableGreen final : public TimedHopper {
 public:
  TableGreen();
};

class TableGray final : public TimedHopper {
 public:
  TableGray();
};

}  // namespace tolvane
