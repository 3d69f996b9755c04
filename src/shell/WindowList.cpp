// The window list of the form windows and the decisions about them; the host only carries
// them out (WindowHost.h).
#include "shell/WindowList.h"

#include <algorithm>

#include "shell/Catalogue.h"
#include "shell/Find.h"
#include "shell/Navigation.h"
#include "shell/RecentFiles.h"
#include "shell/Startup.h"
#include "shell/WindowHost.h"

namespace kx {

namespace {

FormWindowSlot& Slot(AppState& s, int index) {
  if (index >= static_cast<int>(s.FormWindows.size()))
    s.FormWindows.resize(static_cast<std::size_t>(index) + 2);
  return s.FormWindows[static_cast<std::size_t>(index)];
}

void Refresh(AppState& s) {
  if (s.Windows) s.Windows->Refresh(s);
}

// The form's sub-sector and sector codes follow the form number it was chosen by, so the
// sector file written next is the form's own and never another sector's.
void TakeCodesFromFormNumber(AppState& s) {
  s.ActiveSubSector = SubSectorCode(s.ActiveFormNumber);
  s.ActiveSector =
      s.ActiveFormNumber.substr(0, std::min<std::size_t>(2, s.ActiveFormNumber.size()));
}

// The form name for the recent list: the index's name when it has one, so that a form chosen
// by number (navigation, find) is not listed under the previous form's name.
void TakeNameFromIndex(AppState& s) {
  std::string name = FormNameOf(s, s.ActiveFormNumber);
  if (!name.empty()) s.ActiveFormName = name;
}

int CountOpen(const AppState& s) {
  int n = 0;
  for (int i = 1; i <= s.WindowCount; ++i)
    if (IsOpenWindow(s, i)) ++n;
  return n;
}

}  // namespace

bool IsOpenWindow(const AppState& s, int index) {
  return index >= 1 && index <= s.WindowCount && index < static_cast<int>(s.FormWindows.size()) &&
         !s.FormWindows[static_cast<std::size_t>(index)].Closed;
}

int OpenActiveWindow(const AppState& s) {
  return IsOpenWindow(s, s.ActiveWindow) ? s.ActiveWindow : 0;
}

void OpenActiveForm(AppState& s) {
  s.OnTopButtonEnabled = true;
  const int active = OpenActiveWindow(s);
  if (active != 0 && s.Windows) s.Windows->RestoreFormWindow(s, active);
  RemoveRecentForm(s, s.ActiveFormNumber);
  LookupSubSectorTitle(s);  // reloads the find index
  TakeNameFromIndex(s);

  // Reuse: the active window shows a form of the same sub-sector.
  if (active != 0 &&
      SubSectorCode(Slot(s, active).FormNumber) == SubSectorCode(s.ActiveFormNumber)) {
    HideRecentMenus(s);
    Slot(s, active).RecentSeparator = true;
    AddRecentForm(s);
    ShowRecentMenus(s);
    if (s.Windows) s.Windows->FocusFormWindow(s, active);
    RebuildFormWindow(s, active);
    return;
  }

  // Switch: an open window shows exactly this form.
  for (int i = 1; i <= s.WindowCount; ++i) {
    if (!IsOpenWindow(s, i) || Slot(s, i).FormNumber != s.ActiveFormNumber) continue;
    s.ActiveFormName = Slot(s, i).Caption;
    AddRecentForm(s);
    if (active != 0) Slot(s, active).RecentSeparator = true;
    HideRecentMenus(s);
    ShowRecentMenus(s);
    if (s.Windows) s.Windows->FocusFormWindow(s, i);
    FormWindowActivate(s, i);
    return;
  }

  OpenFormWindow(s);
}

void OpenFormWindow(AppState& s) {
  if (CountOpen(s) >= kMaxOpenForms) CloseOldestForm(s);
  ++s.WindowCount;
  Slot(s, s.WindowCount + 1);  // the spare slot after the newest window
  LoadActiveTab(s);
  LookupSubSectorTitle(s);
  s.FormListVisible = true;

  s.ActiveWindow = s.WindowCount;
  FormWindowSlot& slot = Slot(s, s.ActiveWindow);
  slot = FormWindowSlot{};
  slot.FormNumber = s.ActiveFormNumber;
  slot.Caption = s.ActiveFormName;
  if (s.Windows) s.Windows->CreateFormWindow(s, s.ActiveWindow);
  FormWindowLoad(s, s.ActiveWindow);
  FormWindowActivate(s, s.ActiveWindow);

  s.MainCaption = "Kalvex Pro VERSION " + s.ShortVersion + " " + s.SubSectorTitle;
  ListOpenForms(s);
  AddRecentForm(s);
  Slot(s, s.ActiveWindow).RecentSeparator = true;
  HideRecentMenus(s);
  ShowRecentMenus(s);
  Refresh(s);
}

void CloseOldestForm(AppState& s) {
  const int active = OpenActiveWindow(s);
  if (active != 0 && s.Windows) s.Windows->RestoreFormWindow(s, active);
  for (int i = 1; i <= s.WindowCount; ++i) {
    if (!IsOpenWindow(s, i)) continue;
    if (s.Windows) {
      s.Windows->FocusFormWindow(s, i);
      s.Windows->CloseFormWindow(s, i);
    }
    FormWindowClosing(s, i);
    return;
  }
}

void ListOpenForms(AppState& s) {
  int n = 0;
  for (int i = s.WindowCount; i >= 1; --i) {
    if (!IsOpenWindow(s, i) || n >= 10) continue;
    ++n;
    s.OpenFormNumbers[static_cast<std::size_t>(n)] = Slot(s, i).FormNumber;
    s.OpenFormNames[static_cast<std::size_t>(n)] = Slot(s, i).Caption;
  }
  for (int k = n + 1; k <= 10; ++k) {
    s.OpenFormNumbers[static_cast<std::size_t>(k)].clear();
    s.OpenFormNames[static_cast<std::size_t>(k)].clear();
  }
  s.OpenFormCount = n;
}

void ShowRecentMenus(AppState& s) {
  s.MainRecentShown = s.RecentCount;
  for (int i = 1; i <= s.ActiveWindow; ++i)
    if (IsOpenWindow(s, i)) Slot(s, i).RecentShown = s.RecentCount;
}

void HideRecentMenus(AppState& s) {
  s.MainRecentShown = 0;
  for (int i = 1; i <= s.ActiveWindow; ++i)
    if (IsOpenWindow(s, i)) Slot(s, i).RecentShown = 0;
}

void RebuildFormWindow(AppState& s, int index) {
  if (!IsOpenWindow(s, index)) return;
  if (s.ActiveFormNumber != "Pwal1") {
    s.View.Navigation.Toolbar2Visible = true;
    s.View.Navigation.Toolbar3Visible = false;
  }
  ShowNavigationButtons(s);
  s.FormWindowIndex = index;
  if (s.Windows) s.Windows->BuildFormWindow(s, index);
  FormWindowSlot& slot = Slot(s, index);
  slot.FormNumber = s.ActiveFormNumber;
  slot.Caption = s.ActiveFormName;
  EnableNavigationButtons(s);
  FillFormList(s);
  ListOpenForms(s);
  Refresh(s);
}

void RebuildActiveWindow(AppState& s) {
  const int active = OpenActiveWindow(s);
  if (active != 0) RebuildFormWindow(s, active);
}

void FormWindowLoad(AppState& s, int index) {
  (void)index;
  s.SkipEmptyRows = 1;
  s.Window.LayoutFactorY = 7200.0 / 7560.0;
  s.Window.ListTopBase = 1860 * 0.661870503597122;
  // The load's own build and the activation's are one build here, so the form list is
  // filled for the new window's sub-sector rather than kept from the previous one.
}

void FormWindowActivate(AppState& s, int index) {
  if (!IsOpenWindow(s, index)) return;
  s.ActiveFormNumber = Slot(s, index).FormNumber;
  TakeCodesFromFormNumber(s);
  SaveActiveTab(s);
  s.ActiveWindow = index;
  if (s.RecentCount > 0) {
    Slot(s, index).RecentSeparator = true;
    Slot(s, index).RecentShown = s.RecentCount;
  }
  LookupSubSectorTitle(s);
  s.MainCaption = "Kalvex Pro " + s.ShortVersion + " " + s.SubSectorTitle;
  RebuildFormWindow(s, index);
}

void FormWindowResize(AppState& s, int index, double widthTwips, double heightTwips,
                      double innerWidthTwips, double innerHeightTwips, bool minimised) {
  if (!IsOpenWindow(s, index)) return;
  s.Window.Minimised = minimised;
  if (minimised || widthTwips < 9000 || heightTwips < 7000) return;
  // The build draws into the active window; another window is rebuilt when it is activated.
  if (index != OpenActiveWindow(s)) return;
  s.Window.WidthTwips = widthTwips;
  s.Window.HeightTwips = heightTwips;
  s.Window.InnerWidthTwips = innerWidthTwips;
  s.Window.InnerHeightTwips = innerHeightTwips;
  RebuildFormWindow(s, index);
}

void FormWindowClosing(AppState& s, int index) {
  const int active = OpenActiveWindow(s);
  if (active != 0 && s.Windows) s.Windows->RestoreFormWindow(s, active);
  if (index < 1 || index > s.WindowCount) return;
  Slot(s, index).Closed = true;
  ListOpenForms(s);
  s.ActiveWindow = s.WindowCount;
  if (CountOpen(s) == 0) {
    s.FormListVisible = false;
    s.OnTopButtonEnabled = false;
    s.View.Navigation.ButtonsVisible = false;
  }
  Refresh(s);
}

void RecentMenuClick(AppState& s, int n) {
  if (n < 1 || n > s.RecentCount) return;
  s.ActiveFormNumber = s.RecentFormNumbers[static_cast<std::size_t>(n)];
  s.ActiveFormName = s.RecentFormNames[static_cast<std::size_t>(n)];
  TakeCodesFromFormNumber(s);
  SaveActiveTab(s);
  OpenActiveForm(s);
}

void OpenMenuClick(AppState& s, int n) {
  if (n < 1 || n > s.OpenFormCount) return;
  s.ActiveFormNumber = s.OpenFormNumbers[static_cast<std::size_t>(n)];
  s.ActiveFormName = s.OpenFormNames[static_cast<std::size_t>(n)];
  TakeCodesFromFormNumber(s);
  SaveActiveTab(s);
  OpenActiveForm(s);
}

void RebuildEveryWindow(AppState& s) {
  const int active = OpenActiveWindow(s);
  for (int i = 1; i <= s.WindowCount; ++i) {
    if (!IsOpenWindow(s, i) || i == active) continue;
    if (s.Windows) s.Windows->FocusFormWindow(s, i);
    FormWindowActivate(s, i);
  }
  if (active == 0) return;
  if (s.Windows) s.Windows->FocusFormWindow(s, active);
  FormWindowActivate(s, active);
}

void CascadeFormWindows(AppState& s, bool stack) {
  const int active = OpenActiveWindow(s);
  if (active != 0 && s.Windows) s.Windows->RestoreFormWindow(s, active);
  double p = 0;
  int last = 0;
  for (int i = 1; i <= s.WindowCount; ++i) {
    if (!IsOpenWindow(s, i)) continue;
    if (s.Windows) {
      s.Windows->FocusFormWindow(s, i);
      s.Windows->PlaceFormWindow(s, i, p, p, kNewWindowWidthTwips, kNewWindowHeightTwips);
    }
    last = i;
    if (!stack) p += kCascadeStepTwips;
  }
  // The window focused last, the newest, is the active one afterwards.
  if (last != 0 && last != active) FormWindowActivate(s, last);
}

}  // namespace kx
