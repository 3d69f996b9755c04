// Fonts of the form window in Qt: the program's face names resolved to an installed face,
// measured and painted at the window's 96 dots per inch (15 twips a pixel).
#pragma once

#include <QFont>
#include <string>

#include "core/TextMetrics.h"

namespace kx {

inline constexpr double kTwipsPerPixel = 15.0;  // 1440 twips an inch at 96 dots per inch
inline constexpr int kWindowDpi = 96;

// The Qt font for a face name, point size and weight. "Tahoma" falls back to DejaVu Sans,
// a close sans-serif face, where it is not installed.
QFont ResolveFont(const std::string& face, double pointSize, bool bold);

// Text measured with the real fonts, in twips.
class QtTextMetrics : public TextMetrics {
 public:
  TextSize Measure(const std::string& text, const std::string& face, double pointSize,
                   bool bold) const override;
};

// The text of a drawing or table, which is UTF-8 or, from older files, 8-bit Latin-1.
QString ToQString(const std::string& text);

}  // namespace kx
