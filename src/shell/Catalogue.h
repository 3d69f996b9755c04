// The catalogue of the viewer: sectors and sub-sectors with their form counts, the buttons of
// the sector toolbar with their drop-down menus, and the catalogue menu of a form window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kx {

struct SubSectorInfo {
  std::string Code;   // four letters, e.g. "Flan"
  std::string Title;  // e.g. "ASME B16.5 Flanges" (empty for one-sub-sector sectors)
  int Forms = 0;      // number of forms, numbered 1..Forms
};

struct SectorInfo {
  std::string Code;   // two letters, e.g. "Fl"
  std::string Title;  // e.g. "Flanges"
  std::vector<SubSectorInfo> SubSectors;
};

// The 17 sectors with their 42 sub-sectors (190 forms), in catalogue order.
const std::vector<SectorInfo>& Sectors();
// The sub-sector with the given code (exact), or null.
const SubSectorInfo* FindSubSector(std::string_view code);
// The sub-sector of a form number: its first four characters.
std::string SubSectorCode(std::string_view formNumber);

// A drop-down entry of a sector toolbar button: its text and key (the sub-sector code).
struct ToolbarMenuEntry {
  std::string Text;
  std::string Key;
};

// A button of the sector toolbar: key and tooltip, tag (command code), drop-down entries.
struct ToolbarButtonInfo {
  std::string Key;
  std::string Tag;
  std::vector<ToolbarMenuEntry> Menu;  // empty for plain buttons
};

// The 22 buttons of Toolbar1 in order (button n is element n - 1).
const std::vector<ToolbarButtonInfo>& ToolbarButtons();
inline constexpr int kAlwaysOnTopButton = 20;

// What a catalogue menu item does.
enum class CatalogueAction { OpenSubSector, RunSectorCommand, None, StartLegacy, Separator };

// One item of a form window's Options menu (catalogue and tools). Items with Children are
// sub-menus whose children carry the codes.
struct CatalogueMenuItem {
  std::string Text;
  std::string Sector;     // command code set in ActiveSector
  std::string SubSector;  // code set in ActiveSubSector
  CatalogueAction Action = CatalogueAction::None;
  std::vector<CatalogueMenuItem> Children;
};

// The catalogue part of the form window's Options menu, down to "Find" (the print, about,
// recent and exit items follow it and are added by the window).
const std::vector<CatalogueMenuItem>& CatalogueMenu();

// Sub-sectors whose catalogue item shows a check mark while one of their forms is active.
bool CatalogueItemCheckable(std::string_view subSector);

}  // namespace kx
