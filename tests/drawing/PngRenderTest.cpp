// The Qt canvas: a form drawn into an image and written as PNG shows its lines and values.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <array>

#include "drawing/DxfFixture.h"
#include "drawing/Renderer.h"
#include "qtgui/FormImage.h"
#include "qtgui/QtCanvas.h"
#include "qtgui/QtFonts.h"
#include "support/TestSupport.h"

namespace kx {
namespace {

QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "test_drawing";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

int CountColour(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST(PngRender, DrawsTheFormIntoAnImage) {
  App();
  test::TempDir dir;
  AppState s;
  s.Metrics = std::make_shared<QtTextMetrics>();
  s.WorkPath = dir.WorkPath();
  s.ActiveFormNumber = "Ftsw1";
  s.TableCount = 1;
  s.KeyColumn[1] = 1;
  s.UsesSecondRow[1] = "no";
  s.SelectedRow = 1;
  s.Tables.SetCell(1, 1, 1, "2");
  s.Tables.SetCell(1, 1, 6, "114.3");
  s.InfoLineShown[1] = 1;
  s.InfoLine[1] = "Socket-Weld Elbow";
  // A frame across the whole area, a grey centre line, a circle and a value placeholder.
  dir.Write("Data/Ftsw/Ftsw1.dxf", test::DxfHeader() + test::DxfLine(100, 100, 1650, 100, "7") +
                                       test::DxfLine(100, 100, 100, 1100, "7") +
                                       test::DxfLine(875, 0, 875, 1250, "4") +
                                       test::DxfArc(875, 625, 200, 0, 360, "7") +
                                       test::DxfLine(600, 700, 606, 700, "5") + test::DxfEnd());

  QImage image(1400, 1000, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QtImageCanvas canvas(image);
    FormLoad(s);
    ASSERT_TRUE(FormResize(s, canvas, 1400 * kTwipsPerPixel, 1000 * kTwipsPerPixel,
                           1400 * kTwipsPerPixel, 1000 * kTwipsPerPixel));
    DrawActiveForm(s, canvas);
  }
  EXPECT_EQ(s.LineCount, 5);
  ASSERT_EQ(s.PlacedValues.size(), 1u);
  EXPECT_EQ(s.PlacedValues[0].Text, "114.30 ");

  // Ratio 1.4 < 1.6: the full width is shown, x = 100 lies at 80 px, y = 100 near the bottom.
  const QColor navy(0, 0, 68), grey(192, 192, 192);
  const auto& w = s.Window;
  const int lineY = static_cast<int>((100 - w.ScaleTop) / (w.ScaleBottom - w.ScaleTop) * 1000);
  int navyNearLine = 0;
  for (int y = lineY - 1; y <= lineY + 1; ++y) navyNearLine += image.pixelColor(600, y) == navy;
  EXPECT_EQ(navyNearLine, 1);
  image.save("/tmp/d_png_test.png");
  EXPECT_GT(CountColour(image, navy), 1550 * 1400 / 1750);
  EXPECT_GT(CountColour(image, grey), 900);

  const auto file = dir.Path() / "form.png";
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "PNG"));
  QImage back(QString::fromStdString(file.string()));
  EXPECT_EQ(back.size(), QSize(1400, 1000));
}

TEST(PngRender, ArcsRunCounterClockwiseOnScreen) {
  App();
  // Navy pixels per quadrant around the centre (875, 625) of a 700 x 500 image of the area.
  auto quadrants = [](double start, double end) {
    QImage image(700, 500, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QtImageCanvas c(image);
      c.Arc(875, 625, 300, start, end, 0.96, kNavy);
    }
    std::array<int, 4> q{};  // upper right, upper left, lower left, lower right
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 700; ++x) {
        if (image.pixelColor(x, y) != QColor(0, 0, 68)) continue;
        const bool right = x > 352, upper = y < 248, left = x<348, lower = y> 252;
        if (right && upper) ++q[0];
        if (left && upper) ++q[1];
        if (left && lower) ++q[2];
        if (right && lower) ++q[3];
      }
    return q;
  };
  struct Case {
    double start, end;
    std::array<bool, 4> drawn;
  } cases[] = {
      {0, 1.57, {true, false, false, false}},
      {1.57, 3.14, {false, true, false, false}},
      {4.71, 1.57, {true, false, false, true}},  // through 0
      {0, 6.28, {true, true, true, true}},
  };
  for (const auto& c : cases) {
    const auto q = quadrants(c.start, c.end);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(q[static_cast<std::size_t>(i)] > 20, c.drawn[static_cast<std::size_t>(i)])
          << c.start << " to " << c.end << ", quadrant " << i;
  }
}

TEST(PngRender, MeasuresWithTheFontItPaints) {
  App();
  const TextSize plain = QtTextMetrics().Measure("Formatter", "Tahoma", 8.25, false);
  const TextSize bold = QtTextMetrics().Measure("Formatter", "Tahoma", 8.25, true);
  EXPECT_GT(plain.Width, 500);  // about 55 px at 96 dpi
  EXPECT_LT(plain.Width, 1500);
  EXPECT_GE(bold.Width, plain.Width);
  EXPECT_GT(plain.Height, 150);
}

}  // namespace
}  // namespace kx
