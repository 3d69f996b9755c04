// Fields of the running program for the loaded drawing and value placement.
#pragma once

#include <string>

namespace kx {

struct DrawingState {
  std::string ValueText;
  std::string ValueSuffix;
  int AnchorX = 0;
  int AnchorTop = 0;
  int StyleCode = 0;
  int LineFontCode = 0;
};

}  // namespace kx
