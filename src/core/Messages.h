// The fixed wording of the program's file-error messages.
#pragma once

#include <string>
#include <string_view>

namespace kx {

// "ERROR <n> occurred" followed by the routine piece, e.g. " at LoadSettings".
inline std::string ErrorOccurred(int number, std::string_view piece) {
  std::string s = "ERROR " + std::to_string(number) + " occurred";
  s += piece;
  return s;
}

// "Can't find file  "<name>"  Kalvex Pro is exiting. "
inline std::string CantFindFile(std::string_view name) {
  std::string s = "Can't find file  \"";
  s += name;
  s += "\"  Kalvex Pro is exiting. ";
  return s;
}

}  // namespace kx
