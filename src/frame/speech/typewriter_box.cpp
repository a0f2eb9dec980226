/*
 * Counts the typed characters and rebuilds the visible text from that count whenever it is asked
 * for.
 */
#include "frame/speech/typewriter_box.h"

namespace tolvane {

void TypewriterBox::end_step() {
  if (!alarm[delay_timer].running() && count < decode_utf8(message).size()) ++count;
}

std::string TypewriterBox::shown_text() const {
  const Layout box = layout();
  std::string text = wrap_text(encode_utf8(decode_utf8(message).substr(0, count)), box.font, box.line_width());
  // A '#' ends a line. The last line stays even if it is too tall.
  while (text_size(text, box.font).y > box.size.y - box.padding && text.find('#') != std::string::npos) {
    text.erase(0, text.find('#') + 1);
  }
  return text;
}

}  // namespace tolvane
