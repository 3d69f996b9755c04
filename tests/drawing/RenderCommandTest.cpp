// kalvex-cli render on the generated installation data: a PNG of the form with its values.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <filesystem>

#include "support/TestSupport.h"

namespace kx {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int Code;
  std::string Out;
};

CliRun RunCli(const std::string& args) {
  const std::string cmd = std::string(KX_BIN_DIR) + "/kalvex-cli " + args + " 2>&1";
  CliRun r{-1, {}};
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.Out += buf;
  const int status = ::pclose(p);
  r.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A private copy of the generated data tree: render writes the form's settings file.
bool CopyData(const test::TempDir& dir) {
  const fs::path data = KX_DATA_DIR;
  if (!fs::exists(data / "Data" / "Pipe" / "Pipe1.dxf") ||
      !fs::exists(fs::path(KX_BIN_DIR) / "kalvex-cli"))
    return false;
  fs::copy(data, dir.Path() / "data", fs::copy_options::recursive);
  return true;
}

TEST(RenderCommand, WritesThePngOfAForm) {
  test::TempDir dir;
  if (!CopyData(dir)) GTEST_SKIP() << "generated data or kalvex-cli not built";
  const std::string png = (dir.Path() / "pipe.png").string();
  const CliRun r = RunCli("--data " + (dir.Path() / "data").string() +
                          " render Pipe1 --set SelectedRow=5 --png " + png + " --size 800x600");
  ASSERT_EQ(r.Code, 0) << r.Out;
  EXPECT_NE(r.Out.find("values placed"), std::string::npos) << r.Out;
  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(800, 600));
  int navy = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) navy += image.pixelColor(x, y) == QColor(0, 0, 68);
  EXPECT_GT(navy, 500);
}

TEST(RenderCommand, ShowListsThePlacedValues) {
  test::TempDir dir;
  if (!CopyData(dir)) GTEST_SKIP() << "generated data or kalvex-cli not built";
  const CliRun r =
      RunCli("--data " + (dir.Path() / "data").string() + " show Pipe1 --set SelectedRow=5 --json");
  ASSERT_EQ(r.Code, 0) << r.Out;
  for (const char* key :
       {"\"placed\"", "\"drawing\"", "\"source\": \"table1 col ", "Pipe1.dxf", "\"lines\": "})
    EXPECT_NE(r.Out.find(key), std::string::npos) << key << "\n" << r.Out;
}

TEST(RenderCommand, RefusesBadArguments) {
  test::TempDir dir;
  if (!CopyData(dir)) GTEST_SKIP() << "generated data or kalvex-cli not built";
  const std::string data = "--data " + (dir.Path() / "data").string() + " render ";
  const std::string png = " --png " + (dir.Path() / "x.png").string();
  struct Case {
    std::string args;
    int code;
  } cases[] = {
      {"Pipe1", 2},                             // no --png
      {"Pipe1" + png + " --size 100000x5", 2},  // too large
      {"Pipe1" + png + " --size 12", 2},        // not WxH
      {"Pipe1" + png + " --set Nothing=1", 2},  // unknown field
      {"../../etc/x" + png, 2},                 // not a form number
  };
  for (const auto& c : cases) {
    const CliRun r = RunCli(data + c.args);
    EXPECT_EQ(r.Code, c.code) << c.args << "\n" << r.Out;
  }
  EXPECT_FALSE(fs::exists(dir.Path() / "x.png"));
}

}  // namespace
}  // namespace kx
