/*
 * Holds the shipped translations against the font and against the boxes they are shown in. The
 * first test compares the typeface's advance for each character with `glyph_width`, and the second
 * measures whole texts with `text_size`.
 */
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/paint/typeface.h"

namespace tolvane {
namespace {

class Translations : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may dereference `content`
  // freely.
  void SetUp() override { ASSERT_TRUE(content) << content.failure().reason; }

  const Result<Content> content = load_content(*find_assets());
};

TEST_F(Translations, EveryCharacterIsInTheFontAtTheWidthThatTheGameMeasures) {
  const Result<Typeface> typeface = Typeface::open(*find_assets());
  ASSERT_TRUE(typeface);
  for (const Text& text : content->texts) {
    for (const std::string& translation : text.translations) {
      for (char32_t character : decode_utf8(translation)) {
        EXPECT_EQ(typeface->advance_of(character), glyph_width(character))
            << encode_utf8({&character, 1}) << " in " << text.key;
      }
    }
  }
}

TEST_F(Translations, EveryOneFitsItsBox) {
  for (const Text& text : content->texts) {
    if (!text.box) continue;
    const auto& [room, font_scale, wraps] = *text.box;
    for (const std::string& translation : text.translations) {
      // Text that wraps is broken at the box's width first, so it is mostly its height that can
      // fail; other text is measured as it stands.
      const Vec size = text_size(wraps ? wrap_text(translation, {font_scale}, room.x) : translation, {font_scale});
      EXPECT_TRUE(size.x <= room.x && size.y <= room.y)
          << text.key << ": \"" << translation << "\" needs " << size.x << " x " << size.y;
    }
  }
}

}  // namespace
}  // namespace tolvane
