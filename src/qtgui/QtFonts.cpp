// Font resolution and measurement with Qt.
#include "qtgui/QtFonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

namespace kx {

namespace {

// A 96-dpi paint device, so measurement does not depend on the screen.
const QImage& MeasuringDevice() {
  static const QImage image = [] {
    QImage im(1, 1, QImage::Format_ARGB32_Premultiplied);
    im.setDotsPerMeterX(3780);  // 96 dpi
    im.setDotsPerMeterY(3780);
    return im;
  }();
  return image;
}

QString ResolveFamily(const std::string& face) {
  static QString tahoma;  // resolved once
  QString requested = QString::fromStdString(face);
  if (requested.compare("tahoma", Qt::CaseInsensitive) != 0) return requested;
  if (tahoma.isEmpty()) {
    tahoma = QFontDatabase::hasFamily("Tahoma") ? QStringLiteral("Tahoma")
                                                : QStringLiteral("DejaVu Sans");
  }
  return tahoma;
}

}  // namespace

QFont ResolveFont(const std::string& face, double pointSize, bool bold) {
  QFont font(ResolveFamily(face));
  font.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
  font.setBold(bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QString ToQString(const std::string& text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (s.contains(QChar::ReplacementCharacter))
    s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return s;
}

const FontCache::Entry& FontCache::Get(const std::string& face, double pointSize, bool bold) {
  for (const Entry& e : entries_)
    if (e.Size == pointSize && e.Bold == bold && e.Face == face) return e;
  if (entries_.size() > 32) entries_.clear();  // a handful of fonts are ever used
  QFont font = ResolveFont(face, pointSize, bold);
  QFontMetricsF metrics(font, const_cast<QPaintDevice*>(device_));
  entries_.push_back({face, pointSize, bold, font, metrics});
  return entries_.back();
}

QtTextMetrics::QtTextMetrics() : cache_(&MeasuringDevice()) {}

TextSize QtTextMetrics::Measure(const std::string& text, const std::string& face, double pointSize,
                                bool bold) const {
  const QFontMetricsF& m = cache_.Get(face, pointSize, bold).Metrics;
  return {m.horizontalAdvance(ToQString(text)) * kTwipsPerPixel, m.height() * kTwipsPerPixel};
}

}  // namespace kx
