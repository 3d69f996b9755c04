// Whole-window rendering for kalvex-cli and the form window.
#include "qtgui/FormImage.h"

#include <QJsonArray>

#include "drawing/RecordingCanvas.h"
#include "drawing/Renderer.h"
#include "drawing/ShowActiveForm.h"
#include "qtgui/QtCanvas.h"
#include "qtgui/QtFonts.h"

namespace kx {

namespace {

void LayOut(AppState& s, Canvas& c, int widthPx, int heightPx) {
  const double w = widthPx * kTwipsPerPixel, h = heightPx * kTwipsPerPixel;
  FormLoad(s);
  FormResize(s, c, w, h, w, h);
}

void DrawListBox(const ListBoxView& list, Canvas& c) {
  if (!list.Visible || list.Width <= 0) return;
  const double left = list.Left, top = list.Top;
  const double height = list.Height > 0 ? list.Height : 100;
  c.FillRect(left, top - height, left + list.Width, top, kWhite);
  FontSpec font{"tahoma", 8.25, true};
  const double line = c.TextHeight("Formatter", font);
  double y = top;
  for (std::size_t i = 0; i < list.Entries.size() && y - line >= top - height - 0.5; ++i) {
    const bool selected = static_cast<int>(i) == list.SelectedIndex;
    if (selected) c.FillRect(left, y - line, left + list.Width, y, kNavy);
    c.Text(left + line / 3, y, list.Entries[i].Text, font, selected ? kWhite : kBlack);
    y -= line;
  }
  const double right = left + list.Width, bottom = top - height;
  c.Line(left, top, right, top, kGrey);
  c.Line(right, top, right, bottom, kGrey);
  c.Line(right, bottom, left, bottom, kGrey);
  c.Line(left, bottom, left, top, kGrey);
}

}  // namespace

void DrawListBoxes(const AppState& s, Canvas& c) {
  DrawListBox(s.View.List1, c);
  DrawListBox(s.View.List2, c);
}

void RenderActiveFormImage(AppState& s, QImage& image) {
  image.fill(Qt::white);
  QtImageCanvas canvas(image);
  LayOut(s, canvas, image.width(), image.height());
  ShowActiveForm(s, canvas);
  DrawListBoxes(s, canvas);
}

void DrawActiveFormOffscreen(AppState& s, int widthPx, int heightPx) {
  RecordingCanvas canvas;
  LayOut(s, canvas, widthPx, heightPx);
  if (s.ActiveFormNumber != "Cfig1") DrawActiveForm(s, canvas);
}

void AddDrawingJson(QJsonObject& out, const AppState& s) {
  QJsonArray placed;
  for (const auto& v : s.PlacedValues) {
    placed.append(QJsonObject{{"text", QString::fromStdString(v.Text)},
                              {"x", v.X},
                              {"y", v.Y},
                              {"source", QString::fromStdString(v.Source)}});
  }
  out["placed"] = placed;
  out["drawing"] = QJsonObject{{"file", QString::fromStdString(s.DrawingFile)},
                               {"lines", s.LineCount - 1},
                               {"arcs", s.ArcCount - 1},
                               {"texts", s.TextCount - 1},
                               {"status", QString::fromStdString(s.DrawingStatus)}};
}

}  // namespace kx
