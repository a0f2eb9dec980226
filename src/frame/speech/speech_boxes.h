#pragma once

#include <string>

#include "frame/speech/typewriter_box.h"
#include "runtime/draw/style.h"

namespace tolvane {

// Something said during play. Nobody answers it: it starts after two seconds and is gone after six.
class SpeechBox : public TypewriterBox {
 public:
  bool reaper_text = false;  // the Reaper speaks, not Kelm

  void create() override;

 protected:
  SpriteId speaker() const;
  void draw_portrait(Canvas& canvas, SpriteId portrait, Vec at, double scale = 1) const;
  // `corner` is the box's, outside its padding.
  void draw_words(Canvas& canvas, Vec corner, Align align = Align::left) const;
};

// A portrait and its words at the left of the view.
class PlayerText2 final : public SpeechBox {
 public:
  void draw(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// The Reaper, in a frame along the bottom of the view.
class ReaperTalk final : public SpeechBox {
 public:
  void create() override;
  void draw(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// `PlayerText2` for a large screen, on the GUI layer.
class PlayerText final : public SpeechBox {
 public:
  void draw_gui(Canvas& canvas) const override;

 private:
  Layout layout() const override;
};

// Hangs over the hero.
class PlayerTextbox final : public SpeechBox {
 public:
  void create() override;
  void step() override;
  void draw(Canvas& canvas) const override { draw_words(canvas, position()); }

 private:
  Layout layout() const override;
};

// The thanks that close the demo.
class TextboxAlphaend final : public SpeechBox {
 public:
  void create() override;
  void draw(Canvas& canvas) const override { draw_words(canvas, position(), Align::centre); }
  void destroy() override;

 private:
  Layout layout() const override;
};

// A spot where Kelm says something, once.
class TextSpawn final : public Entity {
 public:
  std::string text_index;

  void create() override;
  void collisions() override;

 private:
  void collision_Hero(Hero&);
};

// The Reaper's greeting as a shop is entered.
class ReaperTextShop final : public Entity {
 public:
  void room_start() override;
};

}  // namespace tolvane
