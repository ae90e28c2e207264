// Colours along a line from 0 to 1: a sky from horizon to zenith, a spark from birth to death.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/math/color.h"

struct Gradient {
  struct Key {
    float at;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : keys(keys) {}

  // Flat beyond the first and last keys; white when there are none.
  Color Evaluate(float at) const;

  std::vector<Key> keys;  // In rising order.
};
