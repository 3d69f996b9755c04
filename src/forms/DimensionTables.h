// Dimension tables: up to five CSV tables of text cells loaded for the active form.
#pragma once

#include "core/AppState.h"

namespace kx {

// Loads the tables named in TableName/TableFolder/KeyColumn (1..TableCount) into
// AppState::Tables.
void LoadDataBase(AppState& s);

}  // namespace kx
