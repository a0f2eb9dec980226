/*
 * Keeps files by name in one folder, and turns a name into a path only if it is a plain file name.
 * A replacement is written in full to a temporary file beside the old one, forced to disk and then
 * renamed over it, so an interrupted save leaves the old text in place. System errors come back as
 * a Failure that starts with the name.
 */
#include "platform/files/disk_files.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/assets.h"
#include "platform/files/library_formats.h"
#include "runtime/core/lines.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

Result<> outcome(std::string_view name, std::error_code error) {
  if (error) return Failure{std::string(name) + ": " + error.message()};
  return {};
}

// Call it right after the call that failed, since the next one may overwrite errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_through_to_disk(const std::string& path, std::string_view text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return last_error();
  // fwrite() returns 0 for an empty text, which would look like a failure, so it is skipped then.
  // fflush() must come before fsync(), which forces out only what the kernel has already been
  // given.
  const bool written = (text.empty() || std::fwrite(text.data(), text.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Taken before fclose(), which may change errno. The file is closed whether or not the writing
  // worked, and a failed close counts as a failed save.
  const std::error_code error = written ? std::error_code() : last_error();
  return std::fclose(file) == 0 ? error : last_error();
}

// A program killed while saving leaves its temporary file behind. The next save of that file clears away those of
// programs that have ended; one that still runs may be saving it now.
void clear_left_overs(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  constexpr std::string_view suffix = ".tmp";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    // For "save.ini", the name "save.ini.4242.tmp" leaves "4242". In "save.ini.tmp" prefix and
    // suffix share a dot and the length wraps round to a huge one, so "tmp" is left, which is no
    // number.
    const std::optional<int> owner =
        parse_int(std::string_view(name).substr(prefix.size()).substr(0, name.size() - prefix.size() - suffix.size()));
    // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means that it
    // has ended: a process of another user gives EPERM, and its file stays. Zero and negative
    // numbers would address process groups.
    if (owner && *owner > 0 && kill(*owner, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
  }
}

}  // namespace

Result<std::string> DiskFiles::path_of(std::string_view name) const {
  if (!is_plain_file_name(name)) return Failure{std::string(name) + ": not a plain file name"};
  return (fs::path(folder_) / name).string();
}

bool DiskFiles::exists(std::string_view name) const {
  const Result<std::string> path = path_of(name);
  std::error_code error;
  return path && fs::exists(*path, error);
}

Result<std::string> DiskFiles::read(std::string_view name) const {
  const Result<std::string> path = path_of(name);
  if (!path) return path;
  Result<SourceFile> file = read_source(*path);
  if (!file) return file.failure();
  return std::move(file->text);
}

Result<> DiskFiles::replace(std::string_view name, std::string_view text) {
  const Result<std::string> path = path_of(name);
  if (!path) return path.failure();
  // The editions share this folder and may run side by side, so each process writes a file of its own.
  const std::string temporary = *path + "." + std::to_string(getpid()) + ".tmp";

  std::error_code error;
  fs::create_directories(fs::path(*path).parent_path(), error);
  if (!error) clear_left_overs(*path);
  if (!error) error = write_through_to_disk(temporary, text);
  // Within one folder the rename takes the place of the old file in one step, so a reader meets
  // either the old text or the new.
  if (!error) fs::rename(temporary, *path, error);
  if (error) std::remove(temporary.c_str());
  return outcome(name, error);
}

Result<> DiskFiles::remove(std::string_view name) {
  const Result<std::string> path = path_of(name);
  if (!path) return path.failure();
  std::error_code error;
  // Removing a file that does not exist sets no error, so it succeeds.
  fs::remove(*path, error);
  return outcome(name, error);
}

Result<> DiskFiles::rename(std::string_view from, std::string_view to) {
  const Result<std::string> old_path = path_of(from);
  if (!old_path) return old_path.failure();
  const Result<std::string> new_path = path_of(to);
  if (!new_path) return new_path.failure();
  std::error_code error;
  fs::rename(*old_path, *new_path, error);
  return outcome(from, error);
}

const Formats& DiskFiles::formats() const { return library_formats(); }

Result<std::string> user_data_folder() {
  char* found = SDL_GetPrefPath("", "tolvane");
  if (!found) return Failure{std::string("no folder for saves: ") + SDL_GetError()};
  std::string folder = found;
  SDL_free(found);
  return folder;
}

}  // namespace tolvane
