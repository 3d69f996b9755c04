// Case-insensitive, separator-agnostic path resolution with cached directory listings.
#include "core/PathResolver.h"

#include <dirent.h>

#include <algorithm>
#include <vector>

namespace kx {

namespace {

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string NormalizeSeparators(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  return out;
}

const PathResolver::Listing* PathResolver::List(const std::string& dir, bool refresh) {
  auto it = listings_.find(dir);
  if (it != listings_.end() && !refresh) return &it->second;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) {
    if (it != listings_.end()) listings_.erase(it);
    return nullptr;
  }
  Listing listing;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    names.push_back(std::move(name));
  }
  ::closedir(d);
  // Sorted, so that among names differing only in case the choice is deterministic.
  std::sort(names.begin(), names.end());
  for (auto& name : names) {
    listing.folded.emplace(FoldCase(name), name);
    listing.exact.emplace(name, name);
  }
  auto& slot = listings_[dir];
  slot = std::move(listing);
  return &slot;
}

std::string PathResolver::Match(const std::string& dir, const std::string& name) {
  for (int pass = 0; pass < 2; ++pass) {
    const Listing* l = List(dir, pass == 1);
    if (!l) return {};
    if (auto e = l->exact.find(name); e != l->exact.end()) return e->second;
    if (auto f = l->folded.find(FoldCase(name)); f != l->folded.end()) return f->second;
  }
  return {};
}

std::filesystem::path PathResolver::Resolve(std::string_view workPath, std::string_view suffix) {
  std::string joined;
  joined.reserve(workPath.size() + suffix.size() + 1);
  joined += workPath;
  joined += suffix;
  std::string norm = NormalizeSeparators(joined);
  if (norm.empty()) return {};

  std::string result;
  std::size_t i = 0;
  if (norm[0] == '/') {
    result = "/";
    i = 1;
  }
  bool exists = true;
  while (i <= norm.size()) {
    std::size_t slash = norm.find('/', i);
    if (slash == std::string::npos) slash = norm.size();
    std::string comp = norm.substr(i, slash - i);
    i = slash + 1;
    if (comp.empty()) {
      if (slash >= norm.size()) break;
      continue;
    }
    std::string dir = result.empty() ? std::string(".") : result;
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    std::string real;
    if (exists && comp != "." && comp != "..") {
      real = Match(dir, comp);
      if (real.empty()) exists = false;
    }
    if (!result.empty() && result.back() != '/') result += '/';
    result += real.empty() ? comp : real;
  }
  // Keep a trailing separator when the input had one (a folder path).
  if (norm.back() == '/' && result.back() != '/') result += '/';
  return result;
}

void PathResolver::Forget(const std::filesystem::path& dir) {
  std::string key = dir.string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  listings_.erase(key);
}

}  // namespace kx
