// Building and drawing the active form from scratch: the form engine's build followed by
// the renderer.
#pragma once

#include "core/AppState.h"
#include "drawing/Canvas.h"

namespace kx {

// Lets the form engine format the dimension values it writes into notes lines with the main
// formatter (the notes routines cannot reach the drawing library themselves). Every driver
// that builds forms calls it once on its state; ShowActiveForm does so itself.
void InstallDrawingHooks(AppState& s);

// BuildActiveForm, then DrawActiveForm (except for the units form "Cfig1", which has no
// drawing).
void ShowActiveForm(AppState& s, Canvas& c);

}  // namespace kx
