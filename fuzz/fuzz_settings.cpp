// Fuzzes the form settings reader: any file content loads with at most one message, and the
// file the program then writes is stable: saving and loading it again changes nothing.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/TextFile.h"
#include "forms/FormSettings.h"
#include "fuzz/FuzzCheck.h"

namespace {

const std::string& Folder() {
  static const std::string dir = [] {
    std::string d = "/dev/shm/kalvex-fuzz-settings-" + std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(d + "Data/Flan");
    return d;
  }();
  return dir;
}

// Loads the settings file as it stands into a fresh state and returns what it would write.
std::string LoadAndRender(std::size_t* messages) {
  kx::AppState s;
  s.WorkPath = Folder();
  s.ActiveFormNumber = "Flan2";
  kx::LoadSettings(s);
  *messages = s.Recorder()->Messages.size();
  KX_FUZZ_CHECK(s.ActiveFormNumber == "Flan2");
  std::string out = kx::SettingsFileContents(s);
  kx::SaveSettings(s);
  KX_FUZZ_CHECK(s.ActiveFormNumber == "Flan2");
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kx::WriteFileAtomically(Folder() + "Data/Flan/Flan2.set",
                          std::string(reinterpret_cast<const char*>(data), size));
  std::size_t messages = 0;
  LoadAndRender(&messages);  // whatever the input, this writes a well-formed file
  KX_FUZZ_CHECK(messages <= 1);
  std::string second = LoadAndRender(&messages);
  KX_FUZZ_CHECK(messages == 0);
  std::string third = LoadAndRender(&messages);
  KX_FUZZ_CHECK(messages == 0);
  KX_FUZZ_CHECK(second == third);
  return 0;
}
