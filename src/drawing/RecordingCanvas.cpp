// The recording canvas.
#include "drawing/RecordingCanvas.h"

#include "core/TextMetrics.h"

namespace kx {

namespace {
constexpr double kUnitsPerTwip = 1750.0 / 9600.0;
}

void RecordingCanvas::SetScale(double left, double top, double right, double bottom) {
  Ops.push_back({CanvasOp::Scale, left, top, right, bottom, 0, 0, {}, {}, {}});
}

void RecordingCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  Ops.push_back({CanvasOp::Line, x1, y1, x2, y2, 0, 0, {}, {}, colour});
}

void RecordingCanvas::FillRect(double x1, double y1, double x2, double y2, Rgb colour) {
  Ops.push_back({CanvasOp::Fill, x1, y1, x2, y2, 0, 0, {}, {}, colour});
}

void RecordingCanvas::Arc(double cx, double cy, double radius, double start, double end,
                          double aspect, Rgb colour) {
  Ops.push_back({CanvasOp::Arc, cx, cy, radius, aspect, start, end, {}, {}, colour});
}

void RecordingCanvas::Point(double x, double y, Rgb colour) {
  Ops.push_back({CanvasOp::Point, x, y, 0, 0, 0, 0, {}, {}, colour});
}

void RecordingCanvas::Text(double x, double y, const std::string& text, const FontSpec& font,
                           Rgb colour) {
  Ops.push_back({CanvasOp::Text, x, y, 0, 0, 0, 0, text, font, colour});
}

double RecordingCanvas::TextWidth(const std::string& text, const FontSpec& font) {
  return FixedTextMetrics().Measure(text, font.Face, font.Size, font.Bold).Width * kUnitsPerTwip;
}

double RecordingCanvas::TextHeight(const std::string& text, const FontSpec& font) {
  return FixedTextMetrics().Measure(text, font.Face, font.Size, font.Bold).Height * kUnitsPerTwip;
}

std::vector<CanvasOp> RecordingCanvas::OfKind(CanvasOp::Kind kind) const {
  std::vector<CanvasOp> out;
  for (const auto& op : Ops)
    if (op.Op == kind) out.push_back(op);
  return out;
}

}  // namespace kx
