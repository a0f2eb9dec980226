/*
 * Turns a layout into bytes for the console save group, and its answers back into a document. Each
 * start stores a request id in the global state, and the matching take function compares the
 * answer with it before looking at anything else.
 */
#include "frame/saves/save_group.h"

#include "frame/game.h"
#include "runtime/core/lines.h"
#include "runtime/host/files.h"
#include "runtime/host/services.h"
#include "runtime/host/system.h"

namespace tolvane {
namespace {

constexpr SaveGroup loading_group{.name = "KelmSave", .slottitle = "KelmConfig"};
constexpr SaveGroup saving_group{
    .name = loading_group.name, .slottitle = loading_group.slottitle, .subtitle = "Kelm_save_file"};

}  // namespace

void start_group_save(Game& game, std::string_view file, SaveFields::Layout layout) {
  // The closing zero byte marks the end of the text. `take_load_answer` cuts at the first one, so
  // bytes after it never reach the parser; without one the whole buffer is used.
  const std::string bytes = game.files().formats().write_ini(SaveFields::write(layout, game.state)) + '\0';
  game.state.saveid = game.services().save_group.save(game.inbox(), saving_group, file, bytes);
}

void start_group_load(Game& game, std::string_view file) {
  game.state.loadid = game.services().save_group.load(game.inbox(), loading_group, file);
}

std::optional<SaveOutcome> take_save_answer(Game& game, const Answer& answer) {
  if (!answer.replies_to(game.state.saveid)) return std::nullopt;
  // An answer that carries no error number counts as a success.
  const double error = answer.number("error").value_or(0);
  game.system().log("saved data status " + to_text(answer.number("status").value_or(0)) + " error " + to_text(error));
  return error == 0 ? SaveOutcome::saved : SaveOutcome::failed;
}

std::optional<IniDocument> take_load_answer(Game& game, const Answer& answer) {
  if (!answer.replies_to(game.state.loadid)) return std::nullopt;
  const std::string_view bytes = answer.text("bytes").value_or("");
  const std::string text(bytes.substr(0, bytes.find('\0')));
  game.system().log("read string from buffer " + text);
  const Result<IniDocument> document = game.files().formats().parse_ini(text);
  return document ? *document : IniDocument();
}

}  // namespace tolvane
