#include "platform/window/display.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

namespace tolvane {
namespace {

// Without one, OpenGL is emulated: many times slower than SDL's own software renderer, and slow even to ask.
bool has_graphics_card() {
#ifdef __linux__
  std::error_code error;
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/dri/renderD129", "/dev/nvidiactl", "/dev/dxg"},
                             [&](const char* device) { return std::filesystem::exists(device, error); });
#else
  return true;
#endif
}

// The environment's SDL_RENDER_DRIVER still has the last word.
void set_hints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!has_graphics_card()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
#ifdef __linux__
  // Wayland cannot work without that folder, and its library complains aloud when it is tried.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
}

// With no display SDL falls back on drivers that show nothing, which is of use only to whoever asked for one.
bool can_be_seen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

Vec first_window_size() {
  const Vec view = Viewport{}.view_size;
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  return view * std::max(1.0, std::floor(std::min(desktop.w / view.x, desktop.h / view.y)));
}

SDL_Rect to_rect(const Box& box) {
  return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
          static_cast<int>(box.height())};
}

}  // namespace

Result<std::unique_ptr<Display>> Display::open() {
  set_hints();
  std::unique_ptr<Display> display(new Display);
  if (!display->video_ || !can_be_seen()) return Failure{"there is no display to open a window on"};

  const SDL_Rect size = to_rect(Box::at({}, first_window_size()));
  display->window_.reset(SDL_CreateWindow("Tolvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                          SDL_WINDOW_RESIZABLE));
  if (!display->window_) return sdl_failure("cannot open a window");
  SDL_SetWindowMinimumSize(display->window_.get(), 256, 144);
  SDL_StopTextInput();

  // The software renderer would only pretend to wait for the monitor, and get in the way of the game's own timing.
  const char* const driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool in_software = driver && std::string_view(driver) == "software";
  display->renderer_.reset(SDL_CreateRenderer(display->window_.get(), -1, in_software ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!display->renderer_) return sdl_failure("cannot draw in the window");
  SDL_RendererInfo info{};
  display->in_software_ =
      SDL_GetRendererInfo(display->renderer_.get(), &info) == 0 && info.flags & SDL_RENDERER_SOFTWARE;
  return display;
}

Result<> Display::show(const Screen& screen, Painter& painter) {
  const SDL_Rect view = to_rect(Box::at({}, screen.room.size));
  // The software renderer draws in the window's own pixels. In a window of the view's size the picture is painted there
  // straight away, rather than in a texture that the renderer would only copy.
  if (SDL_Surface* const window = in_software_ ? SDL_GetWindowSurface(window_.get()) : nullptr;
      window && window->w == view.w && window->h == view.h && window->format->format == SDL_PIXELFORMAT_RGB888 &&
      !SDL_MUSTLOCK(window)) {
    view_size_ = screen.room.size;
    const Result<> painted = painter.paint(
        screen, {static_cast<Pixel*>(window->pixels), view.w, view.h, window->pitch / int{sizeof(Pixel)}});
    if (!painted) return painted;
    SDL_RenderPresent(renderer_.get());
    return {};
  }
  if (!texture_ || screen.room.size != view_size_) {
    view_size_ = screen.room.size;
    texture_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, view.w, view.h));
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return sdl_failure("cannot draw in the window");
  const Result<> painted =
      painter.paint(screen, {static_cast<Pixel*>(pixels), view.w, view.h, pitch / int{sizeof(Pixel)}});
  SDL_UnlockTexture(texture_.get());
  if (!painted) return painted;

  const Viewport fit = viewport();
  const Result<SDL_Texture*> picture = enlarge_for(fit.area());
  if (!picture) return picture.failure();
  const SDL_Rect area = to_rect(fit.area());
  if (fit.area().size() != fit.window_size) SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), *picture, nullptr, &area);
  SDL_RenderPresent(renderer_.get());
  return {};
}

// Stretched straight to a size that is no whole multiple of it, the art's pixels would come out some a screen pixel
// wider than others. So the picture is first enlarged by the largest whole factor that fits, pixel for pixel, and only
// the rest of the way smoothly, which softens the edges of every art pixel alike.
Result<SDL_Texture*> Display::enlarge_for(const Box& area) {
  const double whole = std::max(1.0, std::floor(std::min(area.width() / view_size_.x, area.height() / view_size_.y)));
  const Vec size = view_size_ * whole;
  const bool exact = size == area.size();
  if (exact || whole == 1) {
    SDL_SetTextureScaleMode(texture_.get(), exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture_.get();
  }
  if (!enlarged_ || size != enlarged_size_) {
    enlarged_size_ = size;
    const SDL_Rect target = to_rect(Box::at({}, size));
    enlarged_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, target.w, target.h));
    if (!enlarged_) return sdl_failure("cannot enlarge the picture");
    SDL_SetTextureScaleMode(enlarged_.get(), SDL_ScaleModeLinear);
  }
  SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
  SDL_SetRenderTarget(renderer_.get(), enlarged_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  return enlarged_.get();
}

Viewport Display::viewport() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {Vec{static_cast<double>(width), static_cast<double>(height)}, view_size_};
}

bool Display::is_fullscreen() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN; }

void Display::set_fullscreen(bool on) {
  if (on == is_fullscreen()) return;
  if (on) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    windowed_size_ = {static_cast<double>(width), static_cast<double>(height)};
  }
  SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // With no window manager to make it so, the window never grew, but SDL goes on taking it for as large as the
  // screen, and would draw the picture that large into it. Asking for the old size again puts that right.
  if (!on) SDL_SetWindowSize(window_.get(), static_cast<int>(windowed_size_.x), static_cast<int>(windowed_size_.y));
}

}  // namespace tolvane
