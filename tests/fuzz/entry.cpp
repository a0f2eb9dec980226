// Where libFuzzer hands over each input.

#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvane::fuzz::read_input({reinterpret_cast<const char*>(data), size});
  return 0;
}
