// Fields of the running program owned by the application shell: catalogue navigation,
// form windows and the recent list.
#pragma once

#include <array>
#include <string>

namespace kx {

struct ShellState {
  int RecentCount = 0;
  std::array<std::string, 10> RecentFormNumbers{};  // 1..9, newest first
  std::array<std::string, 10> RecentFormNames{};
};

}  // namespace kx
