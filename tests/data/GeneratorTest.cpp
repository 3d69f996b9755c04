// The data generator itself: the same sources give a byte-identical tree, and a typing error
// in a source table stops it with the file and line, leaving the previous tree in place.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TestSupport.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

const fs::path kGenerator = fs::path(KX_BIN_DIR) / ".." / "tools" / "kx_datagen";
// The repository's data/ folder, two levels above the test fixtures.
const fs::path kSources = fs::path(KX_TEST_FIXTURES).parent_path().parent_path() / "data";
const fs::path kTree = KX_DATA_DIR;

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the generator; returns its exit code and leaves its output in `log`.
int Generate(const fs::path& sources, const fs::path& out, const fs::path& log) {
  const std::string cmd = Quote(kGenerator.string()) + " --source " + Quote(sources.string()) +
                          " --out " + Quote(out.string()) + " >" + Quote(log.string()) + " 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Every file of both trees, compared byte for byte.
void ExpectSameTree(const fs::path& a, const fs::path& b) {
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(a)) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), a);
    ASSERT_TRUE(fs::exists(b / rel)) << rel;
    EXPECT_EQ(test::ReadFile(e.path()), test::ReadFile(b / rel)) << rel;
    ++files;
  }
  for (const auto& e : fs::recursive_directory_iterator(b))
    if (e.is_regular_file()) EXPECT_TRUE(fs::exists(a / fs::relative(e.path(), b))) << e.path();
  EXPECT_GT(files, 300);
}

TEST(DataGenerator, WritesTheSameTreeAgain) {
  if (!fs::exists(kGenerator) || !fs::exists(kSources / "catalogue"))
    GTEST_SKIP() << "generator or sources not found";
  test::TempDir dir;
  ASSERT_EQ(Generate(kSources, dir.Path() / "tree", dir.Path() / "log"), 0)
      << test::ReadFile(dir.Path() / "log");
  ExpectSameTree(kTree, dir.Path() / "tree");
}

TEST(DataGenerator, StopsOnATypingErrorAndKeepsThePreviousTree) {
  if (!fs::exists(kGenerator) || !fs::exists(kSources / "catalogue"))
    GTEST_SKIP() << "generator or sources not found";
  test::TempDir dir;
  fs::copy(kSources, dir.Path() / "data", fs::copy_options::recursive);
  // NPS 4 Schedule 40 with two digits of the metric OD swapped: 141.3 mm against 4.500 in.
  const fs::path pipe = dir.Path() / "data" / "pipe" / "pipe_b36.csv";
  std::string text = test::ReadFile(pipe);
  const std::string row = "4,100,B36.10M,40,4.5,114.3,0.237,6.02,";
  const auto at = text.find(row);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, row.size(), "4,100,B36.10M,40,4.5,141.3,0.237,6.02,");
  dir.Write("data/pipe/pipe_b36.csv", text);
  dir.Write("tree/Data/GENSETS/Version.set", "\"previous\"\n");

  EXPECT_EQ(Generate(dir.Path() / "data", dir.Path() / "tree", dir.Path() / "log"), 1);
  const std::string log = test::ReadFile(dir.Path() / "log");
  EXPECT_NE(log.find("pipe_b36.csv:"), std::string::npos) << log;
  EXPECT_NE(log.find("inch and millimetre values disagree"), std::string::npos) << log;
  EXPECT_EQ(test::ReadFile(dir.Path() / "tree/Data/GENSETS/Version.set"), "\"previous\"\n");
  EXPECT_FALSE(fs::exists(dir.Path() / "tree.staging"));
}

}  // namespace
}  // namespace kx
