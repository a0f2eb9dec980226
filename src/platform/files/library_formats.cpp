/*
 * Translates between the program's own IniDocument and Json and the types of the two libraries,
 * which stay inside this code. Bad text comes back as a Failure. INI names are copied in the order
 * of the text, and JSON is copied value by value, down to a set depth.
 */
#include "platform/files/library_formats.h"

// UTF-8 passes through as it is.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace tolvane {
namespace {

// Deeper than any answer, and shallow enough for the stack.
constexpr int deepest_json = 64;

// The library can take a damaged line and the next as one name, which would be written back as more lines at each save.
bool is_one_line(std::string_view name) {
  // The byte is unsigned, or those of UTF-8 beyond ASCII could be negative and pass for control
  // characters. A tab also disqualifies a name.
  return std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

CSimpleIniCaseA::TNamesDepend in_file_order(CSimpleIniCaseA::TNamesDepend names) {
  names.sort(CSimpleIniCaseA::Entry::LoadOrder());
  return names;
}

Result<Json> convert(const nlohmann::json& source, int depth) {
  // The outermost value has depth 0, so a value 64 levels down still passes and one at 65 fails
  // the whole text.
  if (depth > deepest_json) return Failure{"JSON is nested too deeply"};
  if (source.is_boolean()) return Json{source.get<bool>()};
  // Whole numbers become doubles too, and beyond 2^53 they may lose their last digits.
  if (source.is_number()) return Json{source.get<double>()};
  if (source.is_string()) return Json{source.get<std::string>()};
  // Of what a JSON text can hold, only null is left here.
  if (!source.is_structured()) return Json{};

  Json::Array elements;
  Json::Object members;
  // For an array, item.key() is the index as text and is not used. Objects come out sorted by key,
  // as the library stores them, and not in the order of the text.
  for (const auto& item : source.items()) {
    Result<Json> child = convert(item.value(), depth + 1);
    if (!child) return child;
    if (source.is_array()) {
      elements.push_back(std::move(*child));
    } else {
      members.push_back({item.key(), std::move(*child)});
    }
  }
  return source.is_array() ? Json{std::move(elements)} : Json{std::move(members)};
}

class LibraryFormats final : public Formats {
  Result<IniDocument> parse_ini(std::string_view text) const override {
    CSimpleIniCaseA ini(/*utf8=*/true);
    // A zero byte would cut short the C strings that the library hands out, so such text is
    // refused first.
    if (text.find('\0') != std::string_view::npos || ini.LoadData(text.data(), text.size()) < 0) {
      return Failure{"not INI text"};
    }

    IniDocument document;
    CSimpleIniCaseA::TNamesDepend names;
    ini.GetAllSections(names);
    for (const auto& section : in_file_order(names)) {
      if (!is_one_line(section.pItem)) continue;
      // Added even before its keys, so a section without any is kept.
      document.add(section.pItem);
      // names can be used again here, because the outer loop runs over the sorted copy that
      // in_file_order() returned.
      ini.GetAllKeys(section.pItem, names);
      for (const auto& key : in_file_order(names)) {
        if (is_one_line(key.pItem)) document.set(section.pItem, key.pItem, ini.GetValue(section.pItem, key.pItem, ""));
      }
    }
    return document;
  }

  std::string write_ini(const IniDocument& document) const override {
    CSimpleIniCaseA ini(/*utf8=*/true);
    ini.SetSpaces(false);
    for (const auto& [section, entries] : document.sections()) {
      for (const auto& [key, value] : entries) ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    }
    std::string text;
    ini.Save(text, /*signature=*/false);
    return text;
  }

  Result<Json> parse_json(std::string_view text) const override {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return Failure{"not JSON"};
    return convert(parsed, 0);
  }
};

}  // namespace

const Formats& library_formats() {
  static const LibraryFormats formats;
  return formats;
}

}  // namespace tolvane
