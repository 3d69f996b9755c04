// Source-table reader, tree writer and dimension-table layout of the data generator.
#include "Generator.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/TextFile.h"

namespace kx::datagen {

namespace {

std::vector<std::string> SplitCsvLine(const std::string& line, const std::string& where) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.push_back(cell);
      cell.clear();
    } else {
      cell += c;
    }
  }
  if (quoted) throw GenError(where + ": unterminated quote");
  cells.push_back(cell);
  return cells;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

}  // namespace

SourceTable SourceTable::Read(const std::filesystem::path& path) {
  SourceTable t;
  t.name_ = path.filename().string();
  std::string text = ReadWholeFile(path);
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = t.name_ + ":" + std::to_string(lineNo);
    auto cells = SplitCsvLine(line, where);
    if (!t.columns_) {
      t.columns_ = std::make_shared<std::vector<std::string>>(cells);
      continue;
    }
    if (cells.size() != t.columns_->size())
      throw GenError(where + ": " + std::to_string(cells.size()) + " cells, expected " +
                     std::to_string(t.columns_->size()));
    t.rows_.push_back(Row{t.columns_, t.name_, std::move(cells), lineNo});
  }
  if (!t.columns_) throw GenError(t.name_ + ": no header line");
  return t;
}

int SourceTable::ColumnIndex(const std::string& column) const {
  for (std::size_t i = 0; i < columns_->size(); ++i)
    if ((*columns_)[i] == column) return static_cast<int>(i);
  throw GenError(name_ + ": no column '" + column + "'");
}

const std::string& SourceTable::Row::operator[](const std::string& column) const {
  for (std::size_t i = 0; i < columns->size(); ++i)
    if ((*columns)[i] == column) return cells[i];
  throw GenError(table + ": no column '" + column + "'");
}

void Output::Write(const std::string& relativePath, const std::string& contents) {
  const std::string key = Lower(relativePath);
  auto it = written_.find(key);
  if (it != written_.end() && it->second != contents)
    throw GenError("two different files whose names differ only in case: " + relativePath);
  written_[key] = contents;
  std::filesystem::path p = root_ / relativePath;
  std::filesystem::create_directories(p.parent_path());
  WriteFileAtomically(p, contents);
}

DimensionTable::DimensionTable(std::vector<std::string> headings) : headings_(std::move(headings)) {
  if (headings_.empty()) throw GenError("a dimension table needs at least one column");
}

void DimensionTable::AddRow(std::vector<std::string> cells) {
  if (cells.size() != headings_.size())
    throw GenError("dimension table row of " + std::to_string(cells.size()) + " cells, expected " +
                   std::to_string(headings_.size()));
  rows_.push_back(std::move(cells));
}

namespace {
bool IsPlainNumber(const std::string& s) {
  if (s.empty()) return false;
  double v;
  auto res = std::from_chars(s.data(), s.data() + s.size(), v);
  return res.ec == std::errc() && res.ptr == s.data() + s.size();
}

std::string Cell(const std::string& s) {
  if (s.empty() || IsPlainNumber(s)) return s;
  if (s.find('"') != std::string::npos)
    throw GenError("a table cell cannot hold a double quote: " + s);
  return "\"" + s + "\"";
}
}  // namespace

std::string DimensionTable::Contents() const {
  std::string out = std::to_string(headings_.size());
  for (std::size_t i = 1; i < headings_.size(); ++i) out += "," + Cell(headings_[i]);
  out += "\n";
  if (rows_.empty()) throw GenError("a dimension table needs at least one row");
  for (const auto& row : rows_) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (i) out += ",";
      out += Cell(row[i]);
    }
    out += "\n";
  }
  return out;
}

std::string Fixed(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = buf;
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string Trimmed(double value, int decimals) {
  std::string s = Fixed(value, decimals);
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::string SourceDesignation(std::string schedule) {
  if (!schedule.empty() && schedule.back() == 's') schedule.back() = 'S';
  return schedule;
}

double ParseNumber(const std::string& text, const std::string& where) {
  double v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() ||
      !std::isfinite(v))
    throw GenError(where + ": not a number: '" + text + "'");
  return v;
}

// ASME B36.10M Table 1 order of nominal sizes; DN per the same table (DN = 25 x NPS from NPS 4 up).
const std::vector<PipeSize> kPipeSizes = {
    {"1/8", "1/8", 6},  {"1/4", "1/4", 8},      {"3/8", "3/8", 10},     {"1/2", "1/2", 15},
    {"3/4", "3/4", 20}, {"1", "1", 25},         {"1-1/4", "1+1/4", 32}, {"1-1/2", "1+1/2", 40},
    {"2", "2", 50},     {"2-1/2", "2+1/2", 65}, {"3", "3", 80},         {"3-1/2", "3+1/2", 90},
    {"4", "4", 100},    {"5", "5", 125},        {"6", "6", 150},        {"8", "8", 200},
    {"10", "10", 250},  {"12", "12", 300},      {"14", "14", 350},      {"16", "16", 400},
    {"18", "18", 450},  {"20", "20", 500},      {"22", "22", 550},      {"24", "24", 600},
    {"26", "26", 650},  {"28", "28", 700},      {"30", "30", 750},      {"32", "32", 800},
    {"34", "34", 850},  {"36", "36", 900},      {"38", "38", 950},      {"40", "40", 1000},
    {"42", "42", 1050}, {"44", "44", 1100},     {"46", "46", 1150},     {"48", "48", 1200},
    {"50", "50", 1250}, {"56", "56", 1400},     {"60", "60", 1500},
};

int PipeSizeRow(const std::string& sourceNps) {
  for (std::size_t i = 0; i < kPipeSizes.size(); ++i)
    if (sourceNps == kPipeSizes[i].Source) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace kx::datagen
