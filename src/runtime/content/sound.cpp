/*
 * Reads the sound index, one sound to a line, and stops at the first line that is wrong. A blank
 * line has no words, so it fails too.
 */
#include "runtime/content/sound.h"

namespace tolvane {

Result<SoundTable> parse_sound_index(const SourceFile& file) {
  SoundTable sounds;
  for (const Line& line : lines_of(file)) {
    const auto words = line.words();
    if (words.size() != 4 || (words[1] != "music" && words[1] != "effect") || !parse_int(words[2])) {
      return line.failure("expected: NAME music|effect FRAMES FILE");
    }
    const SoundGroup group = words[1] == "music" ? SoundGroup::music : SoundGroup::effects;
    // The name is both the key and part of the value, and a second use of it is refused.
    if (!sounds.add(SoundId(words[0]), {std::string(words[0]), group, *parse_int(words[2]), std::string(words[3])})) {
      return line.failure(in_quotes(words[0]) + " is already taken");
    }
  }
  return sounds;
}

}  // namespace tolvane
