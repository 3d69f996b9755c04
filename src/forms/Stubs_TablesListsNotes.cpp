// Temporary empty implementation until the real notes code lands.
#include "forms/NotesLines.h"

namespace kx {
void RunNotesRoutine(AppState&) {}
}  // namespace kx
