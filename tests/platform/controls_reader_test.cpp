/*
 * Turns hand-made SDL events into the Controls the game gets for a frame, and checks that short
 * presses, fingers and pads survive the trip. Events gather in the reader until next_frame, so the
 * number of frame() calls after them decides what is seen when. Two further groups cover message
 * boxes, which hold back the press that closes them, and the pacing of frames, tested with made-up
 * times instead of a real clock.
 */
#include "platform/window/controls_reader.h"

#include <gtest/gtest.h>

#include "platform/window/frame_pacer.h"
#include "platform/window/message_boxes.h"

namespace tolvane {
namespace {

class Hands : public testing::Test {
 protected:
  // Only the scancode is filled in, so keys have to be recognised by it and not by the symbol.
  void key(SDL_EventType type, SDL_Scancode code) { reader.receive({.key = {.type = type, .keysym = {code}}}); }
  // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which
  // comes in window units.
  void finger(SDL_EventType type, SDL_FingerID id, float x, float y) {
    reader.receive({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
  }
  Controls frame() {
    // Pads announce themselves through SDL's own queue, so it has to be emptied into the reader
    // before the frame is read.
    for (SDL_Event event; SDL_PollEvent(&event);) reader.receive(event);
    return reader.next_frame(viewport);
  }

  // Declared before the reader, so it starts first and is shut down after the reader is gone.
  Subsystem pads{SDL_INIT_GAMECONTROLLER};
  ControlsReader reader;
  // Twice the view's size, with bars 100 high above and below.
  Viewport viewport{.window_size = {2048, 1352}};
};

TEST_F(Hands, TwoPressesWithinOneFrameAreBothSeen) {
  for (SDL_EventType type : {SDL_KEYDOWN, SDL_KEYUP, SDL_KEYDOWN, SDL_KEYUP}) key(type, SDL_SCANCODE_S);
  // Each press and release gets a frame of its own; merged into one frame, they would cancel out.
  for (bool held : {true, false, true, false, false}) EXPECT_EQ(frame().keys[KeyCode::s], held);
}

TEST_F(Hands, AQuickClickIsSeenWhereItLandedInTheView) {
  for (SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    reader.receive({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 200, .y = 500}});
    reader.receive({.motion = {.type = SDL_MOUSEMOTION, .x = 900, .y = 900}});
  }
  const Touch mouse = frame().touches[0];
  EXPECT_TRUE(mouse.down);
  // Window to view: (200 / 2, (500 - 100) / 2) = (100, 200). The later motion to 900 must not drag
  // the click along.
  EXPECT_EQ(mouse.at, (Vec{100, 200}));
  EXPECT_FALSE(frame().touches[0].down);
}

TEST_F(Hands, FingersKeepTheirPlacesAndLosingFocusLetsGoOfEverything) {
  finger(SDL_FINGERDOWN, 70, 0.25, 0.5);
  finger(SDL_FINGERDOWN, 71, 0.5, 0.5);
  key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
  // Place 0 is the mouse's, so the first finger gets 1: 0.25 * 2048 / 2 = 256 and (0.5 * 1352 -
  // 100) / 2 = 288.
  EXPECT_EQ(frame().touches[1].at, (Vec{256, 288}));

  finger(SDL_FINGERUP, 70, 0.25, 0.5);
  finger(SDL_FINGERMOTION, 71, 0.75, 0.5);
  Controls controls = frame();
  // The second finger stays in place 2 though place 1 is now free, so the game does not take it
  // for another finger.
  EXPECT_TRUE(!controls.touches[1].down && controls.touches[2].down && controls.keys[KeyCode::left]);
  EXPECT_EQ(controls.touches[2].at, (Vec{768, 288}));

  reader.receive({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  controls = frame();
  EXPECT_FALSE(controls.keys.any() || controls.touches[2].down);
}

TEST_F(Hands, APadCanComeAndGo) {
  if (frame().pad_connected) GTEST_SKIP() << "a real pad is plugged in";
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_TRUE(frame().pad_connected);

  // SDL finds a joystick by its instance id only once it is opened, which the reader did in the
  // frame checked above.
  SDL_Joystick* const pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 2000);
  Controls controls = frame();
  EXPECT_TRUE(controls.buttons[PadButton::face3]);
  // The full left deflection becomes -1, while 2000 out of 32767 is too small to count and reads
  // as 0.
  EXPECT_EQ(controls.stick, (Vec{-1, 0}));

  SDL_JoystickDetachVirtual(index);
  controls = frame();
  EXPECT_FALSE(controls.pad_connected || controls.buttons.any() || controls.stick != Vec{});
}

TEST(MessageBoxes, ThePressThatClosesOneDoesNotReachTheGame) {
  MessageBoxes boxes;
  const auto shown = [&] {
    DrawList gui;
    boxes.draw(gui);
    return !gui.commands.empty();
  };
  Controls tap;
  tap.touches[0].down = true;

  // The finger is down before the box is added and still down after it; only a press that follows
  // a release may close it.
  boxes.filter(tap);
  boxes.add("Thank you");
  boxes.filter(tap);
  boxes.filter({});
  ASSERT_TRUE(shown()) << "the tap that caused it must not close it";

  // The closing press is held back for as long as it lasts, not just in its first frame.
  for (int frame = 0; frame < 2; ++frame) EXPECT_FALSE(boxes.filter(tap).touches[0].down);
  EXPECT_FALSE(shown());
  boxes.filter({});
  EXPECT_TRUE(boxes.filter(tap).touches[0].down);
}

TEST(FramePacer, KeepsTimeThroughASlowFrameButDoesNotRaceAfterAStall) {
  using namespace std::chrono_literals;
  constexpr auto frame = FramePacer::frame_time;
  const FramePacer::Clock::time_point start;
  FramePacer pacer(start);
  EXPECT_EQ(pacer.next_frame(start + 2ms), start + frame);
  // The second frame keeps its place on the original timetable although 55 ms have passed, so a
  // short delay is made up.
  EXPECT_EQ(pacer.next_frame(start + 55ms), start + 2 * frame);
  EXPECT_FALSE(pacer.should_paint(start + 55ms));
  EXPECT_TRUE(pacer.should_paint(start + 1s)) << "never two in a row";
  // After a whole second the timetable starts again from now, without running the missed frames.
  EXPECT_EQ(pacer.next_frame(start + 1s), start + 1s);
}

}  // namespace
}  // namespace tolvane
