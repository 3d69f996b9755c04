// kalvex-cli's start-up options: --version and --data, and an orderly end on a missing file.
#include <gtest/gtest.h>

#include <cstdio>

#include "support/TestSupport.h"

namespace kx {
namespace {

struct CliRun {
  int exitCode;
  std::string out;
};

CliRun RunCli(const std::string& args) {
  std::string cmd = std::string(KX_BIN_DIR) + "/kalvex-cli " + args + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
  int status = ::pclose(p);
  return {WEXITSTATUS(status), out};
}

TEST(CliStartup, PrintsItsVersion) {
  CliRun r = RunCli("--version");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Kalvex Rod91 9.1.0\n");
}

TEST(CliStartup, DataFolderIsTheWorkingFolder) {
  test::TempDir dir;
  dir.Write("Data/GENSETS/AlwaysOnTop.set", "\"Off\"\n");
  dir.Write("Data/GENSETS/Configs.set", "\"lbs\"\n0\n\"F\"\n\"Inches\"\n\"Fractions\"\n");
  dir.Write("Data/GENSETS/active.set", "\"Ftbw2\"\n");
  dir.Write("Data/GENSETS/RecentFiles.set", "0\n");
  CliRun r = RunCli("--data '" + dir.Path().string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("WorkPath: " + dir.WorkPath() + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("ActiveFormNumber: Ftbw2\n"), std::string::npos);
  EXPECT_NE(r.out.find("DimensionUnits: Inches\n"), std::string::npos);
  EXPECT_NE(r.out.find("PerUserMode: No\n"), std::string::npos);
}

TEST(CliStartup, MissingActiveSetEndsWithItsMessageAndNonZero) {
  test::TempDir dir;
  dir.Write("Data/GENSETS/AlwaysOnTop.set", "\"Off\"\n");
  dir.Write("Data/GENSETS/RecentFiles.set", "0\n");
  CliRun r = RunCli("--data '" + dir.Path().string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.out.find("Can't find file  \"active.set\"  Kalvex Pro is exiting. "),
            std::string::npos)
      << r.out;
}

}  // namespace
}  // namespace kx
