// QPainter implementation of the form window's canvas.
#include "qtgui/QtCanvas.h"

#include <QFontMetricsF>
#include <cmath>
#include <numbers>

#include "qtgui/QtFonts.h"

namespace kx {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }
}  // namespace

QtImageCanvas::QtImageCanvas(QImage& image) : image_(image), fonts_(&image) {
  image_.setDotsPerMeterX(3780);  // 96 dpi: point sizes paint as they measure
  image_.setDotsPerMeterY(3780);
  painter_ = std::make_unique<QPainter>(&image_);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

QtImageCanvas::~QtImageCanvas() { painter_->end(); }

void QtImageCanvas::SetScale(double left, double top, double right, double bottom) {
  if (left == right || top == bottom) return;  // a degenerate scale maps nothing
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
}

QPointF QtImageCanvas::ToDevice(double x, double y) const {
  return {(x - left_) / (right_ - left_) * image_.width(),
          (y - top_) / (bottom_ - top_) * image_.height()};
}

double QtImageCanvas::PixelsPerUnitX() const { return image_.width() / std::fabs(right_ - left_); }
double QtImageCanvas::PixelsPerUnitY() const { return image_.height() / std::fabs(bottom_ - top_); }

void QtImageCanvas::UsePen(Rgb colour) {
  if (colour == pen_) return;
  painter_->setPen(QPen(ToQColor(colour), 0));
  pen_ = colour;
}

void QtImageCanvas::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  UsePen(colour);
  // Whole pixels, as the window draws: the integer path of the rasteriser is much quicker.
  painter_->drawLine(ToDevice(x1, y1).toPoint(), ToDevice(x2, y2).toPoint());
}

void QtImageCanvas::FillRect(double x1, double y1, double x2, double y2, Rgb colour) {
  painter_->fillRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized(), ToQColor(colour));
}

void QtImageCanvas::Arc(double cx, double cy, double radius, double start, double end,
                        double aspect, Rgb colour) {
  constexpr double kTurn = 2 * std::numbers::pi;
  double span = std::fmod(end - start, kTurn);
  if (span <= 0) span += kTurn;
  const QPointF c = ToDevice(cx, cy);
  const double rx = radius * PixelsPerUnitX();
  const double ry = radius * aspect * PixelsPerUnitY();
  UsePen(colour);
  // Qt counts angles counter-clockwise on screen in sixteenths of a degree.
  const int a = static_cast<int>(std::lround(start * 180 / std::numbers::pi * 16));
  const int s = static_cast<int>(std::lround(span * 180 / std::numbers::pi * 16));
  painter_->drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry), a, s);
}

void QtImageCanvas::Point(double x, double y, Rgb colour) {
  UsePen(colour);
  painter_->drawPoint(ToDevice(x, y));
}

void QtImageCanvas::Text(double x, double y, const std::string& text, const FontSpec& font,
                         Rgb colour) {
  const FontCache::Entry& f = fonts_.Get(font.Face, font.Size, font.Bold);
  painter_->setFont(f.Font);
  UsePen(colour);
  const QPointF p = ToDevice(x, y);
  painter_->drawText(QPointF(p.x(), p.y() + f.Metrics.ascent()), ToQString(text));
}

double QtImageCanvas::TextWidth(const std::string& text, const FontSpec& font) {
  return fonts_.Get(font.Face, font.Size, font.Bold).Metrics.horizontalAdvance(ToQString(text)) /
         PixelsPerUnitX();
}

double QtImageCanvas::TextHeight(const std::string& text, const FontSpec& font) {
  (void)text;
  return fonts_.Get(font.Face, font.Size, font.Bold).Metrics.height() / PixelsPerUnitY();
}

}  // namespace kx
