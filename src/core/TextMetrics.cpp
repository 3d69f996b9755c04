// The fixed, font-independent text metric.
#include "core/TextMetrics.h"

namespace kx {

TextSize FixedTextMetrics::Measure(const std::string& text, const std::string& /*face*/,
                                   double pointSize, bool bold) const {
  // Count characters, not bytes, so "°" (two bytes in UTF-8) is one character.
  std::size_t chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  const double em = pointSize * 20.0;
  return {static_cast<double>(chars) * em * (bold ? 0.6 : 0.55), em * 1.2};
}

}  // namespace kx
