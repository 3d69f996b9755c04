// Temporary empty implementation until the form registry lands.
#include "forms/BuildActiveForm.h"

namespace kx {
void BuildActiveForm(AppState&) {}
}  // namespace kx
