// The catalogue tables: sectors, sub-sectors and form counts, the sector toolbar and the
// catalogue menu of a form window.
#include "shell/Catalogue.h"

#include <algorithm>

namespace kx {

const std::vector<SectorInfo>& Sectors() {
  static const std::vector<SectorInfo> kSectors = {
      {"Ft",
       "Pipe Components",
       {{"Ftbw", "Buttwelded Components", 11},
        {"Ftsc", "Threaded Components", 26},
        {"Ftsw", "Socketwelded Components", 14}}},
      {"Fl",
       "Flanges",
       {{"Flan", "ASME B16.5 Flanges", 7},
        {"Flaa", "ASME B16.47 Series A Flanges", 2},
        {"Flap", "ASME B16.47 Series B Flanges", 2},
        {"Orif", "Orifice Flanges", 3},
        {"Flre", "Reducing Flanges", 2},
        {"Flco", "Compact Flanges", 3},
        {"Fl6b", "API Type 6B Flanges", 3},
        {"Flbx", "API Type 6BX Flanges", 2},
        {"Fldi", "DIN Flanges", 5},
        {"Flhb", "Hub and Clamp", 1},
        {"Flbs", "BS10 Flanges", 1}}},
      {"Ga",
       "Gaskets",
       {{"Gflt", "Non Metallic Flat Ring", 3},
        {"Gspr", "Metallic Spiral Wound", 3},
        {"Grtj", "Metallic Ring Type Joint", 3}}},
      {"Vl",
       "Valves",
       {{"Vlfl", "Flanged Valves", 9},
        {"Vlbw", "Buttwelded Valves", 4},
        {"Vlsc", "Threaded Valves", 4},
        {"Vlsw", "SW Valves", 4}}},
      {"Wb", "Welded Branches", {{"Wbol", "Olets", 13}, {"Wbpi", "Pipets", 12}}},
      {"Nu", "Nuts", {{"Nuts", "", 2}}},
      {"Bl",
       "Blinds and Spades",
       {{"Blnu", "Blinds and Spades - ASME B16.48", 4},
        {"Blnd", "Blinds and Spades - European", 4}}},
      {"Co", "ASME Composite", {{"Comp", "", 1}}},
      {"Pi", "Pipe Information", {{"Pipe", "", 1}}},
      {"St",
       "Structural Steel",
       {{"Steu", "European Structural Steel Sections", 6},
        {"Stuk", "UK Structural Steel Sections", 10},
        {"Stus", "USA Structural Steel Sections", 1}}},
      {"Sr",
       "Strainers",
       {{"SrrA", "Y Type", 4},
        {"SrrB", "Basket Type", 3},
        {"SrrC", "Witch Hat Type", 1},
        {"SrrD", "Top Hat Type", 1},
        {"SrrE", "Bath Tub Type", 1}}},
      {"Fx", "Pipe Flexibility", {{"Fxly", "", 2}}},
      {"Sp", "Safe Pipe Spans", {{"Span", "", 2}}},
      {"Gp", "Pipe Spacing", {{"Gpas", "", 4}}},
      {"Ps", "Pipe Diameter Calulator", {{"Psiz", "", 1}}},
      {"Pw", "Pipe Wall Thickness Calculator", {{"Pwal", "", 1}}},
      {"Pt", "Flange Temp/Pressure Calculator", {{"Ptem", "", 4}}},
  };
  return kSectors;
}

const SubSectorInfo* FindSubSector(std::string_view code) {
  for (const auto& sector : Sectors())
    for (const auto& sub : sector.SubSectors)
      if (sub.Code == code) return &sub;
  return nullptr;
}

std::string SubSectorCode(std::string_view formNumber) {
  return std::string(formNumber.substr(0, std::min<std::size_t>(4, formNumber.size())));
}

namespace {

// The drop-down entries of a sector's toolbar button: the sub-sector titles and codes. The
// threaded entry's key is written "FTsc"; paths are matched without regard to case.
std::vector<ToolbarMenuEntry> EntriesOf(std::string_view sector) {
  std::vector<ToolbarMenuEntry> entries;
  for (const auto& s : Sectors()) {
    if (s.Code != sector) continue;
    for (const auto& sub : s.SubSectors)
      entries.push_back({sub.Title, sub.Code == "Ftsc" ? std::string("FTsc") : sub.Code});
  }
  return entries;
}

}  // namespace

const std::vector<ToolbarButtonInfo>& ToolbarButtons() {
  static const std::vector<ToolbarButtonInfo> kButtons = {
      {"Pipe Components", "Ft", EntriesOf("Ft")},
      {"Flanges", "Fl", EntriesOf("Fl")},
      {"Gaskets", "Ga", EntriesOf("Ga")},
      {"Valves", "Vl", EntriesOf("Vl")},
      {"Welded Branches", "Wb", EntriesOf("Wb")},
      {"Nuts", "Nu", {}},
      {"Blinds and Spades", "Bl", EntriesOf("Bl")},
      {"ASME Composite", "Co", {}},
      {"Pipe Information", "Pi", {}},
      {"Structural Steel", "St", EntriesOf("St")},
      {"Strainers", "Sr", EntriesOf("Sr")},
      {"Pipe Flexibility", "Fx", {}},
      {"Safe Pipe Spans", "Sp", {}},
      {"Pipe Spacing", "Gp", {}},
      {"Pipe Diameter Calulator", "Ps", {}},
      {"Pipe Wall Thickness Calculator", "Pw", {}},
      {"Flange Temp/Pressure Calculator", "Pt", {}},
      {"Unit Converter", "Uc", {}},
      {"Configuration", "Cf", {}},
      {"Always on Top", "Al", {}},
      {"Visit Web", "WW", {}},
      {"Find", "Fi", {}},
  };
  return kButtons;
}

namespace {

CatalogueMenuItem SubMenu(std::string_view sector) {
  CatalogueMenuItem menu;
  for (const auto& s : Sectors()) {
    if (s.Code != sector) continue;
    menu.Text = s.Title;
    for (const auto& sub : s.SubSectors)
      menu.Children.push_back({sub.Title, s.Code, sub.Code, CatalogueAction::OpenSubSector, {}});
  }
  return menu;
}

CatalogueMenuItem Single(std::string text, std::string sector, std::string sub) {
  return {
      std::move(text), std::move(sector), std::move(sub), CatalogueAction::RunSectorCommand, {}};
}

CatalogueMenuItem Separator() { return {"", "", "", CatalogueAction::Separator, {}}; }

}  // namespace

const std::vector<CatalogueMenuItem>& CatalogueMenu() {
  static const std::vector<CatalogueMenuItem> kMenu = [] {
    std::vector<CatalogueMenuItem> m;
    for (const char* s : {"Ft", "Fl", "Ga", "Vl", "Wb"}) m.push_back(SubMenu(s));
    m.push_back(Single("Nuts", "Nu", "Nuts"));
    m.push_back(SubMenu("Bl"));
    m.push_back(Single("ASME Composite", "Co", "Comp"));
    m.push_back(Single("Pipe Information", "Pi", "Pipe"));
    m.push_back(SubMenu("St"));
    m.push_back(SubMenu("Sr"));
    m.push_back(Single("Pipe Flexibility", "Fx", "Fxly"));
    m.push_back(Single("Safe Pipe Spans", "Sp", "Span"));
    m.push_back(Single("Pipe Spacing", "Gp", "Gpas"));
    m.push_back(Single("Pipe Diameter Calulator", "Ps", "Psiz"));
    m.push_back(Single("Pipe Wall Thickness Calculator", "Pw", "Pwal"));
    m.push_back(Single("Flange Temp/Pressure Calculator", "Pt", "Ptem"));
    m.push_back(Single("Unit Converter", "Uc", "Ucon"));
    m.push_back(Separator());
    m.push_back({"Current ASME Dimensions", "", "", CatalogueAction::None, {}});
    m.push_back({"Legacy ASME Dimensions", "", "", CatalogueAction::StartLegacy, {}});
    m.push_back(Single("Configuration", "Cf", "Cfig"));
    m.push_back(Separator());
    // The caption of this item is set by the window from AlwaysOnTop.
    m.push_back(Single("Always on Top - Turn On", "Al", "Awot"));
    m.push_back(Single("Check For Upgrade", "Ch", "Cfug"));
    m.push_back(Single("Find", "Fi", "Find"));
    return m;
  }();
  return kMenu;
}

bool CatalogueItemCheckable(std::string_view subSector) {
  static const char* const kCheckable[] = {"Ftbw", "Ftsc", "Ftsw", "Flan", "Flaa", "Flap", "Orif",
                                           "Flre", "Flco", "Fl6b", "Flbx", "Fldi", "Flhb", "Flbs",
                                           "Vlfl", "Vlbw", "Vlsc", "Vlsw", "Wbol", "Wbpi", "Blnu",
                                           "Blnd", "Steu", "Stuk", "Stus"};
  return std::find(std::begin(kCheckable), std::end(kCheckable), subSector) != std::end(kCheckable);
}

}  // namespace kx
