/*
 * Loads and saves INI files so that a damaged one is moved aside before anything is written in its
 * place. Reading and writing both start with `read_or_set_aside`, which gives a document, nothing,
 * or a failure when the bad file could not be renamed. That failure stops a save, and callers see
 * just an empty optional or false.
 */
#include "runtime/host/ini_file.h"

#include <algorithm>

#include "runtime/host/system.h"

namespace tolvane {

// Other text may still parse as INI, so a matching section is required too: "Save" accepts
// [Save2].
std::optional<IniDocument> parse_ini_with(std::string_view section, std::string_view text, const Formats& formats) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return IniDocument();
  Result<IniDocument> document = formats.parse_ini(text);
  auto is_expected = [&](const IniDocument::Section& found) { return found.name.starts_with(section); };
  if (!document || std::ranges::none_of(document->sections(), is_expected)) return std::nullopt;
  return std::move(*document);
}

// Fails only when a bad file is still in the way.
Result<std::optional<IniDocument>> IniFile::read_or_set_aside() const {
  if (!files_.exists(name_)) return {};
  if (const Result<std::string> text = files_.read(name_)) {
    if (std::optional<IniDocument> document = parse_ini_with(section_, *text, files_.formats())) return document;
  }
  // Reached both when reading fails and when the content is wrong.
  const std::string kept_as = bad_file_name(name_);
  if (const Result<> moved = files_.rename(name_, kept_as); !moved) return moved.failure();
  system_.log(std::string(name_) + " cannot be read, and is kept as " + kept_as);
  return {};
}

std::optional<IniDocument> IniFile::read() const {
  Result<std::optional<IniDocument>> found = read_or_set_aside();
  if (found) return std::move(*found);
  system_.log("Loading failed: " + found.failure().reason);
  return std::nullopt;
}

bool IniFile::update(const IniDocument& changes) const { return write(changes, true); }

bool IniFile::replace(const IniDocument& document) const { return write(document, false); }

// `replace` needs the old file read as well, because that is what sets a bad one aside. A missing
// file merges as an empty document.
bool IniFile::write(const IniDocument& document, bool keep_other_keys) const {
  const Result<std::optional<IniDocument>> old = read_or_set_aside();
  IniDocument merged = old && keep_other_keys ? old->value_or(IniDocument()) : IniDocument();
  for (const auto& [section, entries] : document.sections()) {
    for (const auto& [key, value] : entries) merged.set(section, key, value);
  }
  const Result<> written = old ? files_.replace(name_, files_.formats().write_ini(merged)) : old.failure();
  if (!written) system_.log("Saving failed: " + written.failure().reason);
  return static_cast<bool>(written);
}

}  // namespace tolvane
