// The base of the components that a canvas takes notice of.
#pragma once

#include <optional>

#include "platform/math/color.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

// What an object in a canvas hands down to its own graphics and to everything below it.
struct Inheritance {
  Color tint{1, 1, 1, 1};
  bool takesTouches = true;
  // Moves what is drawn, in world space, and leaves objects and hit tests where they are.
  std::optional<Mat4> displacement;
};

class Widget : public Component {
 public:
  virtual void HandDown(Inheritance&) const {}
};
