/*
 * Bakes sprites from the command line: `atlases` takes the `.art` files under the studio's art
 * folder and writes assets, `sheet` takes the files it is given and writes one PNG. Both open a
 * studio first and go through `baked`. `or_stop` turns a failed `Result` into an exception, so
 * that errors from every stage end up in `main`, which prints the reason and returns 1.
 */
#include <iostream>
#include <span>

#include "bake/art_file.h"
#include "bake/atlas.h"
#include "bake/sheet.h"

namespace tolvane::bake {
namespace {

constexpr const char* usage =
    "usage: tolvane-bake atlases FOLDER\n"
    "       tolvane-bake sheet OUT.png [--zoom N] [--marks] [--only PART_OF_NAME] FILE.art...";

template <class T>
T or_stop(Result<T> result) {
  if (!result) throw Mistake(result.failure().reason);
  return std::move(*result);
}

// Run from the root of a checkout, the tool uses that checkout's data.
Studio open_studio() {
  // Only the palette file is looked for, relative to the working directory.
  const Path data = std::filesystem::exists("data/art/palette.txt") ? "data" : TOLVANE_DATA;
  Studio studio{data / "art", TOLVANE_BAKE_CACHE, or_stop(Palette::parse(read_source(data / "art/palette.txt")))};
  for (const Path& path : files_under(data / "texts", ".txt")) or_stop(parse_texts(read_source(path), studio.texts));
  return studio;
}

std::vector<BakedSprite> baked(const std::vector<Path>& paths, const Studio& studio) {
  std::vector<SourceFile> files;
  for (const Path& path : paths) files.push_back(read_source(path));
  return or_stop(bake_files(files, studio));
}

void write_sheet(const Path& output, std::span<const std::string> arguments) {
  SheetOptions options;
  std::string only;
  std::vector<Path> paths;
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    // Checked before `++next`, which would otherwise step onto the end and be read there.
    const bool has_value = next + 1 != arguments.end();
    if (*next == "--marks") {
      options.marks = true;
    } else if (*next == "--zoom" && has_value) {
      options.zoom = rounded(Words(*++next).number());
    } else if (*next == "--only" && has_value) {
      only = *++next;
    } else {
      paths.push_back(*next);
    }
  }
  std::vector<BakedSprite> sprites = baked(paths, open_studio());
  // Without `--only` the wanted part is empty, which is found in any name, so nothing is dropped.
  std::erase_if(sprites, [&](const BakedSprite& each) { return each.sprite.name.find(only) == std::string::npos; });
  if (sprites.empty()) throw Mistake("there are no sprites to show");
  write_png(output, contact_sheet(sprites, options));
}

void run(const std::vector<std::string>& arguments) {
  if (arguments.size() == 2 && arguments[0] == "atlases") {
    const Studio studio = open_studio();
    write_assets(baked(files_under(studio.art_folder, ".art"), studio), arguments[1]);
  } else if (arguments.size() > 2 && arguments[0] == "sheet") {
    // The size check leaves at least one argument after the command and the output.
    write_sheet(arguments[1], std::span(arguments).subspan(2));
  } else {
    throw Mistake(usage);
  }
}

}  // namespace
}  // namespace tolvane::bake

int main(int count, char** arguments) {
  try {
    tolvane::bake::run({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
