/*
 * Looks up and edits INI entries and JSON members, which are kept in vectors and searched from the
 * front, so the first of two equal names is the one found. Reading what is absent gives null or
 * empty, while `set` creates the section and key it needs. Pointers and views handed out point
 * into the document and may not survive a change to it.
 */
#include "runtime/host/formats.h"

#include <algorithm>

#include "runtime/core/lines.h"

namespace tolvane {

const IniDocument::Section* IniDocument::find(std::string_view section) const {
  auto found = std::ranges::find(sections_, section, &Section::name);
  return found == sections_.end() ? nullptr : &*found;
}

std::optional<std::string_view> IniDocument::text(std::string_view section, std::string_view key) const {
  const Section* home = find(section);
  if (!home) return std::nullopt;
  auto found = std::ranges::find(home->entries, key, &Entry::key);
  if (found == home->entries.end()) return std::nullopt;
  return found->value;
}

std::optional<double> IniDocument::number(std::string_view section, std::string_view key) const {
  return parse_real(text(section, key).value_or(""));
}

IniDocument::Section& IniDocument::add(std::string_view section) {
  // Setting a known section again keeps its place and its entries.
  auto found = std::ranges::find(sections_, section, &Section::name);
  return found != sections_.end() ? *found : sections_.emplace_back(Section{std::string(section)});
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  std::string line(value);
  // Compared as unsigned, so that the bytes of UTF-8 characters beyond ASCII, 0x80 and up, do not
  // count as negative and get blanked.
  std::ranges::replace_if(
      line, [](unsigned char c) { return c < ' '; }, ' ');

  std::vector<Entry>& entries = add(section).entries;
  auto found = std::ranges::find(entries, key, &Entry::key);
  Entry& entry = found != entries.end() ? *found : entries.emplace_back(Entry{std::string(key)});
  // Trimmed after the replacement, so that a line break at either end goes as well.
  entry.value = trimmed(line);
}

void IniDocument::set(std::string_view section, std::string_view key, double value) {
  set(section, key, to_text(value));
}

const Json* Json::find(std::string_view name) const {
  const Object* members = as<Object>();
  if (!members) return nullptr;
  auto found = std::ranges::find(*members, name, &Member::name);
  return found == members->end() ? nullptr : &found->value;
}

}  // namespace tolvane
