// Fuzzes the item reader: any bytes read as items without crashing or looping, every item
// is a piece of the input, and numbers are finite.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/FileError.h"
#include "core/ItemFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  kx::ItemReader r(text);
  std::size_t total = 0;
  while (!r.AtEnd()) {
    std::string item = r.NextText();
    total += item.size();
    KX_FUZZ_CHECK(item.size() <= size);
    KX_FUZZ_CHECK(r.ItemsRead() <= size + 1);
    double v = kx::NumericValue(item);
    KX_FUZZ_CHECK(std::isfinite(v));
    (void)kx::RoundToInt(v);
  }
  KX_FUZZ_CHECK(total <= size);
  bool threw = false;
  try {
    r.NextText();
  } catch (const kx::FileError& e) {
    threw = e.Number() == kx::kErrInputPastEnd;
  }
  KX_FUZZ_CHECK(threw);
  return 0;
}
