// Fuzzes the save loader: any bytes either load or are refused, never crash; a state that
// loads survives save-then-load unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  GameState first;
  if (SaveCodec::decode(bytes, first) != DecodeResult::Ok) return 0;
  std::string again = SaveCodec::encode(first, 1.7e9);
  GameState second;
  if (SaveCodec::decode(again, second) != DecodeResult::Ok) {
    std::fprintf(stderr, "a loaded state did not load again after saving\n");
    std::abort();
  }
  if (!(first == second)) {
    std::fprintf(stderr, "a loaded state changed over save-then-load\n");
    std::abort();
  }
  return 0;
}
