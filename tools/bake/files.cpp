#include "bake/files.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/surface.h"
#include "bake/words.h"

namespace tolvane::bake {

SourceFile read_source(const Path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw Mistake("cannot read " + path.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return {std::filesystem::proximate(path).string(), text.str()};
}

void write_file(const Path& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw Mistake("cannot write " + path.string());
}

std::vector<Path> files_under(const Path& folder, std::string_view extension) {
  std::vector<Path> paths;
  if (!exists(folder)) return paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  return paths;
}

Picture read_png(const Path& path, int density) {
  [[maybe_unused]] static const int started_once_for_all_threads = IMG_Init(IMG_INIT_PNG);
  return picture_of(owned(IMG_Load(path.c_str())), density);
}

// Unfiltered and lightly deflated: pixel art packs about as small that way, and the game reads it back two to four
// times as fast, which is most of the wait for a room's first picture.
void write_png(const Path& path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.area().width;
  image.height = picture.area().height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;

  // Under another name until it is whole, so that an interrupted bake leaves nothing that looks finished.
  const Path partial = path.string() + ".part";
  const int components_a_row = picture.area().width * 4;
  if (!png_image_write_to_file(&image, partial.c_str(), 0, picture.bytes().data(), components_a_row, nullptr)) {
    throw Mistake("cannot write " + path.string() + ": " + image.message);
  }
  rename(partial, path);
}

std::string fingerprint(std::string_view bytes) {
  std::ostringstream text;
  text << std::hex << std::hash<std::string_view>()(bytes);
  return text.str();
}

}  // namespace tolvane::bake
