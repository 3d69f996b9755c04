// Item-file reading and writing: quoting, separators, blanks, past-end errors, numbers.
#include <gtest/gtest.h>

#include "core/FileError.h"
#include "core/ItemFile.h"

namespace kx {
namespace {

std::vector<std::string> AllItems(const std::string& text) {
  ItemReader r(text);
  std::vector<std::string> out;
  while (!r.AtEnd()) out.push_back(r.NextText());
  return out;
}

TEST(ItemReader, TakesItemsAcrossCommasAndLineEnds) {
  struct Case {
    std::string text;
    std::vector<std::string> items;
  } cases[] = {
      {"\"Flan1\"\n", {"Flan1"}},
      {"\"a\",\"b\"\n\"c\"\n", {"a", "b", "c"}},
      {"  12 ,  \"x y\" , 7.5 \r\n", {"12", "x y", "7.5"}},
      {"a,,b\n", {"a", "", "b"}},
      {"\"\",\"\"\n", {"", ""}},
      {"\"a,b\",c\n", {"a,b", "c"}},
      {"\"unclosed, quote\n more", {"unclosed, quote\n more"}},
      {"\"q\"junk,next", {"q", "next"}},
      {"3\r\"x\"\r", {"3", "x"}},
      {"last", {"last"}},
      {"\"1.5e3a\n\"\r ", {"1.5e3a\n"}},  // trailing blanks are no item
      {"a\n\nb\n", {"a", "", "b"}},        // a blank line is one empty item
  };
  for (const auto& c : cases) EXPECT_EQ(AllItems(c.text), c.items) << c.text;
}

TEST(ItemReader, ReadingPastTheEndIsError62) {
  ItemReader r("\"only\"\n");
  EXPECT_EQ(r.NextText(), "only");
  try {
    r.NextText();
    FAIL() << "expected a past-end error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.Number(), kErrInputPastEnd);
  }
  EXPECT_THROW(ItemReader("").NextText(), FileError);
  EXPECT_THROW(ItemReader("   ").NextText(), FileError);
}

TEST(ItemReader, MissingFileIsError53) {
  try {
    ItemReader::FromFile("/nonexistent/kalvex/file.set");
    FAIL();
  } catch (const FileError& e) {
    EXPECT_TRUE(e.IsMissingFile());
  }
}

TEST(NumericValue, TakesTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"12.5", 12.5},  {"  7.6abc", 7.6}, {"abc", 0},    {"", 0},
               {"-3", -3},      {"1 2 3", 123},    {"1.5e2", 150}, {"2E", 2},
               {".5", 0.5},     {"1.2.3", 1.2},    {"+4", 4},      {"1e999", 0},
               {"3/4", 3},      {"-", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << c.text;
}

TEST(RoundToInt, RoundsHalfToEvenAndClamps) {
  EXPECT_EQ(RoundToInt(7.6), 8);
  EXPECT_EQ(RoundToInt(7.5), 8);
  EXPECT_EQ(RoundToInt(6.5), 6);
  EXPECT_EQ(RoundToInt(-2.5), -2);
  EXPECT_EQ(RoundToInt(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundToInt(-1e300), std::numeric_limits<int>::min());
}

TEST(ItemWriter, WritesTextsQuotedAndNumbersBare) {
  ItemWriter w;
  w.Text("Flan1").Number(3).Number(12.5).Number(-0.0).Statement(
      {ItemWriter::TextItem("a"), ItemWriter::NumberItem(2)});
  EXPECT_EQ(w.Contents(), "\"Flan1\"\n3\n12.5\n0\n\"a\",2\n");
  // What is written reads back item for item.
  EXPECT_EQ(AllItems(w.Contents()), (std::vector<std::string>{"Flan1", "3", "12.5", "0", "a", "2"}));
}

}  // namespace
}  // namespace kx
