// The system's clipboard; without a window, one private to the process.
#pragma once

#include <string>

namespace Clipboard {

std::string Text();
void SetText(std::string text);

}  // namespace Clipboard
