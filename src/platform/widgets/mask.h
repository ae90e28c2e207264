// Shows what is below its object only within the shape of the object's image, or, when it has none,
// within its rectangle (which is cheaper). Nothing below it can be touched outside that rectangle.
#pragma once

#include "platform/widgets/widget.h"

class Mask final : public Widget {
 public:
  bool showGraphic = true;
};
