// Temporary empty implementations until the real table, list and notes code lands.
#include "forms/DimensionTables.h"
#include "forms/NotesLines.h"
#include "forms/SizeLists.h"

namespace kx {
void LoadDataBase(AppState&) {}
void FillSizeLists(AppState&) {}
void RunNotesRoutine(AppState&) {}
}  // namespace kx
