/*
 * Finds the assets folder and reads the indexes, texts and rooms in it into one Content. The
 * stages run in a fixed order, because rooms are parsed against the sprite index, and the first
 * failure ends the load. Rooms are the exception: given a place to note them, broken ones are left
 * out and the rest still load.
 */
#include "platform/assets.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/room/room_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The texts, rooms and themes are copies of data/'s, and a mistake in one is mended there: it is named so.
Result<SourceFile> read_copy(const std::string& folder, const fs::path& path) {
  Result<SourceFile> file = read_source(path);
  // With the folder "assets", the path "assets/rooms/keep/w1_1.room" is named
  // "data/rooms/keep/w1_1.room". Only the name changes, and the text is still that of the copy.
  if (file) file->name = (fs::path("data") / path.lexically_relative(folder)).string();
  return file;
}

// Every file with that extension in the folder and below it, in order of their paths.
Result<std::vector<SourceFile>> read_sources(const std::string& folder, std::string_view extension) {
  std::error_code error;
  std::vector<fs::path> paths;
  // These overloads report through error instead of throwing, so a missing folder just ends the
  // loop and is told from an empty one by the test after it.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().extension() == extension) paths.push_back(entry->path());
  }
  if (error) return Failure{folder + ": " + error.message()};
  // A folder lists its files in no set order. Sorting makes the load order the same everywhere,
  // and with it which of two rooms of one name is kept and which failure comes first.
  std::ranges::sort(paths);

  std::vector<SourceFile> files;
  for (const fs::path& path : paths) {
    Result<SourceFile> file = read_copy(fs::path(folder).parent_path(), path);
    if (!file) return file.failure();
    files.push_back(std::move(*file));
  }
  return files;
}

// Reads and parses one index. The caller's index is assigned only after the parse succeeds, so a
// failure leaves it as it was.
template <class Index>
Result<> load_index(const std::string& path, Result<Index> (&parse)(const SourceFile&), Index& index) {
  const Result<SourceFile> file = read_source(path);
  if (!file) return file.failure();
  Result<Index> parsed = parse(*file);
  if (!parsed) return parsed.failure();
  index = std::move(*parsed);
  return {};
}

Result<> load_texts(const std::string& folder, TextTable& texts) {
  const Result<std::vector<SourceFile>> files = read_sources(folder, ".txt");
  if (!files) return files.failure();
  for (const SourceFile& file : *files) {
    if (Result<> parsed = parse_texts(file, texts); !parsed) return parsed;
  }
  return {};
}

// "data/rooms/keep/w1_1.room" gives "w1_1", which is also what parse_room names the room.
std::string room_name_of(const std::string& path) { return fs::path(path).stem().string(); }

Result<> load_rooms(const std::string& folder, Content& content, BrokenRooms* broken) {
  const Result<RoomKit> kit = load_room_kit(folder, content.sprite_index);
  if (!kit) return kit.failure();
  const Result<std::vector<SourceFile>> files = read_sources(folder + "/rooms", ".room");
  if (!files) return files.failure();
  for (const SourceFile& file : *files) {
    Result<Room> room = parse_room(file, *kit);
    if (room) {
      // Made ahead of the call to add(), within which the move could otherwise empty room->name
      // first.
      const Name<Room> name(room->name);
      if (content.rooms.add(name, std::move(*room))) continue;
    }
    // Moving the value out leaves the Result itself a success, so room still tells a name already
    // taken from a failed parse.
    const Failure failure = room ? Failure{file.name + ": another room has this name"} : room.failure();
    if (!broken) return failure;
    // emplace() keeps the entry that is there, so of several broken rooms with one name the first
    // reason stays.
    broken->emplace(room_name_of(file.name), failure.reason);
  }
  return {};
}

}  // namespace

Result<RoomKit> load_room_kit(const std::string& folder, const SpriteIndex& sprites) {
  const Result<SourceFile> legend_file = read_copy(folder, folder + "/rooms/legend.txt");
  if (!legend_file) return legend_file.failure();
  const Result<Legend> legend = parse_legend(*legend_file, sprites);
  if (!legend) return legend.failure();
  const Result<std::vector<SourceFile>> themes = read_sources(folder + "/themes", ".theme");
  if (!themes) return themes.failure();

  RoomKit kit{sprites, *legend};
  for (const SourceFile& file : *themes) {
    if (Result<> added = kit.add_theme(file); !added) return added.failure();
  }
  return kit;
}

Result<std::string> find_assets() {
  char* const base = SDL_GetBasePath();
  if (!base) return Failure{"cannot tell where the executable is"};
  // An executable in "/opt/game/bin/" gives "/opt/game/assets". The path is copied into folder
  // before SDL's string is freed.
  const std::string folder = (fs::path(base) / "../assets").lexically_normal();
  SDL_free(base);

  std::error_code error;
  if (!fs::is_directory(folder, error)) return Failure{folder + ": the assets are missing"};
  return folder;
}

Result<Content> load_content(const std::string& folder, BrokenRooms* broken) {
  Content content;
  Result<> loaded = load_index(folder + "/sprites.txt", parse_sprite_index, content.sprite_index);
  if (loaded) loaded = load_index(folder + "/sounds.txt", parse_sound_index, content.sounds);
  if (loaded) loaded = load_texts(folder + "/texts", content.texts);
  if (loaded) loaded = load_rooms(folder, content, broken);
  if (!loaded) return loaded.failure();
  return content;
}

Result<SourceFile> read_source(const std::string& path) {
  std::error_code error;
  const std::ifstream stream(path, std::ios::binary);
  // On Linux a folder can be opened like a file and fails only when read, so it is ruled out here.
  if (!stream || fs::is_directory(path, error)) return Failure{path + ": cannot be read"};
  std::ostringstream text;
  // An empty file sets the fail bit of text, which does no harm, as str() is then simply empty.
  text << stream.rdbuf();
  return SourceFile{path, std::move(text).str()};
}

}  // namespace tolvane
