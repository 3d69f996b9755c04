// The catalogue tables and the dispatch of the sector toolbar and catalogue menu commands.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/Host.h"
#include "shell/Catalogue.h"
#include "shell/Commands.h"
#include "shell/WindowList.h"

namespace kx {
namespace {

TEST(Catalogue, SeventeenSectorsFortyTwoSubSectorsAndOneHundredNinetyForms) {
  int subs = 0, forms = 0;
  for (const auto& sector : Sectors()) {
    subs += static_cast<int>(sector.SubSectors.size());
    for (const auto& sub : sector.SubSectors) {
      forms += sub.Forms;
      EXPECT_EQ(sub.Code.size(), 4u) << sub.Code;
    }
  }
  EXPECT_EQ(Sectors().size(), 17u);
  EXPECT_EQ(subs, 42);
  EXPECT_EQ(forms, 190);
}

TEST(Catalogue, ToolbarButtonsKeysTagsAndMenus) {
  const auto& b = ToolbarButtons();
  ASSERT_EQ(b.size(), 22u);
  EXPECT_EQ(b[1].Key, "Flanges");
  EXPECT_EQ(b[1].Tag, "Fl");
  ASSERT_EQ(b[1].Menu.size(), 11u);
  EXPECT_EQ(b[1].Menu[8].Text, "DIN Flanges");
  EXPECT_EQ(b[1].Menu[8].Key, "Fldi");
  EXPECT_EQ(b[0].Menu[1].Key, "FTsc");  // the toolbar's spelling of the threaded sub-sector
  EXPECT_EQ(b[10].Menu[2].Text, "Witch Hat Type");
  EXPECT_TRUE(b[5].Menu.empty());  // Nuts is a plain button
  EXPECT_EQ(b[kAlwaysOnTopButton - 1].Tag, "Al");
  EXPECT_EQ(b[21].Tag, "Fi");
}

TEST(Catalogue, MenuCarriesTheMenuSpellingOfTheThreadedSubSector) {
  const auto& m = CatalogueMenu();
  ASSERT_EQ(m[0].Children.size(), 3u);
  EXPECT_EQ(m[0].Children[1].SubSector, "Ftsc");
  EXPECT_EQ(m[0].Children[1].Sector, "Ft");
  EXPECT_EQ(m[5].Text, "Nuts");
  EXPECT_EQ(m[5].SubSector, "Nuts");
  EXPECT_EQ(m[5].Action, CatalogueAction::RunSectorCommand);
  EXPECT_TRUE(CatalogueItemCheckable("Stus"));
  EXPECT_FALSE(CatalogueItemCheckable("Gflt"));
}

TEST(Commands, ButtonFaceOpensTheSectorsFormAndMenuEntryTheSubSectors) {
  test::ShellWorld w;
  w.Dir.Write("Data/GENSETS/Fl.set", "\"Flan4\"\n");
  w.Dir.Write("Data/Fldi/Fldi.set", "\"Fldi3\"\n");
  ToolbarButtonClick(w.S, 2);
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan4");
  ToolbarMenuClick(w.S, 2, 8);  // DIN Flanges
  EXPECT_EQ(w.S.ActiveFormNumber, "Fldi3");
  EXPECT_EQ(w.File("Data/GENSETS/Fl.set"), "\"Fldi3\"\n");
  // The threaded entry's "FTsc" finds the folder Ftsc.
  w.Dir.Write("Data/Ftsc/Ftsc.set", "\"Ftsc9\"\n");
  ToolbarMenuClick(w.S, 1, 1);
  EXPECT_EQ(w.S.ActiveFormNumber, "Ftsc9");
  // The catalogue menu's sub-menu entry behaves as the toolbar's entry.
  CatalogueMenuClick(w.S, "Fl", "Flan", true);
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan4");  // the ASME B16.5 form shown last
  EXPECT_TRUE(test::Messages(w.S).empty());
}

TEST(Commands, ToolsChangeNeitherTheFormNorAnySettingsFile) {
  test::ShellWorld w;
  w.S.ActiveFormNumber = "Flan1";
  w.S.ActiveSector = "Fl";
  OpenActiveForm(w.S);
  const std::string active = w.File("Data/GENSETS/active.set");
  w.Host->Calls.clear();
  for (int button : {18, 19, 22}) ToolbarButtonClick(w.S, button);
  EXPECT_EQ(w.Host->Tools,
            (std::vector<ShellTool>{ShellTool::Converter, ShellTool::Configs, ShellTool::Find}));
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan1");
  EXPECT_EQ(w.File("Data/GENSETS/active.set"), active);
  EXPECT_TRUE(w.Host->Calls.empty());
}

TEST(Commands, AlwaysOnTopSavesThePositionFlipsTheSettingAndRestarts) {
  test::ShellWorld w;
  w.Dir.Write("Data/GENSETS/AlwaysOnTop.set", "\"Off\"\n");
  w.S.ProgramExecutable = "/opt/kalvex/bin/kalvex-rod91";
  EXPECT_THROW(ToolbarButtonClick(w.S, 20), ProgramEnd);
  EXPECT_EQ(w.Host->Calls.front(), "save position");
  EXPECT_EQ(w.File("Data/GENSETS/AlwaysOnTop.set"), "\"On\"\n");
  EXPECT_EQ(w.S.Recorder()->Started, std::vector<std::string>{"/opt/kalvex/bin/kalvex-rod91"});
}

TEST(Commands, LegacyProgramMissingIsReportedAndTheProgramGoesOn) {
  test::ShellWorld w;
  w.S.ProgramExecutable = (w.Dir.Path() / "bin" / "kalvex-rod91").string();
  EXPECT_FALSE(StartLegacyProgram(w.S));
  ASSERT_EQ(test::Messages(w.S).size(), 1u);
  EXPECT_NE(test::Messages(w.S)[0].find("kalvex-vaz90a"), std::string::npos);
  EXPECT_TRUE(w.S.Recorder()->Started.empty());
  // Present: it is started and this program ends.
  w.Dir.Write("bin/kalvex-vaz90a", "");
  EXPECT_THROW(StartLegacyProgram(w.S), ProgramEnd);
  EXPECT_EQ(w.S.Recorder()->Started,
            std::vector<std::string>{(w.Dir.Path() / "bin" / "kalvex-vaz90a").string()});
}

}  // namespace
}  // namespace kx
