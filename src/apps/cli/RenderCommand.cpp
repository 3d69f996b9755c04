// kalvex-cli render: builds a form and writes its window (drawing, placed values, info
// lines and size lists) to a PNG file with the same renderer the form window uses.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "apps/cli/CliCommand.h"
#include "core/FileError.h"
#include "core/ItemFile.h"
#include "core/TextFile.h"
#include "forms/FormSettings.h"
#include "qtgui/FormImage.h"
#include "qtgui/QtFonts.h"

namespace kx::cli {

namespace {

constexpr int kMaxSide = 8000;  // pixels; keeps the image within 256 MB

// The settings fields a render can be asked to change.
bool SetField(AppState& s, const std::string& name, const std::string& value) {
  struct TextField { const char* Name; std::string AppState::*Field; };
  struct IntField { const char* Name; int AppState::*Field; };
  static const TextField kText[] = {
      {"ClassText", &AppState::ClassText},       {"ScheduleText", &AppState::ScheduleText},
      {"RatingText", &AppState::RatingText},     {"FaceText", &AppState::FaceText},
      {"RadiusOption", &AppState::RadiusOption}, {"RoundingMode", &AppState::RoundingMode},
      {"ApiBarText", &AppState::ApiBarText},     {"TemperatureUnits", &AppState::TemperatureUnits},
      {"DimensionUnits", &AppState::DimensionUnits}, {"WeightUnits", &AppState::WeightUnits},
      {"DinClassText", &AppState::DinClassText}, {"BsTableText", &AppState::BsTableText},
      {"ValveClassText", &AppState::ValveClassText}, {"ValveClassIndex", &AppState::ValveClassIndex},
      {"InsulationIndex", &AppState::InsulationIndex}, {"ContentOption", &AppState::ContentOption},
      {"MaterialName", &AppState::MaterialName}};
  static const IntField kInt[] = {
      {"SelectedRow", &AppState::SelectedRow}, {"SecondRow", &AppState::SecondRow},
      {"ClassIndex", &AppState::ClassIndex},   {"ScheduleIndex", &AppState::ScheduleIndex},
      {"RatingIndex", &AppState::RatingIndex}, {"FaceIndex", &AppState::FaceIndex},
      {"RadiusIndex", &AppState::RadiusIndex}, {"TableUnits", &AppState::TableUnits},
      {"ApiBarIndex", &AppState::ApiBarIndex}, {"MaterialIndex", &AppState::MaterialIndex},
      {"DinClassIndex", &AppState::DinClassIndex}, {"BsTableIndex", &AppState::BsTableIndex}};
  for (const auto& f : kText)
    if (name == f.Name) return (s.*f.Field = value, true);
  for (const auto& f : kInt)
    if (name == f.Name) return (s.*f.Field = RoundToInt(NumericValue(value)), true);
  return false;
}

bool ParseSize(const std::string& text, int& w, int& h) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  char* end = nullptr;
  const long a = std::strtol(text.c_str(), &end, 10);
  if (end != text.c_str() + x) return false;
  const long b = std::strtol(text.c_str() + x + 1, &end, 10);
  if (*end != '\0' || a < 16 || b < 16 || a > kMaxSide || b > kMaxSide) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

// A Qt application for painting and fonts, on the offscreen platform unless one is chosen.
void EnsureGuiApplication() {
  if (QGuiApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "kalvex-cli";
  static char* argv[] = {name, nullptr};
  static auto* app = new QGuiApplication(argc, argv);  // lives until the process ends
  (void)app;
}

// The form number names files under the data folder, so only letters and digits may reach a
// path.
bool IsFormNumberText(const std::string& form) {
  if (form.size() < 5 || form.size() > 16) return false;
  for (unsigned char c : form)
    if (!std::isalnum(c)) return false;
  return true;
}

int Usage() {
  std::cerr << "usage: kalvex-cli --data DIR render FORM [--set FIELD=VALUE]... --png FILE "
               "[--size WxH]\n";
  return 2;
}

int RunRender(CliContext& ctx) {
  AppState& s = ctx.State;
  std::string form, png;
  int width = 1400, height = 1000;
  std::vector<std::pair<std::string, std::string>> sets;
  const auto& a = ctx.Args;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == "--set" && i + 1 < a.size()) {
      const std::string& kv = a[++i];
      const auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) {
        std::cerr << "kalvex-cli render: --set needs FIELD=VALUE\n";
        return 2;
      }
      sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (a[i] == "--png" && i + 1 < a.size()) {
      png = a[++i];
    } else if (a[i] == "--size" && i + 1 < a.size()) {
      if (!ParseSize(a[++i], width, height)) {
        std::cerr << "kalvex-cli render: --size must be WxH, 16 to " << kMaxSide
                  << " pixels each\n";
        return 2;
      }
    } else if (form.empty() && !a[i].empty() && a[i][0] != '-') {
      form = a[i];
    } else {
      return Usage();
    }
  }
  if (form.empty() || png.empty()) return Usage();
  if (!IsFormNumberText(form)) {
    std::cerr << "kalvex-cli render: '" << form << "' is not a form number\n";
    return 2;
  }

  EnsureGuiApplication();
  s.Metrics = std::make_shared<QtTextMetrics>();
  s.ActiveFormNumber = form;
  LoadSettings(s);
  for (const auto& [field, value] : sets) {
    if (!SetField(s, field, value)) {
      std::cerr << "kalvex-cli render: unknown field '" << field << "'\n";
      return 2;
    }
  }
  // The build reads the settings file first, so the changed fields go through it.
  SaveSettings(s);

  QImage image(width, height, QImage::Format_RGB32);
  RenderActiveFormImage(s, image);

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    std::cerr << "kalvex-cli render: could not encode the image\n";
    return 1;
  }
  try {
    WriteFileAtomically(png, std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const FileError& e) {
    std::cerr << "kalvex-cli render: could not write " << png << ": " << e.what() << "\n";
    return 1;
  }
  std::cout << "wrote " << png << " (" << width << "x" << height << "): " << s.LineCount - 1
            << " lines, " << s.ArcCount - 1 << " arcs, " << s.TextCount - 1 << " texts, "
            << s.PlacedValues.size() << " values placed\n";
  if (!s.DrawingStatus.empty()) {
    // The picture was written, but without its drawing: report it as a failure.
    std::cerr << "kalvex-cli render: " << s.DrawingStatus << "\n";
    return 3;
  }
  return 0;
}

const CliCommandRegistration kRender(
    "render",
    "render FORM [--set FIELD=VALUE]... --png FILE [--size WxH]   draw the form into a PNG "
    "(exit 3 when its drawing file is missing or unreadable)",
    RunRender);

}  // namespace

}  // namespace kx::cli
