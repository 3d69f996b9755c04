// Text measurement: the width and height a text takes in a font, as the invisible measuring
// label of a form window reports them. The Qt shell measures with real fonts; tests and
// kalvex-cli use the fixed metric below, so their results do not depend on installed fonts.
#pragma once

#include <string>

namespace kx {

struct TextSize {
  double Width = 0;   // twips (1/1440 inch)
  double Height = 0;  // twips
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual TextSize Measure(const std::string& text, const std::string& face, double pointSize,
                           bool bold) const = 0;
};

// A deterministic metric: every character is 0.55 em wide (0.6 em in bold) and a line is
// 1.2 em high, with 20 twips per point.
class FixedTextMetrics : public TextMetrics {
 public:
  TextSize Measure(const std::string& text, const std::string& face, double pointSize,
                   bool bold) const override;
};

}  // namespace kx
