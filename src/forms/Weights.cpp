// Weight computations and the weight-unit rule of the info lines.
#include "forms/Weights.h"

#include <cmath>
#include <cstdio>

#include "core/ItemFile.h"

namespace kx {

float CylinderWeight(float d, float l) {
  // Volume pi/4 d^2 l with pi taken as 3.14, times 7.8e-6 kg/mm3 (carbon steel).
  return 3.14f * d * d / 4.0f * l * 7.8f / 1000000.0f;
}

std::string NumberTextOf(double n) {
  if (!std::isfinite(n) || n == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", n);
  return buf;
}

std::string SingleText(float n) {
  if (!std::isfinite(n) || n == 0) return "0";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(n));
  return buf;
}

std::string SignedTextOf(double n) {
  std::string t = NumberTextOf(n);
  if (t[0] != '-') t.insert(t.begin(), ' ');
  return t;
}

std::string Hundredths(float w) { return SingleText(std::floor(w * 100.0f) / 100.0f); }

namespace {

// Steps shared by both conversions: the weight between "= " and "Kg", or false when the text
// is outside the rule. `text` is left with commas replaced and blanks trimmed.
bool SplitWeightLine(std::string& text, std::size_t& p, double& weight) {
  for (char& c : text)
    if (c == ',') c = '.';
  if (text.size() < 4) return false;
  const std::size_t b = text.find_first_not_of(' ');
  const std::size_t e = text.find_last_not_of(' ');
  text = b == std::string::npos ? std::string() : text.substr(b, e - b + 1);
  const std::size_t n = text.size();
  if (n < 2 || text.compare(n - 2, 2, "Kg") != 0) return false;
  // The last "=" before the final character.
  const std::size_t eq = text.rfind('=', n - 2);
  if (eq == std::string::npos) return false;
  p = eq + 1;  // characters kept, up to and including "="
  const std::size_t from = std::min(p + 1, n - 2);
  const std::string_view w = std::string_view(text).substr(from, n - 2 - from);
  // A line without a known weight ("= N/A Kg") has nothing to convert.
  const std::size_t first = w.find_first_not_of(' ');
  if (first == std::string_view::npos || w.substr(first, 3) == "N/A") return false;
  weight = NumericValue(w);
  return true;
}

std::string Converted(const std::string& text, double factor, const char* unit) {
  std::string t = text;
  std::size_t p = 0;
  double w = 0;
  if (!SplitWeightLine(t, p, w)) return t;
  return t.substr(0, p) + " " + NumberTextOf(std::floor(w * factor * 100) / 100) + unit;
}

}  // namespace

// 1 kg = 2.20462 lb; 1 kgf = 9.81 N (standard gravity rounded as the program shows it).
std::string ConvertWeightToNewtons(const std::string& text) { return Converted(text, 9.81, " N"); }

std::string ConvertWeightToPounds(const AppState& s, const std::string& text) {
  if (s.WeightUnits == "Newtons") return ConvertWeightToNewtons(text);
  return Converted(text, 2.20462, " lb");
}

void ApplyWeightUnitRule(AppState& s) {
  for (int n = 2; n <= 4; ++n) {
    std::string& line = s.InfoLine[static_cast<std::size_t>(n)];
    if (s.DimensionUnits == "Inches") line = ConvertWeightToPounds(s, line);
    if (s.WeightUnits == "Newtons") line = ConvertWeightToNewtons(line);
  }
}

}  // namespace kx
