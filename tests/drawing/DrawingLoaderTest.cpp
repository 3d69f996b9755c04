// Loading drawing files: entity windows, the three converters and damaged files.
#include <gtest/gtest.h>

#include <cstdio>

#include "drawing/DrawingLoader.h"
#include "drawing/DxfFixture.h"
#include "support/TestSupport.h"

namespace kx {
namespace {

using test::DxfArc;
using test::DxfEnd;
using test::DxfHeader;
using test::DxfLine;
using test::DxfText;

// Loads `dxf` as the drawing of code Flan1 from a fresh working folder.
struct Loaded {
  test::TempDir dir;
  AppState s;
  explicit Loaded(const std::string& dxf, const std::string& code = "Flan1") {
    dir.Write("Data/Flan/" + code + ".dxf", dxf);
    s.WorkPath = dir.WorkPath();
    s.ActiveFormNumber = code;
    LoadDrawing(s);
  }
};

std::vector<std::string> Fields(const LineRecord& r) { return {r.begin() + 1, r.end()}; }

TEST(LoadDrawing, ConvertsALineEntity) {
  Loaded d(DxfHeader() + DxfLine(100.12345, -0.0004, 300, 200, "5", "Continuous", "2") + DxfEnd());
  ASSERT_EQ(d.s.LineCount, 2);
  EXPECT_EQ(Fields(d.s.LineRecords[1]),
            (std::vector<std::string>{"", "100.123", "-0.001", "300", "200", "1", "2"}));
  EXPECT_TRUE(d.s.DrawingProblem.empty());
}

TEST(LoadDrawing, CutsCoordinatesToThreeDecimalsDownwards) {
  struct Case {
    double in, out;
  } cases[] = {{100.12345, 100.123}, {-0.0004, -0.001}, {1.001, 1.001},
               {2.9999, 2.999},      {-5, -5},          {0, 0},
               {0.0005, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(CutToThousandths(c.in), c.out) << c.in;
}

TEST(LoadDrawing, StyleCodesFromColours) {
  // Line colours map through their table; colour 8 keeps the code of the entity before.
  struct Case {
    std::string colour;
    std::string style;
  } cases[] = {{"1", "4"}, {"2", "6"},   {"3", "0"},   {"4", "7"},   {"5", "1"},  {"6", "99"},
               {"7", "9"}, {"10", "12"}, {"30", "30"}, {"131", "3"}, {" 5 ", "1"}};
  for (const auto& c : cases) {
    Loaded d(DxfHeader() + DxfLine(0, 0, 5, 0, c.colour) + DxfLine(0, 0, 5, 0, "8") + DxfEnd());
    ASSERT_EQ(d.s.LineCount, 3) << c.colour;
    EXPECT_EQ(d.s.LineRecords[1][6], c.style) << c.colour;
    EXPECT_EQ(d.s.LineRecords[2][6], c.style) << "colour 8 after " << c.colour;
  }
}

TEST(LoadDrawing, SkipsEntitiesWithoutTheSubclassAtItsPlace) {
  // No colour group: the subclass marker falls at +6 and the line is not converted.
  Loaded d(DxfHeader() + DxfLine(0, 0, 5, 0, "") + DxfLine(1, 1, 2, 2, "7") + DxfEnd());
  ASSERT_EQ(d.s.LineCount, 2);
  EXPECT_EQ(d.s.LineRecords[1][2], "1");
}

TEST(LoadDrawing, MarkerAmongTheFirst27ItemsIsNotStored) {
  Loaded d(DxfLine(0, 0, 5, 0, "7") + DxfLine(1, 1, 2, 2, "7") + DxfEnd());
  ASSERT_EQ(d.s.LineCount, 2);  // only the second line
  EXPECT_EQ(d.s.LineRecords[1][2], "1");
  // The rest of the first window (items 27 to 24 after its marker) is stored all the same.
  EXPECT_GT(d.s.DrawingTokens.size(), 1u);
  EXPECT_NE(d.s.DrawingTokens[1], "AcDbEntity");
}

TEST(LoadDrawing, ArcFromZeroTo360) {
  Loaded d(DxfHeader() + DxfArc(500, 400, 50, 0, 360, "3") + DxfArc(10, 20, 5, 90, 180, "6") +
           DxfEnd());
  ASSERT_EQ(d.s.ArcCount, 3);
  const auto& a = d.s.ArcRecords[1];
  EXPECT_EQ((std::vector<std::string>{a[2], a[3], a[4], a[5], a[6], a[7]}),
            (std::vector<std::string>{"500", "400", "50", "2", "0", "6.28"}));
  // Colour 6 leaves an arc's style code as the arc before it left it.
  EXPECT_EQ(d.s.ArcRecords[2][5], "2");
  EXPECT_EQ(d.s.ArcRecords[2][6], "1.57");
  EXPECT_EQ(d.s.ArcRecords[2][7], "3.14");
}

TEST(LoadDrawing, TextFieldsShiftsAndCommas) {
  Loaded d(DxfHeader() + DxfText(400, 300, "1/2, 3/4", "2") + DxfText(10, 20, "\"A, B\"") +
           DxfEnd());
  ASSERT_EQ(d.s.TextCount, 3);
  const auto& t = d.s.TextRecords[1];
  EXPECT_EQ((std::vector<std::string>{t[2], t[3], t[4], t[5]}),
            (std::vector<std::string>{"2", "245", "285", "1/2"}));
  EXPECT_EQ(d.s.TextRecords[2][5], "A, B");  // a quoted value is one item
  EXPECT_EQ(d.s.TextRecords[2][3], "-145");
}

TEST(LoadDrawing, FieldOneIsTheStoredItemAtTheLineFontCode) {
  // ACAD_ISO04W100 gives code 3: the third stored item, the first entity's layer name.
  Loaded d(DxfHeader() + DxfLine(0, 0, 1, 1, "7", "ACAD_ISO04W100", "0") +
           DxfText(400, 300, "X", "7", "CONTINUOUS") +
           DxfText(400, 300, "Y", "7", "ACAD_ISO04W100") + DxfEnd());
  EXPECT_EQ(d.s.LineRecords[1][1], "0");
  EXPECT_EQ(d.s.TextRecords[1][1], "");
  EXPECT_EQ(d.s.TextRecords[2][1], "0");
  // DASHED gives code 2: the layer's group code "8".
  Loaded dashed(DxfHeader() + DxfLine(0, 0, 1, 1, "7", "DASHED") + DxfEnd());
  EXPECT_EQ(dashed.s.LineRecords[1][1], "8");
}

TEST(LoadDrawing, EmptyDrawingLeavesAllCountsAtOne) {
  Loaded d(DxfHeader() + DxfEnd());
  EXPECT_EQ(d.s.LineCount, 1);
  EXPECT_EQ(d.s.ArcCount, 1);
  EXPECT_EQ(d.s.TextCount, 1);
  EXPECT_EQ(d.s.TokenCount, 34);
  EXPECT_TRUE(d.s.DrawingProblem.empty());
}

TEST(LoadDrawing, MissingFileDrawsNothingAndSaysWhich) {
  test::TempDir dir;
  AppState s;
  s.WorkPath = dir.WorkPath();
  s.ActiveFormNumber = "Ftbw7c";
  s.LineCount = 9;
  LoadDrawing(s);
  EXPECT_EQ(s.DrawingProblem, "missing");
  EXPECT_NE(s.DrawingFile.find("Ftbw7c.dxf"), std::string::npos);
  EXPECT_EQ(s.LineCount, 1);
  EXPECT_TRUE(test::Messages(s).empty());
}

TEST(LoadDrawing, UnreadableFileDrawsNothing) {
  test::TempDir dir;
  dir.MakeDir("Data/Flan/Flan1.dxf");  // a folder where the file should be
  AppState s;
  s.WorkPath = dir.WorkPath();
  s.ActiveFormNumber = "Flan1";
  LoadDrawing(s);
  EXPECT_EQ(s.DrawingProblem, "unreadable");
  EXPECT_EQ(s.LineCount, 1);
}

TEST(LoadDrawing, DamagedFilesEndInRecordsOrAnOrderlyRefusal) {
  std::string binary;
  for (int i = 0; i < 200000; ++i) binary += static_cast<char>((i * 7919) % 256);
  std::string commas(100000, ',');
  std::string quotes = DxfHeader() + "100\nAcDbEntity\n\"" + std::string(5000, 'q');
  std::string truncated = DxfHeader() + DxfLine(1, 2, 3, 4, "7");
  truncated.resize(truncated.size() - 20);  // the window runs off the end
  struct Case {
    std::string name, dxf;
    int lines;
    std::string problem;
  } cases[] = {
      {"binary", binary, 1, ""},
      {"commas", commas, 1, ""},
      {"unclosed quote", quotes, 1, ""},
      {"truncated window", truncated, 2, ""},
      {"marker only", DxfHeader() + "AcDbEntity", 1, ""},
  };
  for (const auto& c : cases) {
    Loaded d(c.dxf);
    EXPECT_EQ(d.s.LineCount, c.lines) << c.name;
    EXPECT_EQ(d.s.DrawingProblem, c.problem) << c.name;
  }
}

TEST(LoadDrawing, DrawingsBeyondTheTablesAreRefused) {
  std::string dxf = DxfHeader();
  const std::string line = DxfLine(0, 0, 1, 1, "7");
  dxf.reserve(line.size() * 100001 + 200);
  for (int i = 0; i < 100001; ++i) dxf += line;
  Loaded d(dxf + DxfEnd());
  // 25 stored items a line: the item store is full before the line table.
  EXPECT_EQ(d.s.DrawingProblem, "too many items");
  EXPECT_EQ(d.s.LineCount, 1);

  // Windows cut short by the next marker: 100,001 lines of 19 items fit the item store.
  std::string compact = DxfHeader();
  const std::string shortLine =
      "AcDbEntity\n8\n0\n6\nContinuous\n62\n7\n100\nAcDbLine\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n";
  for (int i = 0; i < 100001; ++i) compact += shortLine;
  Loaded over(compact);
  EXPECT_EQ(over.s.DrawingProblem, "more than 100000 lines");
  EXPECT_EQ(over.s.LineCount, 1);

  std::string fits = DxfHeader();
  for (int i = 0; i < 100000; ++i) fits += shortLine;
  Loaded ok(fits);
  EXPECT_EQ(ok.s.LineCount, 100001);
  EXPECT_EQ(ok.s.LineRecords[100000][5], "4");
}

TEST(LoadDrawing, ANewLoadLeavesNothingOfTheLastOne) {
  Loaded d(DxfHeader() + DxfLine(0, 0, 1, 1, "7") + DxfText(400, 300, "X"));
  d.dir.Write("Data/Flan/Flan2.dxf", DxfHeader() + DxfEnd());
  d.s.ActiveFormNumber = "Flan2";
  LoadDrawing(d.s);
  EXPECT_EQ(d.s.LineCount, 1);
  EXPECT_EQ(d.s.TextCount, 1);
  EXPECT_EQ(DrawingToken(d.s, 1), "");
}

}  // namespace
}  // namespace kx
