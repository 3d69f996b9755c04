// Number-to-text rules shared by the drawing loader and the value formatters.
#include "drawing/NumberText.h"

#include <cmath>
#include <cstdio>

namespace kx {

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

std::string SignedNumberText(double value) {
  std::string t = NumberText(value);
  if (t[0] != '-') t.insert(t.begin(), ' ');
  return t;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return 0;
  return std::nearbyint(value);
}

}  // namespace kx
