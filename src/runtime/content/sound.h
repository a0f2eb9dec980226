/*
 * Describes a sound by its group, length and file, and declares the parser that fills the table of
 * them.
 */
#pragma once

#include <string>

#include "runtime/core/lines.h"
#include "runtime/core/name.h"
#include "runtime/core/name_table.h"

namespace tolvane {

enum class SoundGroup { music = 1, effects = 2 };

struct Sound {
  std::string name;
  SoundGroup group;
  // Audio counts this down by one each unpaused frame to tell when the sound has ended.
  int frames;
  std::string file;  // relative to the assets folder
};

using SoundTable = NameTable<SoundId, Sound>;

Result<SoundTable> parse_sound_index(const SourceFile& file);

}  // namespace tolvane
