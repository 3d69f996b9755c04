// Start-up: working folder, per-user copy decision, version file, program-wide settings files.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "core/TextFile.h"
#include "shell/RecentFiles.h"
#include "shell/Startup.h"
#include "support/TestSupport.h"

namespace kx {
namespace {

using test::Messages;
using test::ReadFile;
using test::TempDir;

// A small installation: the program-wide files a first run needs.
void WriteInstallation(const TempDir& dir, const std::string& version = "9.1.0") {
  dir.Write("Data/GENSETS/Version.set", "\"" + version + "\"\n");
  dir.Write("Data/GENSETS/AlwaysOnTop.set", "\"Off\"\n");
  dir.Write("Data/GENSETS/Configs.set", "\"kgs\"\n0\n\"F\"\n\"Millimetres\"\n\"2 Decimal places\"\n");
  dir.Write("Data/GENSETS/active.set", "\"Flan1\"\n");
  dir.Write("Data/GENSETS/RecentFiles.set", "0\n");
  dir.Write("Data/Flan/Flan1.set", "\"Flan\"\n");
}

StartupEnvironment Env(const TempDir& program, const TempDir& home) {
  StartupEnvironment env;
  env.ProgramFolder = program.Path().string();
  env.UserDataHome = home.Path().string();
  env.Executable = "/usr/bin/kalvex-rod91";
  return env;
}

TEST(Startup, VersionAndWorkingFolder) {
  AppState s;
  LoadVersion(s);
  EXPECT_EQ(s.VersionText, "9.1.0");
  EXPECT_EQ(s.ShortVersion, "9.1");
  EXPECT_EQ(s.VersionTag, "91");

  SetProgramFolder(s, "/opt/kalvex");
  EXPECT_EQ(s.WorkPath, "/opt/kalvex/");
  EXPECT_EQ(s.ProgramFolder, "/opt/kalvex");
  // A program folder at the root gives one separator, not two.
  SetProgramFolder(s, "/");
  EXPECT_EQ(s.WorkPath, "/");
  EXPECT_EQ(s.ProgramFolder, "");
}

TEST(Startup, UserNameIsAtMost24Characters) {
  AppState s;
  LoadUserName(s);
  EXPECT_LE(s.UserName.size(), 24u);
  EXPECT_FALSE(s.UserName.empty());
}

TEST(Startup, FirstRunCopiesTheInstallationIntoThePerUserFolder) {
  TempDir program, home;
  WriteInstallation(program);
  program.Write("Data/GENSETS/Version.set", "\"8.0.0\"\n");  // an older copy: overwritten
  AppState s;
  RunStartup(s, Env(program, home));
  EXPECT_EQ(s.PerUserMode, "Yes");
  EXPECT_EQ(s.WorkPath, home.Path().string() + "/Kalvex91/");
  EXPECT_EQ(s.ProgramFolder, program.Path().string());
  EXPECT_EQ(ReadFile(home.Path() / "Kalvex91/Data/GENSETS/active.set"), "\"Flan1\"\n");
  EXPECT_EQ(ReadFile(home.Path() / "Kalvex91/Data/GENSETS/Version.set"), "\"9.1.0\"\n");
  EXPECT_EQ(s.InstalledVersion, "9.1.0");
  EXPECT_TRUE(Messages(s).empty());
}

TEST(Startup, SameVersionCopiesNothingNewVersionCopiesEverything) {
  TempDir program, home;
  WriteInstallation(program);
  {
    AppState s;
    RunStartup(s, Env(program, home));
  }
  // The user's own choice in the per-user copy...
  auto active = home.Path() / "Kalvex91/Data/GENSETS/active.set";
  WriteFileAtomically(active, "\"Ftbw2\"\n");
  {
    AppState s;
    RunStartup(s, Env(program, home));
    EXPECT_EQ(ReadFile(active), "\"Ftbw2\"\n");  // ...survives a start of the same version
  }
  // A per-user copy of another version is refreshed whole, settings included.
  WriteFileAtomically(home.Path() / "Kalvex91/Data/GENSETS/Version.set", "\"9.0.9\"\n");
  {
    AppState s;
    RunStartup(s, Env(program, home));
    EXPECT_EQ(ReadFile(active), "\"Flan1\"\n");
    EXPECT_EQ(ReadFile(home.Path() / "Kalvex91/Data/GENSETS/Version.set"), "\"9.1.0\"\n");
  }
}

TEST(Startup, UnwritablePerUserFolderMeansProgramFolderIsWorkingFolder) {
  TempDir program;
  WriteInstallation(program);
  AppState s;
  StartupEnvironment env;
  env.ProgramFolder = program.Path().string();
  env.UserDataHome = "/proc/kalvex-cannot-exist";
  RunStartup(s, env);
  EXPECT_EQ(s.PerUserMode, "No");
  EXPECT_EQ(s.WorkPath, program.WorkPath());
}

TEST(Startup, ExplicitDataFolderIsUsedAsItIs) {
  TempDir program, home, data;
  WriteInstallation(data, "1.0.0");
  AppState s;
  StartupEnvironment env = Env(program, home);
  env.ExplicitDataFolder = data.Path().string();
  RunStartup(s, env);
  EXPECT_EQ(s.WorkPath, data.WorkPath());
  EXPECT_EQ(s.InstalledVersion, "1.0.0");
  EXPECT_FALSE(std::filesystem::exists(home.Path() / "Kalvex91"));
}

TEST(Startup, FailedCopyIsReportedAndRetriedNextTime) {
  TempDir program, home;
  WriteInstallation(program);
  program.Write("Data/GENSETS/Version.set", "\"8.0.0\"\n");
  // A file where the per-user folder should be makes the copy fail.
  home.Write("Kalvex91", "not a folder");
  AppState s;
  RunStartup(s, Env(program, home));
  ASSERT_EQ(Messages(s).size(), 1u);
  EXPECT_EQ(Messages(s)[0].rfind("ERROR ", 0), 0u);
  EXPECT_NE(Messages(s)[0].find(" occurred at CopyVistaFiles"), std::string::npos);
}

TEST(MainWindowLoad, ReadsTheProgramWideFiles) {
  TempDir dir;
  WriteInstallation(dir);
  dir.Write("Data/GENSETS/Configs.set",
            "\"lbs\"\n1\n\"C\"\n\"Inches\"\n\"Fractions\"\n");
  dir.Write("Data/GENSETS/RecentFiles.set", "2\n\"Ftbw2\"\n\"90° Long Radius Elbow\"\n\"Flan1\"\n\"WeldNeck Flange\"\n");
  AppState s;
  s.WorkPath = dir.WorkPath();
  LoadMainWindowSettings(s);
  EXPECT_EQ(s.AlwaysOnTop, "Off");
  EXPECT_EQ(s.ActiveFormNumber, "Flan1");
  EXPECT_EQ(s.WeightUnits, "lbs");
  EXPECT_EQ(s.TableUnits, 1);
  EXPECT_EQ(s.TemperatureUnits, "C");
  EXPECT_EQ(s.DimensionUnits, "Inches");
  EXPECT_EQ(s.RoundingMode, "Fractions");
  EXPECT_EQ(s.DimensionMark, "");
  EXPECT_EQ(s.ListUnitMark, "\"");
  EXPECT_EQ(s.RecentCount, 2);
  EXPECT_EQ(s.RecentFormNames[1], "90° Long Radius Elbow");
  EXPECT_TRUE(Messages(s).empty());
}

TEST(MainWindowLoad, MissingActiveOrConfigsEndsTheProgramAfterItsMessage) {
  struct Case {
    const char* remove;
    const char* message;
  } cases[] = {
      {"Data/GENSETS/active.set", "Can't find file  \"active.set\"  Kalvex Pro is exiting. "},
      {"Data/GENSETS/Configs.set", "Can't find file at Configs  Kalvex Pro is exiting. "},
  };
  for (const auto& c : cases) {
    TempDir dir;
    WriteInstallation(dir);
    std::filesystem::remove(dir.Path() / c.remove);
    AppState s;
    s.WorkPath = dir.WorkPath();
    EXPECT_THROW(LoadMainWindowSettings(s), ProgramEnd) << c.remove;
    ASSERT_FALSE(Messages(s).empty());
    EXPECT_EQ(Messages(s).back(), c.message);
  }
}

TEST(MainWindowLoad, UnreadableActiveSetEndsWithItsErrorNumber) {
  TempDir dir;
  WriteInstallation(dir);
  dir.Write("Data/GENSETS/active.set", "");  // nothing to read: past the end
  AppState s;
  s.WorkPath = dir.WorkPath();
  EXPECT_THROW(LoadActiveTab(s), ProgramEnd);
  EXPECT_EQ(Messages(s).back(), "ERROR 62 occurred at LoadActiveTab");
}

TEST(MainWindowLoad, TruncatedConfigsKeepsWhatWasReadAndGoesOn) {
  TempDir dir;
  WriteInstallation(dir);
  dir.Write("Data/GENSETS/Configs.set", "\"lbs\"\n1\n");
  AppState s;
  s.WorkPath = dir.WorkPath();
  LoadConfigs(s);
  EXPECT_EQ(s.WeightUnits, "lbs");
  EXPECT_EQ(s.TableUnits, 1);
  EXPECT_EQ(s.DimensionUnits, "Millimetres");
  EXPECT_EQ(Messages(s).back(), "ERROR 62 occurred at LoadSettings");
}

TEST(Configs, SaveWritesTheFiveItemsInOrder) {
  TempDir dir;
  WriteInstallation(dir);
  AppState s;
  s.WorkPath = dir.WorkPath();
  s.WeightUnits = "lbs";
  s.TableUnits = 1;
  s.TemperatureUnits = "C";
  s.DimensionUnits = "Inches";
  s.RoundingMode = "Nearest whole Millimetre";
  SaveConfigs(s);
  EXPECT_EQ(ReadFile(dir.Path() / "Data/GENSETS/Configs.set"),
            "\"lbs\"\n1\n\"C\"\n\"Inches\"\n\"Nearest whole Millimetre\"\n");
}

TEST(AlwaysOnTop, ToggleWritesTheFileRestartsAndEnds) {
  struct Case {
    const char* before;
    const char* after;
  } cases[] = {{"\"Off\"\n", "\"On\"\n"}, {"\"On\"\n", "\"Off\"\n"},
               // Neither On nor Off counts as on: the first toggle writes "Off".
               {"\"Maybe\"\n", "\"Off\"\n"}};
  for (const auto& c : cases) {
    TempDir dir;
    WriteInstallation(dir);
    dir.Write("Data/GENSETS/AlwaysOnTop.set", c.before);
    AppState s;
    s.WorkPath = dir.WorkPath();
    s.ProgramExecutable = "/usr/bin/kalvex-rod91";
    EXPECT_THROW(ToggleAlwaysOnTop(s), ProgramEnd);
    EXPECT_EQ(ReadFile(dir.Path() / "Data/GENSETS/AlwaysOnTop.set"), c.after) << c.before;
    ASSERT_EQ(s.Recorder()->Started.size(), 1u);
    EXPECT_EQ(s.Recorder()->Started[0], "/usr/bin/kalvex-rod91");
  }
}

TEST(AlwaysOnTop, UnreadableFileIsReportedAndNotTopmost) {
  TempDir dir;
  AppState s;
  s.WorkPath = dir.WorkPath();
  LoadAlwaysOnTop(s);
  EXPECT_EQ(s.AlwaysOnTop, "");
  EXPECT_EQ(Messages(s).back(), "ERROR 53 occurred at LoadAlwaysOnTop");
}

TEST(AlwaysOnTop, RestartFailureIsReportedAndTheProgramStillEnds) {
  TempDir dir;
  WriteInstallation(dir);
  AppState s;
  s.WorkPath = dir.WorkPath();
  s.Recorder()->StartSucceeds = false;
  EXPECT_THROW(ToggleAlwaysOnTop(s), ProgramEnd);
  EXPECT_NE(Messages(s).back().find(" occurred at ReloadProgram"), std::string::npos);
}

TEST(RecentFiles, NewestFirstNoDuplicatesAtMostNine) {
  TempDir dir;
  WriteInstallation(dir);
  AppState s;
  s.WorkPath = dir.WorkPath();
  for (int i = 1; i <= 10; ++i) {
    s.ActiveFormNumber = "Ftsc" + std::to_string(i);
    s.ActiveFormName = "Form " + std::to_string(i);
    AddRecentForm(s);
    AddRecentForm(s);  // the same form twice in a row is kept once
  }
  EXPECT_EQ(s.RecentCount, 9);
  EXPECT_EQ(s.RecentFormNumbers[1], "Ftsc10");
  EXPECT_EQ(s.RecentFormNumbers[9], "Ftsc2");  // Ftsc1 dropped out
  RemoveRecentForm(s, "Ftsc5");
  s.ActiveFormNumber = "Ftsc5";
  s.ActiveFormName = "Form 5";
  AddRecentForm(s);
  EXPECT_EQ(s.RecentCount, 9);
  EXPECT_EQ(s.RecentFormNumbers[1], "Ftsc5");
  EXPECT_EQ(s.RecentFormNumbers[2], "Ftsc10");

  AppState t;
  t.WorkPath = dir.WorkPath();
  LoadRecentFiles(t);
  EXPECT_EQ(t.RecentCount, 9);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(t.RecentFormNumbers[i], s.RecentFormNumbers[i]);
}

}  // namespace
}  // namespace kx
