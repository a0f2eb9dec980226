#pragma once

#include <optional>
#include <string>

#include "frame/depths.h"
#include "frame/game.h"

namespace tolvane {

class Hero;

inline constexpr int frames_per_second = 60;

// A soft hole in a room's darkness.
struct Light {
  Vec at;
  double scale = 1;
  double opacity = 0.5;
  int flicker = 0;  // pixels each way
};

// What an awake instance may take over from the frame around the room.
enum class Claim {
  status_corner,  // it shows Kelm's hearts, gems and items itself, so the HUD stands aside
  pause_keys,     // Escape and Start are its own, so they open no pause menu
  status_on_top,  // it holds the level still, and the HUD goes on showing Kelm's state over the frozen picture
};

// An instance that knows that its world is this game. Every kind of Tolvane descends from it.
class Entity : public Instance {
 public:
  Game& game() { return static_cast<Game&>(world()); }
  const Game& game() const { return static_cast<const Game&>(world()); }
  GlobalState& state() { return game().state; }
  const GlobalState& state() const { return game().state; }

  virtual std::optional<Light> light() const { return std::nullopt; }
  virtual bool claims(Claim) const { return false; }

 protected:
  Random& random() { return world().random(); }
  const Input& input() const { return world().input(); }
  Services& services() const { return game().services(); }
  const std::string& tr(TextId text) const { return game().tr(text); }
  bool paused() const { return state().pause; }
  // Whether some awake instance has taken that over.
  bool claimed(Claim claim) const;
  // Null between a death and the respawn, and in rooms without him.
  Hero* hero() const;

  void play(SoundId sound) { world().audio().play(sound); }

  template <class T>
  T& spawn(Vec at = {}) {
    return world().spawn<T>(at);
  }
  // Null if one exists already.
  template <class T>
  T* spawn_unless_present(Vec at = {}) {
    return world().exists<T>() ? nullptr : &spawn<T>(at);
  }
};

}  // namespace tolvane
