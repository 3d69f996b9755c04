// Fields of the running program for dimension tables, size lists and info lines.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kx {

struct TableState {
  int TableCount = 0;
  std::array<std::string, 6> TableName{};    // 1..5
  std::array<std::string, 6> TableFolder{};  // 1..5
  std::array<int, 6> KeyColumn{};            // 1..5
  std::array<std::string, 6> UsesSecondRow{};

  int List1Table = 1;
  int List2Table = 1;
  int FirstRow = 1;
  int List2FirstRow = 1;
  int List2LastRow = 0;
  int TwoLists = 0;
  int SkipEmptyRows = 0;
  int FixedSecondList = 0;
  std::string ReducerFile;
  int ReducerCount = 0;
  std::vector<int> ReducerFirst;  // indexed by List1 row
  std::string NotAvailable;
  std::string HasSizeList;

  // The sub-sector's form list (.co1) and the second-class list of the spacing forms,
  // indexed from 1 (entry 0 unused).
  std::vector<std::string> FormListCaptions, FormListSearch1, FormListSearch2;
  std::vector<std::string> SpaceCombo1Entries, SpaceCombo1Seconds;

  std::array<std::string, 251> InfoLine{};  // 1..250
  std::array<int, 251> InfoLineShown{};     // 1..250
};

}  // namespace kx
