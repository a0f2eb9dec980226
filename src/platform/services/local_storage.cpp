#include "platform/services/local_storage.h"

#include "runtime/host/formats.h"

namespace tolvane {
namespace {

RequestId answer(Inbox& inbox, bool done, std::string bytes = "") {
  const RequestId id = inbox.new_request();
  inbox.post({AnswerChannel::save_load,
              {{"id", static_cast<double>(id)},
               {"status", done ? 1.0 : 0.0},
               {"error", done ? 0.0 : 1.0},
               {"bytes", std::move(bytes)}}});
  return id;
}

}  // namespace

RequestId LocalSaveGroup::save(Inbox& inbox, const SaveGroup&, std::string_view file, std::string_view bytes) {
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
  if (!decoded || !decoded->as<Json::Object>()) return false;
  map = std::move(*decoded);
  return true;
}

}  // namespace tolvane
