#pragma once

namespace tolvane {

class Files;
class System;
struct Services;

// Everything outside the simulation that it may call. A copy of a game shares its host until it is given another.
struct Host {
  System* system;
  Files* files;
  Services* services;
};

}  // namespace tolvane
