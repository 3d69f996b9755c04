// The table of the named fields of a form settings file.
#include "forms/SettingsFields.h"

#include <algorithm>

#include "core/ItemFile.h"

namespace kx {

namespace {

using K = SettingsField::Kind;
constexpr SettingsField T(const char* n, std::string AppState::*m) { return {n, K::Text, m, nullptr, nullptr}; }
constexpr SettingsField I(const char* n, int AppState::*m) { return {n, K::Integer, nullptr, m, nullptr}; }
constexpr SettingsField R(const char* n, double AppState::*m) { return {n, K::Real, nullptr, nullptr, m}; }
constexpr SettingsField L(const char* n, double AppState::*m) { return {n, K::LocaleReal, nullptr, nullptr, m}; }

const SettingsField kFields[] = {
    I("SelectedRow", &AppState::SelectedRow),
    I("SecondRow", &AppState::SecondRow),
    T("ClassText", &AppState::ClassText),
    I("ClassIndex", &AppState::ClassIndex),
    T("ScheduleText", &AppState::ScheduleText),
    I("ScheduleIndex", &AppState::ScheduleIndex),
    T("RatingText", &AppState::RatingText),
    I("RatingIndex", &AppState::RatingIndex),
    T("FaceText", &AppState::FaceText),
    I("FaceIndex", &AppState::FaceIndex),
    T("RadiusOption", &AppState::RadiusOption),
    I("RadiusIndex", &AppState::RadiusIndex),
    T("RoundingMode", &AppState::RoundingMode),
    I("TableUnits", &AppState::TableUnits),
    T("ApiBarText", &AppState::ApiBarText),
    I("ApiBarIndex", &AppState::ApiBarIndex),
    T("TemperatureUnits", &AppState::TemperatureUnits),
    T("InsulationIndex", &AppState::InsulationIndex),
    T("ContentOption", &AppState::ContentOption),
    T("DimensionUnits", &AppState::DimensionUnits),
    T("SecondClass", &AppState::SecondClass),
    T("SecondInsulationIndex", &AppState::SecondInsulationIndex),
    T("SafeGap", &AppState::SafeGap),
    T("FlexDesignTemp", &AppState::FlexDesignTemp),
    T("FlexLength", &AppState::FlexLength),
    T("FlexAmbientTemp", &AppState::FlexAmbientTemp),
    I("MaterialIndex", &AppState::MaterialIndex),
    T("MaterialName", &AppState::MaterialName),
    T("ValveClassIndex", &AppState::ValveClassIndex),
    T("ValveClassText", &AppState::ValveClassText),
    T("PsizFluid", &AppState::PsizFluid),
    T("PsizMaterial", &AppState::PsizMaterial),
    R("FlowRate", &AppState::FlowRate),
    T("FluidFactor", &AppState::FluidFactor),
    T("SpecificGravity", &AppState::SpecificGravity),
    T("PsizDiameter", &AppState::PsizDiameter),
    R("EconomicVelocity", &AppState::EconomicVelocity),
    T("PwalMaterial", &AppState::PwalMaterial),
    L("DesignPressure", &AppState::DesignPressure),
    L("DesignTemperature", &AppState::DesignTemperature),
    T("MinThickness", &AppState::MinThickness),
    R("PtemTemperature", &AppState::PtemTemperature),
    T("PtemMaxPressure", &AppState::PtemMaxPressure),
    T("MaterialFactor", &AppState::MaterialFactor),
    T("ActiveSector", &AppState::ActiveSector),
    T("DinClassText", &AppState::DinClassText),
    I("DinClassIndex", &AppState::DinClassIndex),
    T("BsTableText", &AppState::BsTableText),
    I("BsTableIndex", &AppState::BsTableIndex),
    T("CorrosionAllowance", &AppState::CorrosionAllowance),
    T("MillTolerance", &AppState::MillTolerance),
};
static_assert(std::size(kFields) == 51);

}  // namespace

std::span<const SettingsField> SettingsFields() { return kFields; }

const SettingsField* FindSettingsField(const std::string& name) {
  for (const SettingsField& f : kFields)
    if (name == f.Name) return &f;
  return nullptr;
}

void SetSettingsField(AppState& s, const SettingsField& f, const std::string& value) {
  switch (f.Type) {
    case K::Text: s.*f.TextMember = value; break;
    case K::Integer: s.*f.IntMember = RoundToInt(NumericValue(value)); break;
    case K::Real: s.*f.RealMember = NumericValue(value); break;
    case K::LocaleReal: {
      std::string t = value;
      std::replace(t.begin(), t.end(), ',', '.');
      s.*f.RealMember = NumericValue(t);
      break;
    }
  }
}

std::string SettingsFieldText(const AppState& s, const SettingsField& f) {
  switch (f.Type) {
    case K::Text: return s.*f.TextMember;
    case K::Integer: return std::to_string(s.*f.IntMember);
    case K::Real:
    case K::LocaleReal: return ItemWriter::NumberItem(s.*f.RealMember);
  }
  return {};
}

}  // namespace kx
