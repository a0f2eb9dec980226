/*
 * Opens the window with its painter and speakers, and carries the game's requests out to SDL and
 * the file system. Once a frame, `read_controls` gathers the input and `show` brings out the
 * picture, with the message boxes taking part in both: they filter the first and are drawn over
 * the second.
 */
#include "platform/window/window.h"

#include <filesystem>
#include <iostream>
#include <thread>
#include <utility>

namespace tolvane {
namespace {

Device this_device(Vec window_size) {
  Device device{.region = "", .display_size = window_size};
  const std::string_view platform = SDL_GetPlatform();
  if (platform == "Android") device.name = SystemName::android;
  if (platform == "iOS") device.name = SystemName::ios;
  if (platform == "Mac OS X") device.name = SystemName::macos;

  const Owned<SDL_Locale, SDL_free> locale(SDL_GetPreferredLocales());
  // The list comes in order of preference, so its first entry is the one used. Its end is marked
  // by a null language, which is also how an empty list looks; the device then keeps its default
  // language.
  if (locale && locale->language) {
    device.language = locale->language;
    if (locale->country) device.region = locale->country;
  }
  return device;
}

}  // namespace

Result<std::unique_ptr<Window>> Window::open(const std::string& assets, const Content& content) {
  Result<Painter> painter = Painter::open(assets, content.sprite_index);
  if (!painter) return painter.failure();
  Result<std::unique_ptr<Display>> display = Display::open();
  if (!display) return display.failure();
  // The constructor is private, so `std::make_unique` could not call it.
  return std::unique_ptr<Window>(new Window(std::move(*display), std::move(*painter), assets, content.sounds));
}

Window::Window(std::unique_ptr<Display> display, Painter painter, const std::string& assets, const SoundTable& sounds)
    : display_(std::move(display)),
      painter_(std::move(painter)),
      mixer_(assets, sounds),
      device_(this_device(display_->viewport().window_size)) {}

double Window::now() const {
  // Wall-clock seconds since the epoch, which may jump when the system's clock is set. The pacing
  // of frames uses the steady clock instead.
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Window::log(std::string_view line) { std::cout << line << std::endl; }

void Window::open_web_page(std::string_view address) {
  // SDL would also hand other kinds of address to the system. They are dropped here without a
  // word.
  if (!address.starts_with("https://") && !address.starts_with("http://")) return;
  if (SDL_OpenURL(std::string(address).c_str()) != 0) log(sdl_failure(std::string(address)).reason);
}

Controls Window::read_controls() {
  // Empties the whole queue before the frame's controls are worked out, so input does not lag
  // behind by a frame for each waiting event.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) quit();
    controls_.receive(event);
  }
  return messages_.filter(controls_.next_frame(display_->viewport()));
}

Result<> Window::show(Screen screen) {
  // Written before the message boxes are added, so they are not in the file. The request is
  // cleared even if writing fails, and a failure is logged without stopping the game.
  if (std::exchange(screenshot_wanted_, false)) {
    if (const Result<> written = write_screenshot(screen); !written) log(written.failure().reason);
  }
  messages_.draw(screen.gui);
  return display_->show(screen, painter_);
}

Result<> Window::write_screenshot(const Screen& screen) {
  Result<Image> image = painter_.paint(screen);
  if (!image) return image.failure();

  std::error_code error;
  // With an error code passed in, neither this call nor `exists` throws over a file system error.
  // A folder that is already there is no error.
  std::filesystem::create_directory("Screens", error);
  // Takes the lowest free number: with 0, 1 and 3 present it writes 2, and no earlier picture is
  // overwritten.
  for (int number = 0;; ++number) {
    const std::string path = "Screens/Screenshot" + std::to_string(number) + ".png";
    if (!std::filesystem::exists(path, error)) return save_png(image->view(), path);
  }
}

void Window::wait_for(FramePacer& pacer) { std::this_thread::sleep_until(pacer.next_frame(FramePacer::Clock::now())); }

}  // namespace tolvane
