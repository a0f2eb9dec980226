#include "bake/files.h"

#include <SDL_image.h>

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

void write_png(const Path& path, const Picture& picture) {
  const Rect& area = picture.area();
  const Surface surface = owned(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<char*>(picture.bytes().data()), area.width, area.height, 32, area.width * 4, SDL_PIXELFORMAT_RGBA32));

  // Under another name until it is whole, so that an interrupted bake leaves nothing that looks finished.
  const Path partial = path.string() + ".part";
  if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) throw Mistake("cannot write " + path.string());
  rename(partial, path);
}

std::string fingerprint(std::string_view bytes) {
  std::ostringstream text;
  text << std::hex << std::hash<std::string_view>()(bytes);
  return text.str();
}

}  // namespace tolvane::bake
