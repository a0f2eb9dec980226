/*
 * Plays the game with a restless hand, making the controls of one frame at a time from dice and
 * from what is on the screen. When a mood has run out, next() draws another by weight and begin()
 * sets it up; the mood's own method then changes controls_ a little in each frame. controls_ lasts
 * from frame to frame, so whatever a mood does not release stays held. The moods share countdown_,
 * pressed_ and finger_, and may find them as another mood left them unless begin() resets them.
 * Points to touch come partly from things_drawn(), which the search in escape.cpp uses too.
 */
#include "monkey/frenzy.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "runtime/content/sprite.h"
#include "runtime/input/input.h"

namespace tolvane {
namespace {

// Keys and the pad's buttons in one numbering: a key by its code, a button after every key.
constexpr int key(KeyCode code) { return static_cast<int>(code); }
// set_input() and input_held() take key_code_count off again to get the button back, so lists and
// pressed_ can hold either sort of input in a plain int.
constexpr int button(PadButton pad) { return key_code_count + static_cast<int>(pad); }
constexpr bool is_button(int input) { return input >= key_code_count; }

constexpr int play_keys[] = {key(KeyCode::left), key(KeyCode::right), key(KeyCode::up),
                             key(KeyCode::down), key(KeyCode::a),     key(KeyCode::s)};
constexpr int menu_keys[] = {key(KeyCode::escape), key(KeyCode::enter), key(KeyCode::space),
                             key(KeyCode::up),     key(KeyCode::down),  key(KeyCode::left),
                             key(KeyCode::right),  key(KeyCode::a),     key(KeyCode::s)};
constexpr int odd_keys[] = {key(KeyCode::r), key(KeyCode::digit1), key(KeyCode::f2)};
constexpr int play_buttons[] = {button(PadButton::left),  button(PadButton::right), button(PadButton::up),
                                button(PadButton::down),  button(PadButton::face1), button(PadButton::face2),
                                button(PadButton::face3), button(PadButton::face4)};
constexpr int menu_buttons[] = {button(PadButton::start), button(PadButton::select), button(PadButton::face1),
                                button(PadButton::face2), button(PadButton::face3),  button(PadButton::face4),
                                button(PadButton::up),    button(PadButton::down),   button(PadButton::left),
                                button(PadButton::right)};
constexpr int odd_buttons[] = {button(PadButton::left_shoulder), button(PadButton::right_shoulder)};
constexpr int face_buttons[] = {button(PadButton::face1), button(PadButton::face2), button(PadButton::face3),
                                button(PadButton::face4)};

constexpr int touch_points = std::tuple_size_v<decltype(Controls::touches)>;

// How much each mood is liked, in the order of `Frenzy::Mood`, and how long it lasts in frames.
struct MoodTraits {
  // A weight counts against the sum of its own column: run has 25 of the keyboard's 90, or about
  // 28%. A weight of 0 keeps a mood out of that column's editions.
  int keyboard_weight;
  int console_weight;
  int phone_weight;
  int shortest;
  int longest;
};
// next() and begin() find a row by the mood's number, so a row added or moved here needs the same
// change in the enum.
constexpr MoodTraits moods[] = {
    {25, 25, 0, 30, 600},  // run
    {12, 12, 0, 10, 120},  // mash
    {22, 22, 0, 30, 300},  // menus
    {8, 8, 10, 10, 400},   // idle
    {8, 8, 0, 20, 400},    // hold
    {8, 15, 0, 20, 300},   // stick
    {5, 0, 0, 20, 200},    // click
    {2, 3, 0, 1, 1},       // unplug
    {0, 0, 30, 30, 300},   // taps
    {0, 0, 25, 30, 600},   // fingers
    {0, 0, 8, 10, 60},     // drag
    {0, 0, 10, 10, 120},   // swarm
    {0, 0, 4, 1, 3},       // back
};

Vec centre_of(const SpriteCommand& drawn) {
  const Vec size{drawn.sprite->size.x * std::abs(drawn.style.scale.x),
                 drawn.sprite->size.y * std::abs(drawn.style.scale.y)};
  const Vec corner{drawn.at.x - drawn.sprite->origin.x * drawn.style.scale.x,
                   drawn.at.y - drawn.sprite->origin.y * drawn.style.scale.y};
  return corner + size / 2;
}

}  // namespace

// Gives points in the view's coordinates, the last drawn first and the GUI ahead of the room. The
// order matters to those who call it: somewhere() favours the first 24, and the search for a way
// out taps the first 16.
std::vector<Vec> things_drawn(const Screen& screen) {
  constexpr double cell = 16;  // things closer than this are one target
  constexpr double largest = 700;
  constexpr Vec smallest{24, 16};  // sparks and dust are no buttons
  std::vector<Vec> targets;
  std::set<std::pair<int, int>> cells;
  const Vec view = screen.room.size;
  const auto add = [&](Vec at, Vec size) {
    if (size.x > largest || size.y > largest || at.x < 0 || at.y < 0 || at.x >= view.x || at.y >= view.y) return;
    // The grid decides, not the distance: in one row, x = 100 and x = 110 share column 6, while
    // 111 and 112 fall in columns 6 and 7. The first to take a cell keeps it, and that is the
    // topmost.
    if (cells.insert({static_cast<int>(at.x / cell), static_cast<int>(at.y / cell)}).second) targets.push_back(at);
  };
  const auto add_layer = [&](const DrawList& layer, Vec scale) {
    for (auto command = layer.commands.rbegin(); command != layer.commands.rend(); ++command) {
      if (const auto* sprite = std::get_if<SpriteCommand>(&*command)) {
        const Vec at = centre_of(*sprite);
        const Vec size = sprite->sprite->size;
        if (size.x >= smallest.x && size.y >= smallest.y) add({at.x * scale.x, at.y * scale.y}, size);
      } else if (const auto* text = std::get_if<TextCommand>(&*command)) {
        // Near the start of the line, whose length is not known here.
        const double height = text->font.line_height();
        const Vec at = text->at + Vec{height * 1.5, height * 0.5};
        // Text is given no size and skips the test for the smallest, so a short word is still a
        // target.
        add({at.x * scale.x, at.y * scale.y}, {});
      }
    }
  };
  // A GUI of no size would mean a division by zero. Otherwise its points are scaled to the view:
  // with a GUI twice as wide as the view, x = 300 becomes 150.
  if (screen.gui.size.x > 0 && screen.gui.size.y > 0) {
    add_layer(screen.gui, {view.x / screen.gui.size.x, view.y / screen.gui.size.y});
  }
  add_layer(screen.room, {1, 1});
  return targets;
}

// The dice are the one source of chance here, so the same seed and the same screens give the same
// controls. The pad's share also serves as the test for the console later on, where it is compared
// with 0.5.
Frenzy::Frenzy(const Edition& edition, std::uint64_t seed)
    : phone_(edition.is_phone()), pad_share_(edition.name == "console" ? 0.85 : 0.2), dice_(seed) {
  controls_.pad_connected = edition.name == "console";
}

// Releases everything, but leaves the pad plugged in or out as it was. With mood_frames_ at zero
// the next frame draws a new mood, which is why begin() sets the length only after calling this.
void Frenzy::let_go() {
  const bool pad = controls_.pad_connected;
  controls_ = {};
  controls_.pad_connected = pad;
  held_.clear();
  pressed_ = -1;
  mood_frames_ = 0;
}

const Controls& Frenzy::next(const Screen& screen) {
  // Kept for somewhere(), which looks for targets only if a mood asks for a point. The pointer is
  // renewed in each call and used within it.
  screen_ = &screen;
  targets_found_ = false;
  view_size_ = screen.room.size;
  // A mood of n frames has its first in the call that begins it and its last when the count is 1,
  // which drag() watches for.
  if (--mood_frames_ <= 0) {
    int weights[std::size(moods)];
    for (std::size_t mood = 0; mood < std::size(moods); ++mood) {
      const MoodTraits& traits = moods[mood];
      weights[mood] = phone_ ? traits.phone_weight : pad_share_ > 0.5 ? traits.console_weight : traits.keyboard_weight;
    }
    begin(static_cast<Mood>(dice_.weighted(weights)));
  }
  switch (mood_) {
    case Mood::run: run(); break;
    case Mood::mash: mash(); break;
    case Mood::menus: menus(); break;
    case Mood::idle: break;
    case Mood::hold: hold(); break;
    case Mood::stick: stick(); break;
    case Mood::click: click(); break;
    case Mood::unplug: break;
    case Mood::taps: taps(); break;
    case Mood::fingers: fingers(); break;
    case Mood::drag: drag(); break;
    case Mood::swarm: swarm(); break;
    case Mood::back:
      if (--countdown_ <= 0 && pressed_ >= 0) set_input(std::exchange(pressed_, -1), false);
      break;
  }
  return controls_;
}

void Frenzy::begin(Mood mood) {
  // A new mood lets go of most of what the last one held, as a hand that moves on.
  if (dice_.chance(0.7)) let_go();
  const MoodTraits& traits = moods[static_cast<int>(mood)];
  mood_ = mood;
  mood_frames_ = dice_.between(traits.shortest, traits.longest);
  if (mood == Mood::idle && dice_.chance(0.1)) mood_frames_ = dice_.between(600, 1500);  // long enough for timers
  // Settled once for the whole mood, since one_of() and run() go by it to choose between keys and
  // buttons.
  by_pad_ = dice_.chance(pad_share_);
  if (by_pad_) controls_.pad_connected = true;
  side_ = dice_.between(-1, 1);
  countdown_ = 0;
  // Empties the list only: where the last mood was not let go of, its keys are still down in
  // controls_.
  held_.clear();
  switch (mood) {
    case Mood::hold:
      for (int count = dice_.between(1, 4); count > 0; --count) {
        held_.push_back(dice_.chance(0.5) ? one_of(play_keys, play_buttons) : one_of(menu_keys, menu_buttons));
      }
      for (int input : held_) set_input(input, true);
      break;
    case Mood::unplug:
      // A mood by pad has just had the pad plugged in above, so here it comes out; otherwise it
      // may go either way. An unplugged pad must not go on holding its buttons or stick.
      controls_.pad_connected = !controls_.pad_connected;
      if (!controls_.pad_connected) {
        controls_.buttons = {};
        controls_.stick = {};
      }
      break;
    case Mood::drag:
      finger_ = dice_.below(touch_points);
      controls_.touches[finger_] = {true, somewhere()};
      velocity_ = {dice_.between(-30.0, 30.0), dice_.between(-30.0, 30.0)};
      break;
    case Mood::back: press_briefly(key(KeyCode::escape)); break;
    default: break;
  }
}

void Frenzy::run() {
  // Turning round leaves a side_ of 0, standing still, as it is; the draw below is what starts the
  // walk again.
  if (dice_.chance(0.01)) side_ = -side_;
  if (dice_.chance(0.005)) side_ = dice_.between(-1, 1);
  // On the console a coin in each frame chooses the stick or the arrows, and the other keeps what
  // it had, so the two can disagree for some frames after a turn.
  if (by_pad_ && pad_share_ > 0.5 && dice_.chance(0.5)) {
    controls_.stick.x = side_;
  } else {
    set_input(by_pad_ ? button(PadButton::left) : key(KeyCode::left), side_ < 0);
    set_input(by_pad_ ? button(PadButton::right) : key(KeyCode::right), side_ > 0);
  }
  const auto burst = [&](int input, double odds) {
    // The odds are for one frame: at 0.12 a change comes about every 8 frames.
    if (dice_.chance(odds)) toggle(input);
  };
  burst(by_pad_ ? button(PadButton::face1) : key(KeyCode::s), 0.12);
  burst(by_pad_ ? dice_.pick<int>(face_buttons) : key(KeyCode::a), 0.15);
  burst(by_pad_ ? button(PadButton::up) : key(KeyCode::up), 0.03);
  burst(by_pad_ ? button(PadButton::down) : key(KeyCode::down), 0.02);
}

void Frenzy::mash() {
  for (int count = dice_.between(1, 3); count > 0; --count) {
    // Rolls 0 to 3 take an input of play, 4 to 7 one of the menus, 8 an odd one and 9 a letter or
    // digit.
    const int roll = dice_.below(10);
    if (roll < 4) {
      toggle(one_of(play_keys, play_buttons));
    } else if (roll < 8) {
      toggle(one_of(menu_keys, menu_buttons));
    } else if (roll < 9) {
      toggle(one_of(odd_keys, odd_buttons));
    } else {
      // Any letter or digit of the keyboard, which the game may or may not know.
      toggle(dice_.chance(0.7) ? key(KeyCode::a) + dice_.below(26) : key(KeyCode::digit1) + dice_.below(9));
    }
  }
}

void Frenzy::menus() {
  // pressed_ tells what is due: at -1 a new press, otherwise the release of that input. A press
  // given a countdown of 3 is down for 3 frames.
  if (--countdown_ > 0) return;
  if (pressed_ >= 0) {
    set_input(pressed_, false);
    pressed_ = -1;
    countdown_ = dice_.between(1, 25);
    return;
  }
  if (dice_.chance(0.15)) {
    // The pause key twice at once: the menu opens and closes in a breath.
    press_briefly(by_pad_ ? button(PadButton::start) : key(KeyCode::escape));
    countdown_ = dice_.between(1, 3);
    return;
  }
  press_briefly(one_of(menu_keys, menu_buttons));
}

void Frenzy::hold() {
  // Whatever is held stays held; now and then another press comes on top.
  if (dice_.chance(0.05)) toggle(one_of(menu_keys, menu_buttons));
}

void Frenzy::stick() {
  controls_.pad_connected = true;
  if (--countdown_ <= 0) {
    countdown_ = dice_.between(1, 20);
    constexpr Vec throws[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7, 0.7}, {-0.7, -0.7}, {0.3, -0.2}, {0, 0}};
    controls_.stick =
        dice_.chance(0.6) ? dice_.pick<Vec>(throws) : Vec{dice_.between(-1.0, 1.0), dice_.between(-1.0, 1.0)};
  }
  if (dice_.chance(0.1)) toggle(dice_.pick<int>(face_buttons));
}

void Frenzy::click() {
  Touch& mouse = controls_.touches[0];
  if (dice_.chance(0.3)) mouse.at = somewhere();  // the mouse wanders while it is up or held
  if (--countdown_ > 0) return;
  mouse.down = !mouse.down;
  countdown_ = mouse.down ? dice_.between(1, 4) : dice_.between(2, 40);
}

void Frenzy::taps() {
  if (--countdown_ > 0) return;
  // This is the finger of the last tap. It is lifted before another is drawn, as finger_ is the
  // only record of which one is down.
  Touch& touch = controls_.touches[finger_];
  if (touch.down) {
    touch.down = false;
    countdown_ = dice_.between(1, 30);
    return;
  }
  finger_ = dice_.below(touch_points);
  controls_.touches[finger_] = {true, somewhere()};
  countdown_ = dice_.between(1, 6);
}

void Frenzy::fingers() {
  // A thumb on the arrows and one on the jump and attack buttons, each its own finger, as the phone's HUD is held.
  const Vec scale{view_size_.x / gui_size.x, view_size_.y / gui_size.y};
  const auto on = [&](int finger, bool down, Vec at) {
    controls_.touches[finger] = {down, {at.x * scale.x, at.y * scale.y}};
  };
  if (dice_.chance(0.01)) side_ = -side_;
  if (dice_.chance(0.005)) side_ = dice_.between(-1, 1);
  // At a side_ of 0 the finger is up, so its place over the right arrow presses nothing. Fingers 1
  // to 5 are used by number here, so Controls needs at least six touches.
  on(1, side_ != 0, side_ < 0 ? touch_buttons.left : touch_buttons.right);
  if (dice_.chance(0.12)) on(2, !controls_.touches[2].down, touch_buttons.jump);
  if (dice_.chance(0.15)) on(3, !controls_.touches[3].down, touch_buttons.attack);
  if (dice_.chance(0.03)) on(4, !controls_.touches[4].down, touch_buttons.up);
  if (dice_.chance(0.002)) on(5, true, touch_buttons.pause);
  if (controls_.touches[5].down && dice_.chance(0.3)) controls_.touches[5].down = false;
}

void Frenzy::drag() {
  Touch& touch = controls_.touches[finger_];
  // Kept inside the view, so that a fast drag slides along the edge: in a view 640 wide, 630 + 20
  // becomes 639. The view must be at least 1 by 1, since clamp() needs a lower bound that is not
  // above the upper.
  touch.at = {std::clamp(touch.at.x + velocity_.x, 0.0, view_size_.x - 1),
              std::clamp(touch.at.y + velocity_.y, 0.0, view_size_.y - 1)};
  // The mood's last frame, and so drag()'s last chance to lift the finger.
  if (mood_frames_ == 1) touch.down = false;
}

void Frenzy::swarm() {
  for (Touch& touch : controls_.touches) {
    if (dice_.chance(0.1)) touch = {!touch.down, somewhere()};
  }
}

Vec Frenzy::somewhere() {
  // The list is made at most once a frame, though swarm() can ask for several points in one.
  if (!targets_found_) {
    targets_ = things_drawn(*screen_);
    targets_found_ = true;
  }
  if (!targets_.empty() && dice_.chance(0.7)) {
    // The topmost things are drawn last, and are the likeliest buttons.
    const int topmost = std::min<int>(static_cast<int>(targets_.size()), 24);
    // In all, about half of the points (0.7 x 0.7) come from the first 24 targets, 21% from the
    // whole list and 30% from anywhere in the view. With no targets they all come from anywhere.
    return targets_[dice_.chance(0.7) ? dice_.below(topmost) : dice_.below(static_cast<int>(targets_.size()))];
  }
  // The 1 keeps the upper end above the lower in a view of no size.
  return {dice_.between(0.0, std::max(1.0, view_size_.x - 1)), dice_.between(0.0, std::max(1.0, view_size_.y - 1))};
}

int Frenzy::one_of(std::span<const int> keys, std::span<const int> buttons) {
  return dice_.pick(by_pad_ ? buttons : keys);
}

void Frenzy::press_briefly(int input) {
  set_input(input, true);
  // Only one input is remembered, so an earlier one has to be released first, as menus() does, or
  // its release is forgotten.
  pressed_ = input;
  countdown_ = dice_.between(1, 3);
}

void Frenzy::set_input(int input, bool down) {
  if (is_button(input)) {
    // A press plugs the pad in, whereas a release leaves it as it is.
    if (down) controls_.pad_connected = true;
    controls_.buttons.set(static_cast<PadButton>(input - key_code_count), down);
  } else {
    controls_.keys.set(static_cast<KeyCode>(input), down);
  }
}

bool Frenzy::input_held(int input) const {
  return is_button(input) ? controls_.buttons[static_cast<PadButton>(input - key_code_count)]
                          : controls_.keys[static_cast<KeyCode>(input)];
}

}  // namespace tolvane
