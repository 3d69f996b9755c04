// Small hand-made drawing files for the drawing tests: group codes and values on
// alternate lines, entities laid out as the loader expects them.
#pragma once

#include <string>

namespace kx::test {

// A header of 30 items (15 group/value pairs) so the first entity's marker lies past the
// 27 items that are never stored.
inline std::string DxfHeader() {
  std::string s = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 13; ++i) s += "999\npad\n";
  return s;
}

inline std::string DxfLine(double x1, double y1, double x2, double y2, const std::string& colour,
                           const std::string& linetype = "Continuous",
                           const std::string& layer = "0") {
  auto n = [](double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", v);
    return std::string(b);
  };
  std::string s = "0\nLINE\n5\n1A\n100\nAcDbEntity\n8\n" + layer + "\n";
  if (!linetype.empty()) s += "6\n" + linetype + "\n";
  if (!colour.empty()) s += "62\n" + colour + "\n";
  s += "100\nAcDbLine\n10\n" + n(x1) + "\n20\n" + n(y1) + "\n30\n0.0\n11\n" + n(x2) + "\n21\n" +
       n(y2) + "\n31\n0.0\n";
  return s;
}

inline std::string DxfArc(double cx, double cy, double r, double a1, double a2,
                          const std::string& colour, const std::string& linetype = "CONTINUOUS") {
  return "0\nARC\n5\n2B\n100\nAcDbEntity\n8\n0\n6\n" + linetype + "\n62\n" + colour +
         "\n100\nAcDbCircle\n10\n" + std::to_string(cx) + "\n20\n" + std::to_string(cy) +
         "\n30\n0.0\n40\n" + std::to_string(r) + "\n100\nAcDbArc\n50\n" + std::to_string(a1) +
         "\n51\n" + std::to_string(a2) + "\n";
}

inline std::string DxfText(double x, double y, const std::string& text,
                           const std::string& colour = "7",
                           const std::string& linetype = "CONTINUOUS") {
  return "0\nTEXT\n5\n3C\n100\nAcDbEntity\n8\n0\n6\n" + linetype + "\n62\n" + colour +
         "\n100\nAcDbText\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) +
         "\n30\n0.0\n40\n2.5\n1\n" + text + "\n";
}

inline std::string DxfEnd() { return "0\nENDSEC\n0\nEOF\n"; }

}  // namespace kx::test
