// Fuzzes the drawing loader: any file content loads into record tables within their bounds,
// or leaves them empty with the problem reported; nothing crashes or hangs.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/TextFile.h"
#include "drawing/DrawingLoader.h"
#include "fuzz/FuzzCheck.h"

namespace {
const std::string& Folder() {
  static const std::string dir = [] {
    std::string d = "/dev/shm/kalvex-fuzz-drawing-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(d + "Data/Flan");
    return d;
  }();
  return dir;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::WriteFileAtomically(Folder() + "Data/Flan/Flan1.dxf",
                          std::string(reinterpret_cast<const char*>(data), size));
  kx::AppState s;
  s.WorkPath = Folder();
  s.ActiveFormNumber = "Flan1";
  kx::LoadDrawing(s);
  KX_FUZZ_CHECK(s.LineCount >= 1 && s.ArcCount >= 1 && s.TextCount >= 1);
  KX_FUZZ_CHECK(s.LineCount <= 100001 && s.ArcCount <= 1001 && s.TextCount <= 1001);
  // Every item comes from the file: the stored records are not longer than the input.
  KX_FUZZ_CHECK(static_cast<std::size_t>(s.LineCount - 1) <= size);
  KX_FUZZ_CHECK(static_cast<std::size_t>(s.ArcCount - 1) <= size);
  KX_FUZZ_CHECK(static_cast<std::size_t>(s.TextCount - 1) <= size);
  KX_FUZZ_CHECK(s.ActiveFormNumber == "Flan1");
  return 0;
}
