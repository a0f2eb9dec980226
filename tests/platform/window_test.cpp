/*
 * Runs the game's window and display on a virtual screen, under both the software and the OpenGL
 * renderer, and reads back what the screen shows. In the first test the window drives a Director,
 * which advances the game, sends real keys and mouse events and waits for their effect. The other
 * tests show fixed screens through a Display while the window is resized or taken in and out of
 * full screen.
 */
#include "platform/window/window.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/assets.h"
#include "platform/window/display.h"
#include "runtime/draw/canvas.h"
#include "support/scene.h"
#include "support/virtual_display.h"

namespace tolvane {
namespace {

// The player starts at x = 512, which is what the walk to beyond 540 is measured from.
constexpr const char* lit_room = R"(idea A torch-lit floor
theme keep
view fixed

grid
0-15|#.*#
16-17|#*

at 512 480 Player
)";

// Compares the pixels in order, by what `colour_of` keeps of them. Lists of different length are
// unequal, but width and height are not compared.
bool same_colours(const Image& a, const Image& b) {
  return std::ranges::equal(a.pixels, b.pixels, {}, colour_of, colour_of);
}

// Atomic because SDL_mixer calls `note_any_sound` from the audio thread while the test reads this
// from its own.
std::atomic<bool> speakers_moved;

// Sets the flag for any byte other than zero and never clears it; the `listen` step does that.
void note_any_sound(void*, Uint8* samples, int size) {
  if (std::any_of(samples, samples + size, std::identity())) speakers_moved = true;
}

// Stands between the window and the game, and takes a test through its steps in real time.
struct Director {
  struct Step {
    const char* awaited;
    std::function<void()> act;
    std::function<bool()> done;
  };

  Game& game;
  Window& window;
  std::deque<Step> steps;
  bool frozen = false;
  int frames_waited = 0;

  // Called once a frame. A step acts on its first frame and is asked whether it is done from that
  // same frame on. When none are left, the next call quits the window. A step that takes more than
  // 60 seconds' worth of frames fails the test and drops the remaining steps, so the window still
  // closes.
  void advance(const Controls& controls) {
    if (!frozen) game.advance(controls);
    if (steps.empty()) return window.quit();
    if (frames_waited++ == 0) steps.front().act();
    if (steps.front().done()) {
      steps.pop_front();
      frames_waited = 0;
    } else if (frames_waited > 60 * frames_per_second) {
      ADD_FAILURE() << "still waiting for " << steps.front().awaited;
      steps.clear();
    }
  }

  // The game, under a pool of light and a line in each language.
  Screen draw() const {
    // Adds to the screen the game has just drawn, without changing the game. While the director is
    // frozen, each call therefore gives the same picture, which the `freeze` step relies on.
    Screen screen = game.draw();
    Canvas canvas(screen.room, game.content().sprite_index, Box::at({}, screen.room.size), 0);
    canvas.draw_shade({}, 256, 4, {200, 120, 120, 200, 150, 0, 0, 150, 150, 0, 0, 150});
    Vec at{512, 120};
    for (const std::string& line : game.content().texts.find("speech.shop_greeting"_text)->translations) {
      canvas.draw_text_outlined(at, line, {.font = {2}, .align = Align::centre});
      at.y += 40;
    }
    return screen;
  }

  const Audio& audio() const { return game.audio(); }
};

class RealWindow : public testing::TestWithParam<const char*> {
 protected:
  // The default screen is as large as the game's view, so an unscaled window fills it. Both hints
  // must be set before a window or mixer is opened. The temporary working folder receives the
  // screenshots, which the game saves under a relative path.
  explicit RealWindow(int screen_width = 1024, int screen_height = 576) : display(screen_width, screen_height) {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, GetParam(), SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    std::filesystem::current_path(working_folder.path());
  }
  // Runs before the members are destroyed, so the process has left the temporary folder by the
  // time it goes.
  ~RealWindow() override { std::filesystem::current_path(first_folder); }

  // The one window that SDL has open.
  static SDL_Window* the_window() {
    // SDL numbers its windows from 1. The search goes on until an id answers, so a window must
    // already be open.
    SDL_Window* shown = nullptr;
    for (Uint32 id = 1; !shown; ++id) shown = SDL_GetWindowFromID(id);
    return shown;
  }

  // Opens the game's display on the virtual screen, and a painter. False, with the test failed, if either cannot be.
  bool open_display() {
    Result<std::unique_ptr<Display>> opened = Display::open();
    if (!opened) {
      // The ASSERT macros return without a value and cannot be used in a function that returns
      // bool, so callers have to assert the result.
      ADD_FAILURE() << opened.failure().reason;
      return false;
    }
    game_window = std::move(*opened);
    shown = the_window();
    Result<Painter> opened_painter = Painter::open(*find_assets(), game_content().sprite_index);
    if (!opened_painter) {
      ADD_FAILURE() << opened_painter.failure().reason;
      return false;
    }
    painter.emplace(std::move(*opened_painter));
    return true;
  }

  // Declared first, to be read before the constructor changes folder. The order below matters too:
  // members are destroyed from the last to the first, so the painter and the window go before the
  // virtual screen they use.
  const std::filesystem::path first_folder = std::filesystem::current_path();
  TemporaryFolder working_folder;
  VirtualDisplay display;
  // What `open_display` opens.
  std::unique_ptr<Display> game_window;
  SDL_Window* shown = nullptr;
  std::optional<Painter> painter;
};

TEST_P(RealWindow, PlaysARoomByKeysAndMouseAndShowsExactlyWhatWasPainted) {
  const Result<std::unique_ptr<Window>> opened = Window::open(*find_assets(), game_content());
  ASSERT_TRUE(opened) << opened.failure().reason;
  Window& window = **opened;
  SDL_RendererInfo renderer{};
  SDL_Window* const shown = the_window();
  SDL_GetRendererInfo(SDL_GetRenderer(shown), &renderer);
  // The hint is a wish: SDL may fall back on another renderer, and the test would then pass
  // without trying the one it names.
  ASSERT_STREQ(renderer.name, GetParam());

  Scene scene;
  scene.enter(lit_room);
  // From here on the game reaches the real window through its host, with the scene's own files.
  scene.game().set_host({&window, &scene.files, &scene.game().services()});
  Director director{scene.game(), window};
  Image painted;
  // Captures the pointer by value, since the step runs long after `send` has returned. The events
  // are string literals, which outlive it.
  const auto send = [&](const char* events) { return [this, events] { display.xdotool(events); }; };
  // Stops the game before painting, so that the frames the window shows afterwards are drawn from
  // the same state as `painted`.
  const auto freeze = [&] {
    director.frozen = true;
    painted = *Painter::open(*find_assets(), game_content().sprite_index)->paint(director.draw());
  };
  const auto listen = [&] {
    // Cleared before the hook goes in, so that a sound noted on the audio thread cannot be wiped
    // out.
    speakers_moved = false;
    Mix_SetPostMix(note_any_sound, nullptr);
  };
  // A view of 1024 x 576 in a window 512 wide shrinks to 512 x 288, with bars of 144 above and
  // below. The game has to move again for the last step.
  const auto halve_width = [&] {
    director.frozen = false;
    SDL_SetWindowSize(shown, 512, 576);
  };

  // Each step starts from what the one before it left. The pointer brings the focus that the keys
  // need, and Right stays down until the halt. In the halved window, the press at 40, 400 falls at
  // 80, (400 - 144) * 2 = 512 in the view.
  director.steps = {
      {"the focus", send("mousemove 500 300"), [&] { return SDL_GetKeyboardFocus() == shown; }},
      {"a walk", send("keydown Right"), [&] { return scene.hero().x > 540; }},
      {"a halt", send("keyup Right"), [&] { return scene.hero().hsp == 0; }},
      {"a jump", send("key --delay 0 s"), [&] { return scene.hero().vsp < 0; }},
      {"a heard sound", listen, [] { return speakers_moved.load(); }},
      {"a screenshot", send("key F2"), [] { return std::filesystem::exists("Screens/Screenshot0.png"); }},
      {"another", send("key F2"), [] { return std::filesystem::exists("Screens/Screenshot1.png"); }},
      {"the picture", freeze, [&] { return same_colours(display.picture(), painted); }},
      {"bars above and below", halve_width, [&] { return display.picture().at(8, 8) == colours::black; }},
      {"the left button, in its new place", send("mousemove 40 400 mousedown 1"), [&] { return scene.hero().hsp < 0; }},
  };
  EXPECT_TRUE(window.play(director));
  // Taken before the window was halved, hence the full width.
  const auto screenshot = load_png("Screens/Screenshot1.png");
  ASSERT_TRUE(screenshot);
  EXPECT_EQ(screenshot->width, 1024);
}

INSTANTIATE_TEST_SUITE_P(, RealWindow, testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

// Upright stripes one art pixel wide, white on black, across the whole view.
Screen art_pixel_stripes() {
  Screen screen;
  screen.room.size = screen.gui.size = {1024, 576};
  for (double x = 0; x < 1024; x += 4)
    screen.room.commands.push_back(RectangleCommand{{x, 0, x + 2, 576}, {colours::white}});
  return screen;
}

// How much white each stripe has across one row of the screen, in screen pixels, of those wholly on the screen.
std::vector<double> stripe_widths(const Image& picture, double zoom) {
  // The stripes are upright, so one row speaks for them all.
  const int row = picture.height / 2;
  std::vector<double> widths;
  for (double left = 0; (left + 4) * zoom <= picture.width; left += 4) {
    double white = 0;
    for (int x = static_cast<int>(left * zoom); x < static_cast<int>((left + 4) * zoom); ++x) {
      // A pixel that is partly covered counts for its share. At a zoom of 1.25 a stripe is 2.5
      // pixels wide, which no count of whole pixels could show.
      white += picture.at(x, row).red() / 255.0;
    }
    widths.push_back(white);
  }
  return widths;
}

class WindowSizes : public RealWindow {};

TEST_P(WindowSizes, EveryArtPixelComesOutTheSameSizeAtAnyWindowSize) {
  ASSERT_TRUE(open_display());
  const Screen stripes = art_pixel_stripes();

  // The screen shows the window's top left corner, however big the window is.
  for (const double zoom : {1.25, 2.0, 2.5}) {
    SCOPED_TRACE(zoom);
    SDL_SetWindowPosition(shown, 0, 0);
    SDL_SetWindowSize(shown, static_cast<int>(1024 * zoom), static_cast<int>(576 * zoom));
    // The new size arrives as an event, so events are pumped until the viewport has it.
    ASSERT_TRUE(eventually([&] {
      SDL_PumpEvents();
      return game_window->viewport().window_size == Vec{1024, 576} * zoom;
    }));
    for (int frame = 0; frame < 3; ++frame) ASSERT_TRUE(game_window->show(stripes, *painter));
    const Image picture = display.picture();
    const std::vector<double> widths = stripe_widths(picture, zoom);
    // Keeps the check from passing on a handful of stripes. At the largest zoom a period is 10
    // pixels, and 1024 of them hold 102.
    ASSERT_GT(widths.size(), 100u);
    const auto [narrowest, widest] = std::ranges::minmax(widths);
    EXPECT_NEAR(narrowest, 2 * zoom, 0.25);
    EXPECT_NEAR(widest, 2 * zoom, 0.25);
    if (zoom == 2.0) {
      EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](Pixel pixel) {
        const int red = colour_of(pixel).red();
        return red == 0 || red == 255;
      })) << "at a whole multiple the edges stay sharp";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, WindowSizes, testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

// A screen larger than the window, and no window manager to carry out a change to full screen.
class LargerScreen : public RealWindow {
 protected:
  LargerScreen() : RealWindow(1280, 720) {}
};

TEST_P(LargerScreen, LeavingFullScreenShowsTheWholePictureInTheWindowAgain) {
  ASSERT_TRUE(open_display());
  Scene scene;
  scene.enter(lit_room);
  const Screen screen = scene.game().draw();
  const Image painted = *painter->paint(screen);

  // Whether the window, where it stands on the screen, shows exactly what was painted.
  const auto shows_the_picture = [&] {
    // Shows a frame and compares it at the window's own position, since the window need not be in
    // the screen's corner. A mismatch is no failure in itself, as the callers ask repeatedly.
    SDL_PumpEvents();
    EXPECT_TRUE(game_window->show(screen, *painter));
    int left = 0, top = 0;
    SDL_GetWindowPosition(shown, &left, &top);
    const Image picture = display.picture();
    for (int y = 0; y < painted.height; ++y) {
      for (int x = 0; x < painted.width; ++x) {
        if (picture.at(left + x, top + y) != painted.at(x, y)) return false;
      }
    }
    return true;
  };
  ASSERT_TRUE(eventually(shows_the_picture));
  game_window->set_fullscreen(true);
  ASSERT_TRUE(eventually([&] {
    SDL_PumpEvents();
    return game_window->is_fullscreen();
  }));
  // Lets the display draw at the full screen's size, 1.25 times the window's, before it has to
  // come back.
  for (int frame = 0; frame < 5; ++frame) ASSERT_TRUE(game_window->show(screen, *painter));
  game_window->set_fullscreen(false);
  EXPECT_FALSE(game_window->is_fullscreen());
  bool shown_again = false;
  // Up to 60 tries with 16 ms between them, about a second at the least, with a frame shown on
  // each.
  for (int frame = 0; frame < 60 && !shown_again; ++frame) {
    shown_again = shows_the_picture();
    SDL_Delay(16);
  }
  EXPECT_TRUE(shown_again) << "the picture is still drawn as large as the screen";
  EXPECT_EQ(game_window->viewport().window_size, (Vec{1024, 576}));
}

INSTANTIATE_TEST_SUITE_P(, LargerScreen, testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tolvane
