// The notation for a changing value that clips and flipbooks share: "0: 1 1, 0.2: 1.2 0.8 out".
#pragma once

#include <string_view>
#include <vector>

#include "platform/skeleton/keys.h"

namespace Bake {

struct KeyRules {
  float length = 1;      // No key may lie beyond it, and a wave fills it.
  glm::vec2 rest{0, 0};  // What a wave swings about.
  int fewestNumbers = 1, mostNumbers = 2;
};

// A lone number fills both x and y.
std::vector<ClipKey> ParseKeys(std::string_view text, const KeyRules& rules);

}  // namespace Bake
