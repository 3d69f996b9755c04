// Info lines of a form: title, weights, bolting and notes lines, and the standards caption.
#pragma once

#include "core/AppState.h"

namespace kx {

// Runs the notes routine of the active form (ActiveFormNumber), filling the info lines.
void RunNotesRoutine(AppState& s);

}  // namespace kx
