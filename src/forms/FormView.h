// The view model of a data-form window: the state of its option menus, size lists, status
// panels and labels after a build. The Qt shell displays it; tests read it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace kx {

struct MenuItemView {
  std::string Caption;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
};

struct MenuView {
  std::string Name;     // control name, e.g. "MnuClas"
  std::string Caption;  // e.g. "ASME Class"
  bool Visible = false;
  bool Enabled = true;
  std::vector<MenuItemView> Items;
};

struct ListEntryView {
  std::string Text;
  int Row = 0;  // the table row the entry stands for (the list's item data)
};

struct ListBoxView {
  bool Visible = false;
  std::vector<ListEntryView> Entries;
  int SelectedIndex = -1;  // -1: no selection
};

struct StatusPanelView {
  std::string Text;
  bool Visible = true;
};

struct FormView {
  std::vector<MenuView> Menus;
  ListBoxView List1, List2;
  std::array<StatusPanelView, 15> Status{};  // panels 1..14
  std::vector<std::string> Messages;         // message boxes shown during the last build
};

}  // namespace kx
