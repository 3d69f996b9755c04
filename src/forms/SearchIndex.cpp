// Reader of the find index and the lookups the form builders make in it.
#include "forms/SearchIndex.h"

#include "core/FileError.h"
#include "core/ItemFile.h"
#include "core/Messages.h"

namespace kx {

void LoadSearchFile(AppState& s) {
  s.SearchIndex.clear();
  s.SearchRecords = 0;
  s.FindIndexStandards.clear();
  try {
    ItemReader r = ItemReader::FromFile(s.DataPath("/Data/gensets/SearchFile.csv"));
    while (!r.AtEnd()) {
      SearchRecord rec{};
      rec[1] = r.NextText();
      if (rec[1].empty() && r.AtEnd()) break;  // blank lines at the end of the file
      for (int f = 2; f <= 6; ++f) rec[static_cast<std::size_t>(f)] = r.NextText();
      s.FindIndexStandards.emplace_back(rec[1], rec[6]);
      s.SearchIndex.push_back(std::move(rec));
      s.SearchRecords = static_cast<int>(s.SearchIndex.size());
    }
  } catch (const FileError& e) {
    s.Message(ErrorOccurred(e.Number(), " at LoadSearchFile"));
  }
}

void SetFormCaption(AppState& s) {
  for (const SearchRecord& rec : s.SearchIndex)
    if (rec[1] == s.ActiveFormNumber) s.ActiveFormName = rec[2];
  s.View.Caption = s.ActiveFormName;
}

void LookupSubSectorTitle(AppState& s) {
  LoadSearchFile(s);
  const std::string sub = s.ActiveFormNumber.substr(0, 4);
  for (const SearchRecord& rec : s.SearchIndex) {
    if (rec[1].compare(0, 4, sub) == 0 && rec[1].size() >= sub.size()) {
      s.SubSectorTitle = rec[5];
      return;
    }
  }
}

}  // namespace kx
