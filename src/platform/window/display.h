#pragma once

#include <memory>

#include "platform/paint/painter.h"
#include "platform/sdl.h"
#include "platform/window/viewport.h"

namespace tolvane {

// The window on the desktop, and the renderer that brings painted pixels into it.
class Display {
 public:
  static Result<std::unique_ptr<Display>> open();

  Result<> show(const Screen& screen, Painter& painter);
  // For the view that was shown last.
  Viewport viewport() const;

  bool is_fullscreen() const;
  void set_fullscreen(bool on);

 private:
  Display() = default;

  Subsystem video_{SDL_INIT_VIDEO};
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  bool in_software_ = false;
  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  // The picture enlarged by a whole factor, when the window is not a whole multiple of the view.
  Owned<SDL_Texture, SDL_DestroyTexture> enlarged_;
  Vec enlarged_size_;
  Vec view_size_ = Viewport{}.view_size;
  Vec windowed_size_ = Viewport{}.view_size;  // as it was before it went full screen

  // The texture to stretch over the window's area: the picture itself, or as enlarged by a whole factor.
  Result<SDL_Texture*> enlarge_for(const Box& area);
};

}  // namespace tolvane
