/*
 * Keeps files as entries of a map from name to text. Changes first ask may_change(), which refuses
 * names that are not plain and, while failing is set, every change; reading goes on working.
 */
#include "platform/files/memory_files.h"

#include "platform/files/library_formats.h"

namespace tolvane {

Result<> MemoryFiles::may_change(std::string_view name) const {
  if (failing || !is_plain_file_name(name)) return Failure{std::string(name) + ": cannot be written"};
  return {};
}

Result<std::string> MemoryFiles::read(std::string_view name) const {
  const auto found = contents.find(name);
  if (found == contents.end()) return Failure{std::string(name) + ": cannot be read"};
  return found->second;
}

Result<> MemoryFiles::replace(std::string_view name, std::string_view text) {
  Result<> allowed = may_change(name);
  if (allowed) contents[std::string(name)] = text;
  return allowed;
}

Result<> MemoryFiles::remove(std::string_view name) {
  Result<> allowed = may_change(name);
  // Erasing a name that is not there still succeeds, as on disk.
  if (allowed) contents.erase(std::string(name));
  return allowed;
}

Result<> MemoryFiles::rename(std::string_view from, std::string_view to) {
  const Result<std::string> text = read(from);
  if (!text) return text.failure();
  Result<> copied = replace(to, *text);
  // Renamed to itself, a file must not go on to remove(), which would erase its only copy.
  return copied && from != to ? remove(from) : copied;
}

const Formats& MemoryFiles::formats() const { return library_formats(); }

}  // namespace tolvane
