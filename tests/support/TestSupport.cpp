// Temporary folders and file helpers for the tests.
#include "support/TestSupport.h"

#include <fstream>
#include <random>
#include <sstream>

namespace kx::test {

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() /
            ("kalvex-test-" + std::to_string(rd()) + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::Write(const std::string& relative,
                                     const std::string& contents) const {
  auto p = path_ / relative;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << contents;
  return p;
}

std::filesystem::path TempDir::MakeDir(const std::string& relative) const {
  auto p = path_ / relative;
  std::filesystem::create_directories(p);
  return p;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const std::vector<std::string>& Messages(AppState& s) {
  static const std::vector<std::string> none;
  auto* r = s.Recorder();
  return r ? r->Messages : none;
}

}  // namespace kx::test
