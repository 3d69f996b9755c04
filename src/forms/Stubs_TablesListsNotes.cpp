// Temporary empty implementations until the real list and notes code lands.
#include "forms/NotesLines.h"
#include "forms/SizeLists.h"

namespace kx {
void FillSizeLists(AppState&) {}
void RunNotesRoutine(AppState&) {}
}  // namespace kx
