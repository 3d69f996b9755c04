// Find index, wildcard search, notes files, about texts and the maker's links.
#include "shell/Find.h"

#include <vector>

#include "core/FileError.h"
#include "core/ItemFile.h"
#include "core/Messages.h"
#include "core/TextFile.h"
#include "shell/Navigation.h"
#include "shell/WindowHost.h"
#include "shell/WindowList.h"

namespace kx {

namespace {

// Decodes UTF-8; a byte that does not start a valid sequence stands for itself.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t extra = b >= 0xF0 && b < 0xF8   ? 3
                              : b >= 0xE0 && b < 0xF0 ? 2
                              : b >= 0xC0 && b < 0xE0 ? 1
                                                      : 0;
    bool ok = extra > 0;
    char32_t c = b & (0x3F >> extra);
    for (std::size_t k = 1; ok && k <= extra; ++k) {
      if (i + k >= text.size()) {
        ok = false;
        break;
      }
      const auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (ok) {
      out.push_back(c);
      i += extra + 1;
    } else {
      out.push_back(b);
      ++i;
    }
  }
  return out;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

char32_t Upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

// One element of a compiled pattern.
struct PatternToken {
  enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
  char32_t ch = 0;
  bool negated = false;
  std::vector<std::pair<char32_t, char32_t>> ranges;

  bool Matches(char32_t c) const {
    switch (kind) {
      case Literal:
        return c == ch;
      case AnyOne:
        return true;
      case Digit:
        return c >= U'0' && c <= U'9';
      case Set: {
        bool in = false;
        for (const auto& [lo, hi] : ranges)
          if (c >= lo && c <= hi) in = true;
        return in != negated;
      }
      case AnyRun:
        return true;
    }
    return false;
  }
};

std::vector<PatternToken> Compile(const std::u32string& p) {
  std::vector<PatternToken> tokens;
  for (std::size_t i = 0; i < p.size(); ++i) {
    PatternToken t;
    const char32_t c = p[i];
    if (c == U'*') {
      t.kind = PatternToken::AnyRun;
    } else if (c == U'?') {
      t.kind = PatternToken::AnyOne;
    } else if (c == U'#') {
      t.kind = PatternToken::Digit;
    } else if (c == U'[') {
      const std::size_t close = p.find(U']', i + 1);
      if (close == std::u32string::npos) {
        t.ch = c;  // no closing bracket: the bracket is an ordinary character
      } else {
        t.kind = PatternToken::Set;
        std::size_t k = i + 1;
        if (k < close && p[k] == U'!') {
          t.negated = true;
          ++k;
        }
        for (; k < close; ++k) {
          // "a-z" is a range; a hyphen first or last in the set stands for itself.
          if (k + 2 < close && p[k + 1] == U'-') {
            t.ranges.emplace_back(p[k], p[k + 2]);
            k += 2;
          } else {
            t.ranges.emplace_back(p[k], p[k]);
          }
        }
        if (t.ranges.empty() && !t.negated) {
          i = close;  // "[]" matches the empty text: nothing to match
          continue;
        }
        i = close;
      }
    } else {
      t.ch = c;
    }
    tokens.push_back(std::move(t));
  }
  return tokens;
}

}  // namespace

std::string UpperText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : Decode(text)) Encode(Upper(c), out);
  return out;
}

bool WildcardMatch(std::string_view text, std::string_view pattern) {
  const std::u32string t = Decode(text);
  const std::vector<PatternToken> p = Compile(Decode(pattern));
  // Greedy match with backtracking to the last "*": linear in practice, no recursion.
  std::size_t ti = 0, pi = 0;
  std::size_t starP = std::string::npos, starT = 0;
  while (ti < t.size()) {
    if (pi < p.size() && p[pi].kind == PatternToken::AnyRun) {
      starP = pi++;
      starT = ti;
    } else if (pi < p.size() && p[pi].Matches(t[ti])) {
      ++pi;
      ++ti;
    } else if (starP != std::string::npos) {
      pi = starP + 1;
      ti = ++starT;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi].kind == PatternToken::AnyRun) ++pi;
  return pi == p.size();
}

void FindForms(AppState& s, const std::string& searchText) {
  s.FindResults.clear();
  const std::string pattern = "*" + UpperText(searchText) + "*";
  for (int r = 1; r <= s.SearchRecords && r <= static_cast<int>(s.SearchIndex.size()); ++r) {
    const SearchRecord& rec = s.SearchIndex[static_cast<std::size_t>(r - 1)];
    for (int item : {2, 3, 4, 5}) {
      if (WildcardMatch(UpperText(rec[static_cast<std::size_t>(item)]), pattern)) {
        s.FindResults.push_back({rec[2], r});
        break;
      }
    }
  }
  if (s.FindResults.empty()) s.FindResults.push_back({"No results found", 1});
}

bool OpenFindResult(AppState& s, int index) {
  if (index < 0 || index >= static_cast<int>(s.FindResults.size())) return false;
  const int record = s.FindResults[static_cast<std::size_t>(index)].Record;
  // With an empty index even "No results found" has no record 1 to open.
  if (record < 1 || record > s.SearchRecords || record > static_cast<int>(s.SearchIndex.size()))
    return false;
  const std::string number = s.SearchIndex[static_cast<std::size_t>(record - 1)][1];
  if (number.empty()) return false;
  s.ActiveFormNumber = number;
  SaveActiveTab(s);
  OpenActiveForm(s);
  return true;
}

std::string FormNameOf(const AppState& s, const std::string& formNumber) {
  std::string name;
  for (const SearchRecord& rec : s.SearchIndex)
    if (rec[1] == formNumber) name = rec[2];
  return name;
}

std::optional<FormNotes> NotesOfActiveForm(const AppState& s) {
  const std::string& f = s.ActiveFormNumber;
  const bool inches = s.DimensionUnits == "Inches";
  if (f == "Psiz1") return FormNotes{"PipeSizeNotes.txt", "Pipe Size Calculation Notes"};
  if (f == "Pwal1") return FormNotes{"PipeWallCalcNotes.txt", "Pipe Wall Calculation Notes"};
  if (f == "Grtj1" || f == "Grtj2" || f == "Grtj3") {
    static const char* const kRing[] = {"R", "RX", "BX"};
    const std::string ring = kRing[f[4] - '1'];
    return FormNotes{f + (inches ? "a.txt" : ".txt"),
                     "Tolerances - RTJ soft iron ring type " + ring};
  }
  const std::string named = "Notes, " + s.ActiveFormName;
  if (f == "Vlfl1" || f == "Vlfl2" || f == "Vlfl3" || f == "Flan1")
    return FormNotes{f + ".txt", named};
  if (f == "Vlbw3") return FormNotes{"Vlfl3.txt", named};
  return std::nullopt;
}

bool ShowFormNotes(AppState& s) {
  auto notes = NotesOfActiveForm(s);
  if (!notes) return false;
  s.NotesFile = notes->File;
  s.NotesCaption = notes->Caption;
  if (s.Windows) s.Windows->ShowTool(s, ShellTool::Notes);
  return true;
}

std::string LoadFormNotes(AppState& s) {
  try {
    return ReadWholeFile(s.DataPath("/Data/" + s.TableFolder[1] + "/" + s.NotesFile));
  } catch (const FileError& e) {
    s.Message(ErrorOccurred(e.Number(), " at LoadFormNotes"));
    return {};
  }
}

std::string LoadAboutText(AppState& s, const std::string& fileName) {
  try {
    return ReadWholeFile(s.DataPath("/Data/GENSETS/" + fileName));
  } catch (const FileError& e) {
    // The about box stays usable; the missing text is named so it can be put back.
    s.Message(ErrorOccurred(e.Number(), " at LoadAboutText (" + fileName + ")"));
    return {};
  }
}

const MakerAddresses& Maker() {
  static const MakerAddresses kMaker = {
      "https://www.kalvex-pro.example/",
      "https://www.kalvex-pro.example/upgrade.html",
      "https://www.kalvex-pro.example/services.html",
      "feedback@kalvex-pro.example",
      "www.kalvex-pro.example",
  };
  return kMaker;
}

const SponsorInfo& Sponsor(int banner) {
  static const SponsorInfo kSponsors[] = {
      {"", ""},
      {"Piping Partner", "https://partner-one.example/"},
      {"Valve Partner", "https://partner-two.example/"},
      {"Steel Partner", "https://partner-three.example/"},
  };
  return kSponsors[banner >= 1 && banner <= 3 ? banner : 0];
}

void OpenLink(AppState& s, const std::string& target) {
  if (s.Windows) s.Windows->OpenTarget(target);
}

void OpenMail(AppState& s, const std::string& address) { OpenLink(s, "MailTo:" + address); }

void OpenWebPage(AppState& s, const std::string& address) {
  if (s.Windows && s.Windows->IsOnline()) OpenLink(s, address);
}

}  // namespace kx
