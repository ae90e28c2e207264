// A skeleton's data with its sprites looked up, loaded once and shared by all who play it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/skeleton/skeleton_data.h"

struct BakedFigure {
  struct Part {
    int bone;
    Sprite sprite;
  };

  // Null when there is none of that name, or of that name and "_1". It lasts for the whole run.
  static const BakedFigure* Find(std::string_view name);

  SkeletonData data;
  std::vector<Part> parts;  // In drawing order.
};
