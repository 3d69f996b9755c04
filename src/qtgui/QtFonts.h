// Fonts of the form window in Qt: the program's face names resolved to an installed face,
// measured and painted at the window's 96 dots per inch (15 twips a pixel).
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <string>
#include <vector>

#include "core/TextMetrics.h"

namespace kx {

inline constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch at 96 dots per inch
inline constexpr int kWindowDpi = 96;

// The Qt font for a face name, point size and weight. "Tahoma" falls back to DejaVu Sans,
// a close sans-serif face, where it is not installed.
QFont ResolveFont(const std::string& face, double pointSize, bool bold);

// Resolved fonts and their metrics on one paint device, kept because every value printed
// measures and paints text in the same few fonts.
class FontCache {
 public:
  struct Entry {
    std::string Face;
    double Size;
    bool Bold;
    QFont Font;
    QFontMetricsF Metrics;
  };
  explicit FontCache(const QPaintDevice* device) : device_(device) {}
  const Entry& Get(const std::string& face, double pointSize, bool bold);

 private:
  const QPaintDevice* device_;
  std::vector<Entry> entries_;
};

// Text measured with the real fonts, in twips.
class QtTextMetrics : public TextMetrics {
 public:
  QtTextMetrics();
  TextSize Measure(const std::string& text, const std::string& face, double pointSize,
                   bool bold) const override;

 private:
  mutable FontCache cache_;
};

// The text of a drawing or table, which is UTF-8 or, from older files, 8-bit Latin-1.
QString ToQString(const std::string& text);

}  // namespace kx
