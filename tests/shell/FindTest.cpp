// The wildcard matcher, the find index and search, notes files and the maker's links.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "shell/Commands.h"
#include "shell/Find.h"
#include "shell/WindowList.h"

namespace kx {
namespace {

TEST(Find, WildcardMatchesTheWholeText) {
  struct Case {
    const char* text;
    const char* pattern;
    bool match;
  } cases[] = {
      {"WELDNECK FLANGE", "*FLANGE*", true},
      {"WELDNECK FLANGE", "FLANGE", false},
      {"FLANGE", "F?ANGE", true},
      {"FLANGE", "F?NGE", false},
      {"CLASS 150", "*#*", true},
      {"CLASS", "*#*", false},
      {"A1", "?#", true},
      {"AB", "?#", false},
      {"TEE", "[S-U]EE", true},
      {"VEE", "[S-U]EE", false},
      {"TEE", "[!S-U]EE", false},
      {"VEE", "[!S-U]EE", true},
      {"BEE", "[ABC]EE", true},
      {"A-B", "A[-]B", true},
      {"A*B", "A[*]B", true},
      {"AXB", "A[*]B", false},
      {"A?B", "A[?]B", true},
      {"[ABC", "*[AB*", true},  // unclosed bracket stands for itself
      {"", "**", true},
      {"", "", true},
      {"X", "", false},
      {"90° ELBOW", "90? ELBOW", true},  // one character, however many bytes
      {"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAB", "*A*A*A*A*A*A*A*C", false},
      {"MISSISSIPPI", "M*SS*PI", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
}

TEST(Find, UpperTextFoldsLatinLetters) {
  EXPECT_EQ(UpperText("weldneck flange é"), "WELDNECK FLANGE É");
}

TEST(Find, SearchLooksAtNameFurtherTextsAndTitleInAnyCase) {
  test::ShellWorld w;
  LoadSearchFile(w.S);
  ASSERT_EQ(w.S.SearchRecords, 7 + 2 + 5 + 1 + 26 + 11 + 3 + 9 + 4 + 6);
  FindForms(w.S, "fldi3");  // form name
  ASSERT_EQ(w.S.FindResults.size(), 1u);
  EXPECT_EQ(w.S.FindResults[0].Text, "Fldi3 name");
  FindForms(w.S, "gflt TEXT");  // further text
  EXPECT_EQ(w.S.FindResults.size(), 3u);
  FindForms(w.S, "flhb TITLE");  // sub-sector title
  EXPECT_EQ(w.S.FindResults.size(), 1u);
  FindForms(w.S, "");  // everything
  EXPECT_EQ(static_cast<int>(w.S.FindResults.size()), w.S.SearchRecords);
  FindForms(w.S, "Flan#");
  EXPECT_EQ(w.S.FindResults.size(), 7u);
  FindForms(w.S, "Flan[2-3] ");
  EXPECT_EQ(w.S.FindResults.size(), 2u);
}

TEST(Find, NoMatchListsNoResultsFoundWhichOpensRecordOne) {
  test::ShellWorld w;
  LoadSearchFile(w.S);
  FindForms(w.S, "zzz");
  ASSERT_EQ(w.S.FindResults.size(), 1u);
  EXPECT_EQ(w.S.FindResults[0].Text, "No results found");
  EXPECT_TRUE(OpenFindResult(w.S, 0));
  EXPECT_EQ(w.S.ActiveFormNumber, "Flan1");
  EXPECT_EQ(w.File("Data/GENSETS/active.set"), "\"Flan1\"\n");
}

TEST(Find, DoubleClickedResultOpensItsForm) {
  test::ShellWorld w;
  LoadSearchFile(w.S);
  FindForms(w.S, "ftsc12");
  ASSERT_TRUE(OpenFindResult(w.S, 0));
  EXPECT_EQ(w.S.ActiveFormNumber, "Ftsc12");
  EXPECT_EQ(w.S.FormWindows[1].FormNumber, "Ftsc12");
  EXPECT_EQ(w.S.RecentFormNames[1], "Ftsc12 name");
}

TEST(Find, MissingIndexIsReportedAndEverySearchFindsNothing) {
  test::TempDir dir;
  AppState s;
  s.WorkPath = dir.WorkPath();
  LoadSearchFile(s);
  EXPECT_EQ(test::Messages(s), std::vector<std::string>{"ERROR 53 occurred at LoadSearchFile"});
  FindForms(s, "");
  ASSERT_EQ(s.FindResults.size(), 1u);
  EXPECT_EQ(s.FindResults[0].Text, "No results found");
  EXPECT_FALSE(OpenFindResult(s, 0));  // no record 1 to open
}

TEST(Find, TruncatedIndexKeepsTheCompleteRecords) {
  test::TempDir dir;
  dir.Write("Data/GENSETS/SearchFile.csv",
            "\"Flan1\",\"WeldNeck Flange\",\"a\",\"b\",\"ASME B16.5 Flanges\",\"B16.5\"\n"
            "\"Flan2\",\"Slip On\"\n");
  AppState s;
  s.WorkPath = dir.WorkPath();
  LoadSearchFile(s);
  EXPECT_EQ(s.SearchRecords, 1);
  EXPECT_EQ(test::Messages(s), std::vector<std::string>{"ERROR 62 occurred at LoadSearchFile"});
}

TEST(Find, NotesFileAndCaptionOfTheActiveForm) {
  struct Case {
    const char* form;
    const char* units;
    const char* file;  // "" when the form has no notes
    const char* caption;
  } cases[] = {
      {"Psiz1", "Millimetres", "PipeSizeNotes.txt", "Pipe Size Calculation Notes"},
      {"Pwal1", "Inches", "PipeWallCalcNotes.txt", "Pipe Wall Calculation Notes"},
      {"Grtj1", "Millimetres", "Grtj1.txt", "Tolerances - RTJ soft iron ring type R"},
      {"Grtj2", "Inches", "Grtj2a.txt", "Tolerances - RTJ soft iron ring type RX"},
      {"Grtj3", "Inches", "Grtj3a.txt", "Tolerances - RTJ soft iron ring type BX"},
      {"Vlfl2", "Inches", "Vlfl2.txt", "Notes, Gate Valve"},
      {"Vlbw3", "Inches", "Vlfl3.txt", "Notes, Gate Valve"},
      {"Flan1", "Inches", "Flan1.txt", "Notes, Gate Valve"},
      {"Flan2", "Inches", "", ""},
  };
  for (const auto& c : cases) {
    AppState s;
    s.ActiveFormNumber = c.form;
    s.ActiveFormName = "Gate Valve";
    s.DimensionUnits = c.units;
    auto notes = NotesOfActiveForm(s);
    EXPECT_EQ(notes ? notes->File : "", c.file) << c.form;
    EXPECT_EQ(notes ? notes->Caption : "", c.caption) << c.form;
  }
}

TEST(Find, NotesAreReadFromTheFolderOfTableOne) {
  test::ShellWorld w;
  w.Dir.Write("Data/Grtj/Grtj2a.txt", "Tolerances\n+/- 0.2\n");
  w.S.ActiveFormNumber = "Grtj2";
  w.S.DimensionUnits = "Inches";
  w.S.TableFolder[1] = "Grtj";
  ASSERT_TRUE(ShowFormNotes(w.S));
  ASSERT_EQ(w.Host->Tools, std::vector<ShellTool>{ShellTool::Notes});
  EXPECT_EQ(LoadFormNotes(w.S), "Tolerances\n+/- 0.2\n");
  w.S.NotesFile = "missing.txt";
  EXPECT_EQ(LoadFormNotes(w.S), "");
  EXPECT_EQ(test::Messages(w.S), std::vector<std::string>{"ERROR 53 occurred at LoadFormNotes"});
}

TEST(Find, WebLinksNeedAConnectionAndMailDoesNot) {
  test::ShellWorld w;
  w.Host->Online = false;
  w.S.ActiveSector = "WW";
  RunSectorCommand(w.S);
  w.S.ActiveSector = "Ch";
  RunSectorCommand(w.S);
  OpenWebPage(w.S, Maker().ServicesPage);
  EXPECT_TRUE(w.Host->Opened.empty());
  OpenMail(w.S, Maker().FeedbackMail);
  EXPECT_EQ(w.Host->Opened, std::vector<std::string>{"MailTo:" + Maker().FeedbackMail});
  w.Host->Online = true;
  w.S.ActiveSector = "Ch";
  RunSectorCommand(w.S);
  EXPECT_EQ(w.Host->Opened.back(), Maker().UpgradePage);
  EXPECT_TRUE(test::Messages(w.S).empty());
}

}  // namespace
}  // namespace kx
