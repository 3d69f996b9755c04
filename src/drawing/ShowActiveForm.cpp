// The full build of a form window.
#include "drawing/ShowActiveForm.h"

#include "drawing/Renderer.h"
#include "drawing/ValueFormat.h"
#include "forms/BuildActiveForm.h"

namespace kx {

namespace {

// F(x): the text the main formatter leaves in ValueText for x.
std::string FormatForNotes(AppState& s, const std::string& value) {
  s.ValueText = value;
  FormatDimensionValue(s);
  return s.ValueText;
}

}  // namespace

void InstallDrawingHooks(AppState& s) { s.FormatDimensionValueHook = &FormatForNotes; }

void ShowActiveForm(AppState& s, Canvas& c) {
  InstallDrawingHooks(s);
  BuildActiveForm(s);
  if (s.ActiveFormNumber != "Cfig1") DrawActiveForm(s, c);
}

}  // namespace kx
