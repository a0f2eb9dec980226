#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/core/result.h"

namespace tolvane {

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

// Something of SDL's, and the function that gives it back.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// Keeps a part of SDL running for as long as it lives.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(flags_); }

  explicit operator bool() const { return flags_ != 0; }

 private:
  Uint32 flags_;
};

inline Failure sdl_failure(const std::string& subject) { return {subject + ": " + SDL_GetError()}; }

}  // namespace tolvane
