// Working-folder paths on a case-sensitive file system: separators, doubles and case.
#include <gtest/gtest.h>

#include <unistd.h>

#include "core/PathResolver.h"
#include "core/TextFile.h"
#include "support/TestSupport.h"

namespace kx {
namespace {

TEST(PathResolver, MatchesEveryNameWithoutRegardToCase) {
  test::TempDir dir;
  dir.Write("Data/GENSETS/Version.set", "\"9.1.0\"\n");
  dir.Write("Data/Flan/Flan1.set", "x");
  PathResolver r;
  const std::string work = dir.WorkPath();
  const std::string expected = (dir.Path() / "Data/GENSETS/Version.set").string();
  for (const char* suffix : {"/Data/GENSETS/Version.set", "\\Data/gensets/Version.set",
                             "Data\\GenSets\\version.SET", "//Data//Gensets///Version.set",
                             "\\\\data\\GENSETS\\Version.set"}) {
    EXPECT_EQ(r.Resolve(work, suffix).string(), expected) << suffix;
  }
  EXPECT_EQ(r.Resolve(work, "\\Data\\FLAN\\flan1.set").string(),
            (dir.Path() / "Data/Flan/Flan1.set").string());
}

TEST(PathResolver, KeepsMissingNamesAsWrittenUnderTheRealFolder) {
  test::TempDir dir;
  dir.MakeDir("Data/GENSETS");
  PathResolver r;
  // A new file lands in the folder that exists under another case.
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "/Data/gensets/New.set").string(),
            (dir.Path() / "Data/GENSETS/New.set").string());
  // A missing folder and everything below it stay as written.
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "/Data/Ftbw/Ftbw1.set").string(),
            (dir.Path() / "Data/Ftbw/Ftbw1.set").string());
}

TEST(PathResolver, SeesFilesCreatedAfterItsListingWasCached) {
  test::TempDir dir;
  dir.Write("Data/A.set", "1");
  PathResolver r;
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "data/a.set").string(), (dir.Path() / "Data/A.set").string());
  dir.Write("Data/B.SET", "2");
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "data/b.set").string(), (dir.Path() / "Data/B.SET").string());
}

TEST(PathResolver, PrefersTheExactSpellingAmongCaseTwins) {
  test::TempDir dir;
  dir.Write("Data/x.csv", "lower");
  dir.Write("Data/X.csv", "upper");
  PathResolver r;
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "Data/X.csv").filename(), "X.csv");
  EXPECT_EQ(r.Resolve(dir.WorkPath(), "Data/x.csv").filename(), "x.csv");
}

TEST(PathResolver, RootProgramFolder) {
  PathResolver r;
  EXPECT_EQ(NormalizeSeparators("/" + std::string("/Data\\GENSETS")), "/Data/GENSETS");
  EXPECT_EQ(r.Resolve("/", "//tmp").string(), "/tmp");
}

TEST(AtomicWrite, ReplacesWholeAndLeavesTheOldFileOnFailure) {
  test::TempDir dir;
  auto p = dir.Write("a.set", "old");
  WriteFileAtomically(p, "new contents");
  EXPECT_EQ(test::ReadFile(p), "new contents");
  // No temporary files are left behind.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) (void)e, ++files;
  EXPECT_EQ(files, 1);
  // Writing into a folder that does not exist fails and creates nothing.
  EXPECT_THROW(WriteFileAtomically(dir.Path() / "missing" / "b.set", "x"), std::exception);
  // A rename that cannot happen (the name is a non-empty folder) leaves that folder alone.
  dir.Write("busy/inner", "keep");
  EXPECT_THROW(WriteFileAtomically(dir.Path() / "busy", "x"), std::exception);
  EXPECT_EQ(test::ReadFile(dir.Path() / "busy/inner"), "keep");
  if (::geteuid() != 0) {
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    EXPECT_THROW(WriteFileAtomically(p, "lost"), std::exception);
    EXPECT_EQ(test::ReadFile(p), "new contents");
  }
}

}  // namespace
}  // namespace kx

namespace kx {
namespace {

TEST(AtomicWrite, UnchangedContentsAreNotRewritten) {
  test::TempDir dir;
  auto p = dir.Path() / "a.set";
  EXPECT_TRUE(WriteFileIfChanged(p, "one"));   // missing: written
  auto stamp = std::filesystem::last_write_time(p);
  EXPECT_FALSE(WriteFileIfChanged(p, "one"));  // same bytes: left alone
  EXPECT_EQ(std::filesystem::last_write_time(p), stamp);
  EXPECT_TRUE(WriteFileIfChanged(p, "two"));
  EXPECT_EQ(test::ReadFile(p), "two");
}

}  // namespace
}  // namespace kx
