// Size lists: List1 and List2 of a form window, the selected rows and the not-manufactured test.
#pragma once

#include "core/AppState.h"

namespace kx {

// Fills List1 (and List2) after LoadDataBase, keeps SelectedRow/SecondRow valid and sets
// NotAvailable.
void FillSizeLists(AppState& s);

}  // namespace kx
