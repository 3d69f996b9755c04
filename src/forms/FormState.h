// Fields of the running program set by the form builders and the option menus: which form
// is shown, its name and drawing codes, and the menu/status state of its window.
#pragma once

#include <array>
#include <string>

#include "forms/FormView.h"

namespace kx {

struct FormState {
  std::string SavedFormNumber;   // copy of ActiveFormNumber while a drawing code stands in it
  std::string ActiveFormName;    // window caption and title of the form's message boxes
  std::string DrawingCodeA, DrawingCodeB, DrawingCodeC, DrawingCodeD;
  int FormsInSubSector = 0;
  int ShowFormList = 1;
  std::string ActiveSubSector;
  std::string SubSectorTitle;
  int SelectRefused = 0;
  std::array<std::string, 4> MaterialCaptions{};  // 1..3
  std::string StandardCaption;

  // What the form window shows: menus, lists, status panels, labels.
  FormView View;
};

}  // namespace kx
