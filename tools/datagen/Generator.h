// Shared pieces of the data generator: reading our source tables (data/*.csv), writing the
// files of the installation tree, and the dimension-table layout the program loads.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kx::datagen {

// A failure of the generator: bad source data or a broken invariant. The build stops on it.
struct GenError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A source table: comma-separated, first non-comment line holds the column names, lines
// starting with '#' are comments (the citation of the data). Fields may be double-quoted.
class SourceTable {
 public:
  static SourceTable Read(const std::filesystem::path& path);
  struct Row {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::string table;
    std::vector<std::string> cells;
    int line;
    // The cell of the named column; throws when the column does not exist.
    const std::string& operator[](const std::string& column) const;
  };
  const std::vector<Row>& Rows() const { return rows_; }
  const std::string& Name() const { return name_; }
  int ColumnIndex(const std::string& column) const;

 private:
  std::string name_;
  std::shared_ptr<std::vector<std::string>> columns_;
  std::vector<Row> rows_;
};

// The installation tree being written. Paths are relative to the tree's root (the folder that
// holds "Data"); every file goes through the program's atomic writer.
class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
  void Write(const std::string& relativePath, const std::string& contents);
  const std::filesystem::path& Root() const { return root_; }
  int FilesWritten() const { return static_cast<int>(written_.size()); }

 private:
  std::filesystem::path root_;
  // Contents by lower-cased path: names differing only in case must hold the same contents,
  // so the tree reads alike on case-insensitive file systems.
  std::map<std::string, std::string> written_;
};

// A dimension table as the program loads it: a header record whose first item is the column
// count, then rows of exactly that many cells. Cells are texts; numbers are written bare, other
// texts quoted, empty cells as nothing between the commas.
class DimensionTable {
 public:
  explicit DimensionTable(std::vector<std::string> headings);
  void AddRow(std::vector<std::string> cells);
  std::string Contents() const;
  int Columns() const { return static_cast<int>(headings_.size()); }

 private:
  std::vector<std::string> headings_;
  std::vector<std::vector<std::string>> rows_;
};

// Fixed-point text of a number with the given decimals ("114.30"); "-0.00" never appears.
std::string Fixed(double value, int decimals);
// As Fixed, without trailing zeros or a trailing point ("6.020" -> "6.02", "4.000" -> "4").
std::string Trimmed(double value, int decimals);

// Schedule designations in the order of the Schedule menu, as table names spell them.
inline constexpr const char* kSchedules[] = {"5s", "5",   "10s", "10",  "20",  "30",
                                             "40s", "STD", "40",  "60",  "80s", "XS",
                                             "80",  "100", "120", "140", "160", "XXS"};
// The pipe standards write the stainless schedules with a capital S: "40s" -> "40S".
std::string SourceDesignation(std::string schedule);
// The value of a decimal text from a source table; throws on anything else.
double ParseNumber(const std::string& text, const std::string& where);

// Nominal pipe sizes in the row order shared by every table indexed by size: row r is
// kPipeSizes[r - 1]. Column 1 of such a table holds `Inch`, column 2 `Dn`.
struct PipeSize {
  const char* Source;  // as our source tables write it ("1-1/4")
  const char* Inch;    // as the tables show it in the size list ("1+1/4")
  int Dn;              // metric designation
};
extern const std::vector<PipeSize> kPipeSizes;
// Row of a size written as in the source tables; 0 when the size has no row.
int PipeSizeRow(const std::string& sourceNps);

// Families of the generator; each writes its part of the tree.
struct Sources {
  std::filesystem::path Dir;  // the repository's data/ folder
};
void WriteProgramFiles(const Sources& src, Output& out);
void WritePipeFamily(const Sources& src, Output& out);
void WriteButtweldFamily(const Sources& src, Output& out);
void WriteFlangeFamily(const Sources& src, Output& out);

}  // namespace kx::datagen
