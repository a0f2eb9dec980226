#pragma once

#include <filesystem>
#include <vector>

#include "bake/picture.h"
#include "runtime/core/lines.h"

namespace tolvane::bake {

using Path = std::filesystem::path;

SourceFile read_source(const Path& path);
void write_file(const Path& path, std::string_view bytes);

// At any depth, in the order of their names.
std::vector<Path> files_under(const Path& folder, std::string_view extension);

Picture read_png(const Path& path, int density);
void write_png(const Path& path, const Picture& picture);

// A name for a file that changes whenever these bytes do.
std::string fingerprint(std::string_view bytes);

}  // namespace tolvane::bake
