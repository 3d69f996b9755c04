// Building a form: captions from the find index, navigation buttons, the window reset and
// the flags every build sets, and forms without a builder.
#include <gtest/gtest.h>

#include "BuildTestHelpers.h"
#include "forms/OptionMenus.h"
#include "forms/SearchIndex.h"

namespace kx {
namespace {

using test::BuildWithStandIns;
using test::PrepareForm;
using test::TempDir;

struct Built {
  Built(const std::string& form, const std::function<void(AppState&)>& edit = {}) {
    test::WriteSearchFile(dir, {{"Ftsw1", "SocketWelded 90° Elbow", "Socketwelded Fittings", "B16.11"},
                                {"Flan1", "Weld Neck Flange", "ASME Flanges", "B16.5"},
                                {"Flan1", "WeldNeck Flange (B16.5)", "ignored", ""},
                                {"Pipe1", "Pipe Information", "Pipe", "B36.10M"}});
    PrepareForm(s, dir, form, edit);
    ok = BuildWithStandIns(s, dir).Ok;
  }
  TempDir dir;
  AppState s;
  bool ok = false;
};

TEST(Build, CaptionComesFromTheFindIndexWhenItHasTheForm) {
  const struct {
    const char* Form;
    const char* Caption;
    const char* SubSectorTitle;
  } cases[] = {
      {"Ftsw1", "SocketWelded 90° Elbow", "Socketwelded Fittings"},
      {"Ftsw2", "", "Socketwelded Fittings"},  // no record and no name of its own
      {"Flan1", "WeldNeck Flange (B16.5)", "ASME Flanges"},  // the last record wins
      {"Flan2", "Slip On Flange", "ASME Flanges"},
      {"Orif1", "Orifice Flange - WeldNeck", ""},
  };
  for (const auto& c : cases) {
    Built b(c.Form);
    ASSERT_TRUE(b.ok) << c.Form;
    EXPECT_EQ(b.s.ActiveFormName, c.Caption) << c.Form;
    EXPECT_EQ(b.s.View.Caption, c.Caption) << c.Form;
    EXPECT_EQ(b.s.SubSectorTitle, c.SubSectorTitle) << c.Form;
  }
}

TEST(Build, NavigationButtonsFollowThePlaceInTheSubSector) {
  const struct {
    const char* Form;
    bool Visible;
    std::array<bool, 4> Enabled;  // Start, Back, Forward, End
    int FormList;
  } cases[] = {
      {"Ftbw1", true, {false, false, true, true}, 1},
      {"Ftbw5", true, {true, true, true, true}, 1},
      {"Ftbw11", true, {true, true, false, false}, 1},
      {"Pipe1", false, {false, false, false, false}, 0},  // one-form sub-sectors hide them
      {"Flbs1", false, {false, false, false, false}, 0},
      {"SrrC1", false, {false, false, false, false}, 0},
      {"SrrA1", true, {false, false, true, true}, 1},
  };
  for (const auto& c : cases) {
    Built b(c.Form);
    ASSERT_TRUE(b.ok) << c.Form;
    const NavigationView& nav = b.s.View.Navigation;
    EXPECT_EQ(nav.ButtonsVisible, c.Visible) << c.Form;
    EXPECT_EQ(b.s.ShowFormList, c.FormList) << c.Form;
    if (c.Visible) EXPECT_EQ(nav.ButtonEnabled, c.Enabled) << c.Form;
  }
}

TEST(Build, EveryBuildStartsFromAResetWindow) {
  Built b("Flan1");
  ASSERT_TRUE(b.ok);
  EXPECT_TRUE(b.s.NotesImageVisible);
  EXPECT_EQ(b.s.SkipEmptyRows, 0);
  EXPECT_EQ(b.s.HasSizeList, "1");
  EXPECT_EQ(b.s.InfoLineShown[1], 1);
  // The next form is built from its own settings: no menu, flag or line of Flan1 survives.
  b.s.InfoLineShown[200] = 1;
  PrepareForm(b.s, b.dir, "Nuts1");
  ASSERT_TRUE(BuildWithStandIns(b.s, b.dir).Ok);
  for (const MenuView& m : b.s.View.Menus) EXPECT_FALSE(m.Visible) << m.Caption;
  EXPECT_FALSE(b.s.NotesImageVisible);
  EXPECT_EQ(b.s.SkipEmptyRows, 1);
  EXPECT_EQ(b.s.InfoLineShown[200], 0);
  EXPECT_EQ(b.s.UsesSecondRow[2], "no");
  EXPECT_EQ(b.s.FormsInSubSector, 2);
}

TEST(Build, CalculatorsWithoutSizeListDoNotHideTheListsOfLaterForms) {
  Built b("Psiz1");
  ASSERT_TRUE(b.ok);
  EXPECT_EQ(b.s.HasSizeList, "0");
  EXPECT_EQ(b.s.ScheduleText, "STD");
  EXPECT_FALSE(b.s.View.Navigation.ButtonsVisible);
  PrepareForm(b.s, b.dir, "Ftbw1");
  ASSERT_TRUE(BuildWithStandIns(b.s, b.dir).Ok);
  EXPECT_EQ(b.s.HasSizeList, "1");
}

TEST(Build, WallThicknessCalculatorKeepsItsToolbar) {
  Built b("Pwal1");
  ASSERT_TRUE(b.ok);
  b.s.View.Navigation.Toolbar3Visible = true;
  b.s.View.Navigation.Toolbar2Visible = false;
  BuildActiveForm(b.s);
  EXPECT_TRUE(b.s.View.Navigation.Toolbar3Visible);
  EXPECT_FALSE(b.s.View.Navigation.Toolbar2Visible);
  PrepareForm(b.s, b.dir, "Pipe1");
  ASSERT_TRUE(BuildWithStandIns(b.s, b.dir).Ok);
  EXPECT_FALSE(b.s.View.Navigation.Toolbar3Visible);
  EXPECT_TRUE(b.s.View.Navigation.Toolbar2Visible);
}

TEST(Build, FormsWithoutABuilderKeepThePreviousTables) {
  Built b("Nuts2");
  ASSERT_TRUE(b.ok);
  for (const char* form : {"Cfig1", "Nuts9", "nuts1"}) {
    b.s.ActiveFormNumber = form;
    BuildActiveForm(b.s);
    EXPECT_FALSE(b.s.FormBuilt) << form;
    EXPECT_EQ(b.s.TableName[1], "Nuts2") << form;
    EXPECT_EQ(b.s.ActiveFormNumber, form);
    for (const MenuView& m : b.s.View.Menus) EXPECT_FALSE(m.Visible);
  }
}

TEST(Build, MissingSettingsFileIsReportedAndTheBuildGoesOn) {
  TempDir dir;
  AppState s;
  s.WorkPath = dir.WorkPath();
  dir.MakeDir("Data/Nuts");
  s.ActiveFormNumber = "Nuts1";
  ASSERT_TRUE(BuildWithStandIns(s, dir).Ok);
  ASSERT_FALSE(test::Messages(s).empty());
  EXPECT_TRUE(s.FormBuilt);
}

TEST(Build, FindIndexReaderKeepsWhatItReadBeforeAnError) {
  TempDir dir;
  AppState s;
  s.WorkPath = dir.WorkPath();
  dir.Write("Data/GENSETS/SearchFile.csv",
            "\"Flan1\",\"WeldNeck Flange\",\"a\",\"b\",\"Flanges\",\"B16.5\"\n"
            "\"Flan2\",\"Slip On\"\n");
  LoadSearchFile(s);
  EXPECT_EQ(s.SearchRecords, 1);
  ASSERT_EQ(test::Messages(s).size(), 1u);
  EXPECT_EQ(test::Messages(s)[0], "ERROR 62 occurred at LoadSearchFile");
  EXPECT_EQ(s.FindIndexStandards.at(0).second, "B16.5");
  dir.Write("Data/GENSETS/SearchFile.csv", "\"Flan1\",\"A\",\"\",\"\",\"T\",\"S\"\n\n");
  LoadSearchFile(s);
  EXPECT_EQ(s.SearchRecords, 1);
  EXPECT_EQ(test::Messages(s).size(), 1u);
}

}  // namespace
}  // namespace kx
