// Memory files of the catalogue, the Toolbar2 steps, the enabled buttons and the form list.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/Host.h"
#include "shell/Commands.h"
#include "shell/Navigation.h"
#include "shell/WindowList.h"

namespace kx {
namespace {

TEST(Navigation, TargetsOfTheFourButtons) {
  struct Case {
    const char* active;
    int forms;
    NavButton button;
    const char* target;  // "" when the button does nothing
  } cases[] = {
      {"Flan1", 7, NavButton::Start, ""},       {"Flan3", 7, NavButton::Start, "Flan1"},
      {"Flan1", 7, NavButton::Back, ""},        {"Flan2", 7, NavButton::Back, "Flan1"},
      {"Ftsc10", 26, NavButton::Back, "Ftsc9"}, {"Ftsc9", 26, NavButton::Forward, "Ftsc10"},
      {"Flan7", 7, NavButton::Forward, ""},     {"Flan9", 7, NavButton::Back, ""},
      {"Flaa1", 2, NavButton::End, "Flaa2"},    {"Flan7", 7, NavButton::End, "Flan7"},
  };
  for (const auto& c : cases) {
    auto t = NavigationTarget(c.active, c.forms, c.button);
    EXPECT_EQ(t.value_or(""), c.target) << c.active << " button " << static_cast<int>(c.button);
  }
}

TEST(Navigation, EnabledButtonsAtTheEndsOfASubSector) {
  struct Case {
    const char* form;
    int forms;
    std::array<bool, 4> enabled;
  } cases[] = {
      {"Flan1", 7, {false, false, true, true}},
      {"Flan4", 7, {true, true, true, true}},
      {"Flan7", 7, {true, true, false, false}},
      {"Flhb1", 1, {false, false, false, false}},
  };
  for (const auto& c : cases) {
    AppState s;
    s.ActiveFormNumber = c.form;
    s.FormsInSubSector = c.forms;
    EnableNavigationButtons(s);
    EXPECT_EQ(s.View.Navigation.ButtonEnabled, c.enabled) << c.form;
  }
}

TEST(Navigation, ForwardAndBackStepBetweenFtsc9AndFtsc10InOneWindow) {
  test::ShellWorld w;
  w.S.ActiveFormNumber = "Ftsc9";
  w.S.ActiveSector = "Ft";
  SaveActiveTab(w.S);
  OpenActiveForm(w.S);
  NavigationClick(w.S, NavButton::Forward);
  EXPECT_EQ(w.S.ActiveFormNumber, "Ftsc10");
  EXPECT_EQ(w.File("Data/GENSETS/active.set"), "\"Ftsc10\"\n");
  EXPECT_EQ(w.File("Data/Ftsc/Ftsc.set"), "\"Ftsc10\"\n");
  NavigationClick(w.S, NavButton::Back);
  EXPECT_EQ(w.S.ActiveFormNumber, "Ftsc9");
  EXPECT_EQ(w.Host->Count("create"), 1);
  EXPECT_EQ(w.S.FormListEntries.size(), 26u);
  EXPECT_EQ(w.S.FormListEntries[0], "Ftsc1 name");  // trimmed
}

TEST(Navigation, SteppingGasketsWritesTheirOwnSectorCodeNotTheCatalogues) {
  test::ShellWorld w;
  w.S.ActiveSector = "Ga";
  w.S.ActiveSubSector = "Gflt";
  OpenSubSector(w.S);
  ASSERT_EQ(w.S.ActiveFormNumber, "Gflt1");
  NavigationClick(w.S, NavButton::Forward);
  EXPECT_EQ(w.File("Data/GENSETS/Gf.set"), "\"Gflt2\"\n");
  EXPECT_EQ(w.File("Data/GENSETS/Ga.set"), "\"Gflt1\"\n");
  ToolbarButtonClick(w.S, 3);  // Gaskets
  EXPECT_EQ(w.S.ActiveFormNumber, "Gflt1");
}

TEST(Navigation, FormListChoiceKeepsTheListAndOpensTheForm) {
  test::ShellWorld w;
  w.S.ActiveFormNumber = "Flan1";
  w.S.ActiveSector = "Fl";
  OpenActiveForm(w.S);
  w.S.FormListEntries = {"kept"};
  FormListClick(w.S, 3);
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan3");
  EXPECT_EQ(w.S.ActiveFormName, "Flan3 name");
  EXPECT_EQ(w.S.FormListEntries, std::vector<std::string>{"kept"});
  EXPECT_EQ(w.S.FormListText, "Flan3 name");
  // The next build refills it.
  NavigationClick(w.S, NavButton::Forward);
  EXPECT_EQ(w.S.FormListEntries.size(), 7u);
}

TEST(Navigation, MissingSectorFileKeepsTheFormAndReportsIt) {
  test::ShellWorld w;
  w.S.ActiveFormNumber = "Flan2";
  w.S.ActiveSector = "Nu";
  LoadActiveSectorTab(w.S);
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan2");
  w.S.ActiveSubSector = "Nuts";
  LoadActiveSubSectorTab(w.S);
  EXPECT_EQ(test::Messages(w.S),
            (std::vector<std::string>{"ERROR 53 occurred at 'LoadActiveSectorTab",
                                      "ERROR 53 occurred at LoadActiveSubSectorTab"}));
}

TEST(Navigation, UnwritableMemoryFileEndsTheProgramFromSaveActiveTab) {
  test::ShellWorld w;
  w.S.ActiveFormNumber = "Zzzz1";  // its sub-sector has no folder to write into
  w.S.ActiveSector = "Fl";
  EXPECT_THROW(SaveActiveTab(w.S), ProgramEnd);
  ASSERT_EQ(test::Messages(w.S).size(), 1u);
  EXPECT_EQ(test::Messages(w.S)[0].rfind("ERROR ", 0), 0u);
  EXPECT_NE(test::Messages(w.S)[0].find(" occurred at SaveActiveTab"), std::string::npos);
}

TEST(Navigation, OneFormSubSectorHidesTheButtonsAndTheNextFormShowsThem) {
  test::ShellWorld w;
  w.S.ActiveSector = "Fl";
  w.S.ActiveSubSector = "Flhb";
  OpenSubSector(w.S);
  EXPECT_FALSE(w.S.View.Navigation.ButtonsVisible);
  EXPECT_FALSE(w.S.FormListVisible);
  w.S.ActiveSubSector = "Flan";
  OpenSubSector(w.S);
  EXPECT_TRUE(w.S.View.Navigation.ButtonsVisible);
  EXPECT_TRUE(w.S.FormListVisible);
}

}  // namespace
}  // namespace kx
