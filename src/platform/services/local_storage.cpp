/*
 * Keeps saves in local files while answering like an asynchronous service. Saving and loading
 * finish their file work at once, then post the outcome to the inbox under a new request id.
 * Reading a map answers directly instead.
 */
#include "platform/services/local_storage.h"

#include <algorithm>

#include "runtime/host/ini_file.h"

namespace tolvane {
namespace {

// The answer is already in the inbox when the caller receives its id. `status` and `error` are
// always opposites.
RequestId answer(Inbox& inbox, bool done, std::string bytes = "") {
  const RequestId id = inbox.new_request();
  inbox.post({AnswerChannel::save_load,
              {{"id", static_cast<double>(id)},
               {"status", done ? 1.0 : 0.0},
               {"error", done ? 0.0 : 1.0},
               {"bytes", std::move(bytes)}}});
  return id;
}

// Only the text before the first zero byte counts, or all of it if there is none. It must parse
// and have at least one named section.
bool holds_ini_text(std::string_view bytes, const Formats& formats) {
  const Result<IniDocument> document = formats.parse_ini(bytes.substr(0, bytes.find('\0')));
  return document && std::ranges::any_of(document->sections(), [](const auto& found) { return !found.name.empty(); });
}

}  // namespace

RequestId LocalSaveGroup::save(Inbox& inbox, const SaveGroup&, std::string_view file, std::string_view bytes) {
  if (files_.exists(file)) {
    const Result<std::string> old = files_.read(file);
    // An old file that fails this test is renamed before the new one is written. If the renaming
    // fails, the save fails too and the old file is not replaced.
    const bool readable = old && holds_ini_text(*old, files_.formats());
    if (!readable && !files_.rename(file, bad_file_name(file))) return answer(inbox, false);
  }
  return answer(inbox, static_cast<bool>(files_.replace(file, bytes)));
}

RequestId LocalSaveGroup::load(Inbox& inbox, const SaveGroup&, std::string_view file) {
  const Result<std::string> bytes = files_.read(file);
  return bytes ? answer(inbox, true, *bytes) : answer(inbox, false);
}

bool LocalSecureFile::read_map(std::string_view file, Json& map) const {
  const Result<std::string> text = files_.read(file);
  if (!text) return false;
  Result<Json> decoded = files_.formats().parse_json(*text);
  // Valid JSON of another kind, such as an array, is refused as well, and `map` is left untouched
  // on every failure.
  if (!decoded || !decoded->as<Json::Object>()) return false;
  map = std::move(*decoded);
  return true;
}

}  // namespace tolvane
