// Reader and writer of the per-form settings files and of the form, reducer and spacing lists.
#include "forms/FormSettings.h"

#include <algorithm>
#include <variant>

#include "core/FileError.h"
#include "core/ItemFile.h"
#include "core/Messages.h"
#include "core/TextFile.h"

namespace kx {

namespace {

// How one settings item is stored. Text items are quoted; "number" items are read as their
// leading number rounded to an integer; "real" items as their leading number; "locale real"
// items are texts that may carry a decimal comma.
struct TextItem { std::string AppState::*field; };
struct IntItem { int AppState::*field; };
struct RealItem { double AppState::*field; };
struct LocaleRealItem { double AppState::*field; };
struct SubSectorItem {};  // item 1, read and ignored
struct FormNumberItem {}; // item 2, read and ignored
using Item = std::variant<TextItem, IntItem, RealItem, LocaleRealItem, SubSectorItem, FormNumberItem>;

// Items 1 to 53 in file order; items 54 to 86 are the spare field.
const Item kItems[] = {
    SubSectorItem{},
    FormNumberItem{},
    IntItem{&AppState::SelectedRow},
    IntItem{&AppState::SecondRow},
    TextItem{&AppState::ClassText},
    IntItem{&AppState::ClassIndex},
    TextItem{&AppState::ScheduleText},
    IntItem{&AppState::ScheduleIndex},
    TextItem{&AppState::RatingText},
    IntItem{&AppState::RatingIndex},
    TextItem{&AppState::FaceText},
    IntItem{&AppState::FaceIndex},
    TextItem{&AppState::RadiusOption},
    IntItem{&AppState::RadiusIndex},
    TextItem{&AppState::RoundingMode},
    IntItem{&AppState::TableUnits},
    TextItem{&AppState::ApiBarText},
    IntItem{&AppState::ApiBarIndex},
    TextItem{&AppState::TemperatureUnits},
    TextItem{&AppState::InsulationIndex},
    TextItem{&AppState::ContentOption},
    TextItem{&AppState::DimensionUnits},
    TextItem{&AppState::SecondClass},
    TextItem{&AppState::SecondInsulationIndex},
    TextItem{&AppState::SafeGap},
    TextItem{&AppState::FlexDesignTemp},
    TextItem{&AppState::FlexLength},
    TextItem{&AppState::FlexAmbientTemp},
    IntItem{&AppState::MaterialIndex},
    TextItem{&AppState::MaterialName},
    TextItem{&AppState::ValveClassIndex},
    TextItem{&AppState::ValveClassText},
    TextItem{&AppState::PsizFluid},
    TextItem{&AppState::PsizMaterial},
    RealItem{&AppState::FlowRate},
    TextItem{&AppState::FluidFactor},
    TextItem{&AppState::SpecificGravity},
    TextItem{&AppState::PsizDiameter},
    RealItem{&AppState::EconomicVelocity},
    TextItem{&AppState::PwalMaterial},
    LocaleRealItem{&AppState::DesignPressure},
    LocaleRealItem{&AppState::DesignTemperature},
    TextItem{&AppState::MinThickness},
    RealItem{&AppState::PtemTemperature},
    TextItem{&AppState::PtemMaxPressure},
    TextItem{&AppState::MaterialFactor},
    TextItem{&AppState::ActiveSector},
    TextItem{&AppState::DinClassText},
    IntItem{&AppState::DinClassIndex},
    TextItem{&AppState::BsTableText},
    IntItem{&AppState::BsTableIndex},
    TextItem{&AppState::CorrosionAllowance},
    TextItem{&AppState::MillTolerance},
};
constexpr int kNamedItems = static_cast<int>(std::size(kItems));
static_assert(kNamedItems == 53);

std::string SubSectorOf(const std::string& formNumber) { return formNumber.substr(0, 4); }

// Real numbers of the settings file: a full stop always, shortest exact text.
std::string RealText(double v) {
  std::string t = ItemWriter::NumberItem(v);
  return t;
}

}  // namespace

void SetUnitMarks(AppState& s) {
  if (s.TableUnits == 0) s.DimensionMark = "\"";
  if (s.TableUnits == 1) s.DimensionMark.clear();
  if (s.DimensionUnits == "Inches") s.ListUnitMark = "\"";
  if (s.DimensionUnits == "Millimetres") s.ListUnitMark.clear();
}

std::string SettingsFileSuffix(const std::string& formNumber) {
  return "/Data/" + SubSectorOf(formNumber) + "/" + formNumber + ".set";
}

std::string SettingsFileContents(const AppState& s) {
  ItemWriter w;
  for (const Item& item : kItems) {
    std::visit(
        [&](const auto& it) {
          using T = std::decay_t<decltype(it)>;
          if constexpr (std::is_same_v<T, SubSectorItem>) {
            w.Text(SubSectorOf(s.ActiveFormNumber));
          } else if constexpr (std::is_same_v<T, FormNumberItem>) {
            w.Text(s.ActiveFormNumber);
          } else if constexpr (std::is_same_v<T, TextItem>) {
            w.Text(s.*it.field);
          } else if constexpr (std::is_same_v<T, IntItem>) {
            w.Number(s.*it.field);
          } else if constexpr (std::is_same_v<T, RealItem>) {
            w.Number(s.*it.field);
          } else {
            // Design pressure and temperature are texts; always with a full stop here, and a
            // decimal comma written by other locales is still read back.
            w.Text(RealText(s.*it.field));
          }
        },
        item);
  }
  for (int i = kNamedItems + 1; i <= kSettingsItemCount; ++i) w.Text(s.SpareItem);
  return w.Contents();
}

void SaveSettings(AppState& s) {
  try {
    auto path = s.DataPath(SettingsFileSuffix(s.ActiveFormNumber));
    WriteFileAtomically(path, SettingsFileContents(s));
  } catch (const FileError&) {
    s.ActiveFormNumber = "Flan1";
  }
}

void LoadSettings(AppState& s) {
  try {
    ItemReader r = ItemReader::FromFile(s.DataPath(SettingsFileSuffix(s.ActiveFormNumber)));
    for (const Item& item : kItems) {
      std::visit(
          [&](const auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, SubSectorItem> || std::is_same_v<T, FormNumberItem>) {
              r.NextText();
            } else if constexpr (std::is_same_v<T, TextItem>) {
              s.*it.field = r.NextText();
            } else if constexpr (std::is_same_v<T, IntItem>) {
              s.*it.field = r.NextInt();
            } else if constexpr (std::is_same_v<T, RealItem>) {
              s.*it.field = r.NextReal();
            } else {
              std::string t = r.NextText();
              std::replace(t.begin(), t.end(), ',', '.');
              s.*it.field = NumericValue(t);
            }
          },
          item);
    }
    for (int i = kNamedItems + 1; i <= kSettingsItemCount; ++i) s.SpareItem = r.NextText();
  } catch (const FileError& e) {
    if (e.IsMissingFile())
      s.Message(CantFindFile(s.ActiveFormNumber + ".set"));
    else
      s.Message(ErrorOccurred(e.Number(), " at LoadSettings"));
  }
  SetUnitMarks(s);
}

void LoadCombo1(AppState& s) {
  const std::string sub = SubSectorOf(s.ActiveFormNumber);
  try {
    ItemReader r = ItemReader::FromFile(s.DataPath("\\Data\\" + sub + "/" + sub + ".co1"));
    int n = RoundToInt(r.NextReal());
    s.FormListCaptions.assign(1, {});
    s.FormListSearch1.assign(1, {});
    s.FormListSearch2.assign(1, {});
    for (int i = 1; i <= n; ++i) {
      s.FormListCaptions.push_back(r.NextText());
      s.FormListSearch1.push_back(r.NextText());
      s.FormListSearch2.push_back(r.NextText());
    }
  } catch (const FileError& e) {
    if (e.IsMissingFile())
      s.Message(CantFindFile(sub + ".co1"));
    else
      s.Message(ErrorOccurred(e.Number(), " at LoadCombo1."));
    EndProgram(1);
  }
}

void LoadRedFile(AppState& s) {
  if (s.SelectedRow < s.FirstRow) s.SelectedRow = s.FirstRow;
  if (s.SecondRow < s.List2FirstRow) s.SecondRow = s.List2FirstRow;
  try {
    const std::string sub = s.ReducerFile.substr(0, 4);
    ItemReader r = ItemReader::FromFile(s.DataPath("/Data/" + sub + "/" + s.ReducerFile + ".red"));
    const int last = s.FirstRow + s.ReducerCount - 1;
    if (last >= 0 && static_cast<std::size_t>(last) >= s.ReducerFirst.size())
      s.ReducerFirst.resize(static_cast<std::size_t>(last) + 1, 0);
    for (int row = s.FirstRow; row <= last; ++row) {
      int first = r.NextInt();
      if (row >= 0) s.ReducerFirst[static_cast<std::size_t>(row)] = first;
    }
  } catch (const FileError& e) {
    if (e.IsMissingFile())
      s.Message(CantFindFile(s.ReducerFile + ".red"));
    else
      s.Message(ErrorOccurred(e.Number(), " at LoadRedFile."));
    EndProgram(1);
  }
}

void LoadSpaceCombo1(AppState& s) {
  try {
    ItemReader r = ItemReader::FromFile(s.DataPath("/Data/GENSETS/SpaceCombo1.set"));
    int n = r.NextInt();
    s.SpaceCombo1Entries.assign(1, {});
    s.SpaceCombo1Seconds.assign(1, {});
    for (int i = 1; i <= n; ++i) {
      s.SpaceCombo1Entries.push_back(r.NextText());
      s.SpaceCombo1Seconds.push_back(r.NextText());
    }
  } catch (const FileError& e) {
    if (e.IsMissingFile())
      s.Message(CantFindFile("SpaceCombo1.set"));
    else
      s.Message(ErrorOccurred(e.Number(), " at LoadSpaceCombo1."));
    EndProgram(1);
  }
}

}  // namespace kx
