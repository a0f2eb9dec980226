/*
 * Checks a file name in one pass, judging each character by the one before it.
 */
#include "runtime/host/files.h"

namespace tolvane {

bool is_plain_file_name(std::string_view name) {
  // Starting as if after a '/' makes an empty name fail, and a leading dot or slash too.
  char previous = '/';
  for (char c : name) {
    bool in_word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    bool separates = (c == '.' || c == '/') && previous != '/';
    if (!in_word && !separates) return false;
    previous = c;
  }
  return previous != '/';
}

}  // namespace tolvane
