// Resolution of working-folder paths on a case-sensitive file system. The data tree's
// suffixes mix both separators, begin with doubled separators and spell one folder
// several ways ("GENSETS", "GenSets", "gensets"); each name is matched without regard to
// case against the real directory listings, which are cached because one form build
// resolves dozens of paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kx {

// Joins and normalises: both separators alike, doubled separators collapsed.
std::string NormalizeSeparators(std::string_view path);

class PathResolver {
 public:
  // The real path of workPath + suffix: every component that exists under some case is
  // replaced by its real spelling; the first one that does not exist and all after it are
  // kept as written. A file written to the result therefore lands in the existing folder.
  std::filesystem::path Resolve(std::string_view workPath, std::string_view suffix);
  std::filesystem::path Resolve(std::string_view path) { return Resolve(path, {}); }

  // Drops cached listings (call after creating or removing files behind the cache's back).
  void Forget(const std::filesystem::path& dir);
  void Clear() { listings_.clear(); }

 private:
  struct Listing {
    std::unordered_map<std::string, std::string> exact;   // name -> name
    std::unordered_map<std::string, std::string> folded;  // lower-case name -> real name
  };
  const Listing* List(const std::string& dir, bool refresh);
  // Real spelling of `name` inside `dir`, or empty when there is none.
  std::string Match(const std::string& dir, const std::string& name);

  std::unordered_map<std::string, Listing> listings_;
};

}  // namespace kx
