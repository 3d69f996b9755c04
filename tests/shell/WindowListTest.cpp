// Reuse, switch and open of form windows, the four-window limit, the Window menu, the recent
// list and the arranging of windows.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/Navigation.h"
#include "shell/RecentFiles.h"
#include "shell/WindowList.h"

namespace kx {
namespace {

void Choose(test::ShellWorld& w, const std::string& form) {
  w.S.ActiveFormNumber = form;
  w.S.ActiveSector = form.substr(0, 2);
  SaveActiveTab(w.S);
  OpenActiveForm(w.S);
}

TEST(WindowList, SameSubSectorReusesTheActiveWindow) {
  test::ShellWorld w;
  Choose(w, "Flan1");
  Choose(w, "Flan2");
  EXPECT_EQ(w.Host->Count("create"), 1);
  EXPECT_EQ(w.S.OpenFormCount, 1);
  EXPECT_EQ(w.S.FormWindows[1].FormNumber, "Flan2");
  EXPECT_EQ(w.S.FormWindows[1].Caption, "Flan2 name");
}

TEST(WindowList, OtherSubSectorOpensAWindowAndTheRecentEntrySwitchesBack) {
  test::ShellWorld w;
  Choose(w, "Flan1");
  Choose(w, "Fldi1");
  EXPECT_EQ(w.Host->Count("create"), 2);
  EXPECT_EQ(w.S.ActiveWindow, 2);
  ASSERT_EQ(w.S.RecentFormNumbers[2], "Flan1");
  w.Host->Calls.clear();
  RecentMenuClick(w.S, 2);
  EXPECT_EQ(w.Host->Count("create"), 0);
  EXPECT_EQ(w.S.ActiveWindow, 1);
  EXPECT_EQ(w.Host->Calls.front(), "focus 1");
  EXPECT_EQ(w.S.RecentFormNumbers[1], "Flan1");
  EXPECT_EQ(w.S.MainCaption, "Kalvex Pro 9.1 Flan title");
}

TEST(WindowList, FifthWindowClosesTheOldestAndTheMenuListsFourNewestFirst) {
  test::ShellWorld w;
  for (const char* f : {"Flan1", "Fldi1", "Ftbw1", "Gflt1", "Vlfl1"}) Choose(w, f);
  EXPECT_EQ(w.Host->Count("close"), 1);
  EXPECT_TRUE(w.S.FormWindows[1].Closed);
  EXPECT_EQ(w.S.OpenFormCount, 4);
  EXPECT_EQ(w.S.OpenFormNumbers[1], "Vlfl1");
  EXPECT_EQ(w.S.OpenFormNumbers[2], "Gflt1");
  EXPECT_EQ(w.S.OpenFormNumbers[3], "Ftbw1");
  EXPECT_EQ(w.S.OpenFormNumbers[4], "Fldi1");
  EXPECT_EQ(w.S.ActiveWindow, 5);
  EXPECT_EQ(w.S.MainCaption, "Kalvex Pro VERSION 9.1 Vlfl title");
  // Slots are never reused.
  Choose(w, "Blnu1");
  EXPECT_EQ(w.S.WindowCount, 6);
  EXPECT_TRUE(w.S.FormWindows[2].Closed);
}

TEST(WindowList, RecentListHasNoDuplicatesAndKeepsNine) {
  test::ShellWorld w;
  const char* forms[] = {"Flan1", "Fldi1", "Ftbw1", "Gflt1", "Vlfl1",
                         "Blnu1", "Steu1", "Ftsc1", "Flaa1", "Flhb1"};
  for (const char* f : forms) Choose(w, f);
  EXPECT_EQ(w.S.RecentCount, 9);
  EXPECT_EQ(w.S.RecentFormNumbers[1], "Flhb1");
  EXPECT_EQ(w.S.RecentFormNumbers[9], "Fldi1");  // Flan1 dropped out
  Choose(w, "Ftsc1");                            // reopening moves it to the top
  EXPECT_EQ(w.S.RecentCount, 9);
  EXPECT_EQ(w.S.RecentFormNumbers[1], "Ftsc1");
  EXPECT_EQ(w.S.RecentFormNumbers[2], "Flhb1");
  for (int i = 1; i <= 9; ++i)
    for (int j = i + 1; j <= 9; ++j) EXPECT_NE(w.S.RecentFormNumbers[i], w.S.RecentFormNumbers[j]);
  // The file holds the same list.
  AppState again;
  again.WorkPath = w.S.WorkPath;
  LoadRecentFiles(again);
  EXPECT_EQ(again.RecentCount, 9);
  EXPECT_EQ(again.RecentFormNumbers[1], "Ftsc1");
  EXPECT_EQ(again.RecentFormNames[1], "Ftsc1 name");
}

TEST(WindowList, ClosingTheLastWindowHidesListAndButtons) {
  test::ShellWorld w;
  Choose(w, "Flan1");
  EXPECT_TRUE(w.S.FormListVisible);
  EXPECT_TRUE(w.S.OnTopButtonEnabled);
  FormWindowClosing(w.S, 1);
  EXPECT_EQ(w.S.OpenFormCount, 0);
  EXPECT_FALSE(w.S.FormListVisible);
  EXPECT_FALSE(w.S.OnTopButtonEnabled);
  EXPECT_FALSE(w.S.View.Navigation.ButtonsVisible);
  // A closed slot is never shown again: the same form opens a new window.
  Choose(w, "Flan1");
  EXPECT_EQ(w.S.WindowCount, 2);
  EXPECT_EQ(w.S.ActiveWindow, 2);
}

TEST(WindowList, CascadeAndStackPlaceTheOpenWindows) {
  test::ShellWorld w;
  for (const char* f : {"Flan1", "Fldi1", "Ftbw1"}) Choose(w, f);
  w.Host->Calls.clear();
  CascadeFormWindows(w.S, false);
  std::vector<std::string> places;
  for (const auto& c : w.Host->Calls)
    if (c.rfind("place", 0) == 0) places.push_back(c);
  EXPECT_EQ(places,
            (std::vector<std::string>{"place 1 0,0", "place 2 300,300", "place 3 600,600"}));
  EXPECT_EQ(w.S.ActiveWindow, 3);
  w.Host->Calls.clear();
  CascadeFormWindows(w.S, true);
  EXPECT_EQ(
      w.Host->Count("place 1 0,0") + w.Host->Count("place 2 0,0") + w.Host->Count("place 3 0,0"),
      3);
}

TEST(WindowList, RebuildingEveryWindowEndsOnTheActiveOne) {
  test::ShellWorld w;
  for (const char* f : {"Flan1", "Fldi1", "Ftbw1"}) Choose(w, f);
  FormWindowClosing(w.S, 1);
  FormWindowActivate(w.S, 2);
  w.Host->Calls.clear();
  RebuildEveryWindow(w.S);
  std::vector<std::string> builds;
  for (const auto& c : w.Host->Calls)
    if (c.rfind("build", 0) == 0) builds.push_back(c);
  EXPECT_EQ(builds, (std::vector<std::string>{"build 3 Ftbw1", "build 2 Fldi1"}));
  EXPECT_EQ(w.S.ActiveWindow, 2);
  EXPECT_EQ(w.S.ActiveFormNumber, "Fldi1");
}

TEST(WindowList, ActivatingAWindowRebuildsItsFormAndRecordsIt) {
  test::ShellWorld w;
  Choose(w, "Flan3");
  Choose(w, "Fldi2");
  w.Host->Calls.clear();
  FormWindowActivate(w.S, 1);
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan3");
  EXPECT_EQ(w.File("Data/GENSETS/active.set"), "\"Flan3\"\n");
  EXPECT_EQ(w.Host->Calls, std::vector<std::string>{"build 1 Flan3"});
}

TEST(WindowList, ResizeBelowTheMinimumOrOfAnotherWindowDoesNotRebuild) {
  test::ShellWorld w;
  Choose(w, "Flan1");
  Choose(w, "Fldi1");
  w.Host->Calls.clear();
  FormWindowResize(w.S, 2, 8999, 8000, 8900, 7500, false);
  FormWindowResize(w.S, 2, 12000, 8000, 11900, 7500, true);
  FormWindowResize(w.S, 1, 12000, 8000, 11900, 7500, false);
  EXPECT_EQ(w.Host->Count("build"), 0);
  FormWindowResize(w.S, 2, 12000, 8000, 11900, 7500, false);
  EXPECT_EQ(w.Host->Calls, std::vector<std::string>{"build 2 Fldi1"});
  EXPECT_EQ(w.S.Window.WidthTwips, 12000);
}

}  // namespace
}  // namespace kx
