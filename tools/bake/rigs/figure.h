// A rigged drawing, cut into the bones and pictures of each of its forms.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "art/drawing.h"
#include "art/picture.h"
#include "platform/skeleton/skeleton_data.h"

namespace Bake {

struct Figure {
  // The painter's coordinates are those of the drawing.
  void Paint(const Painter& painter, std::span<const BonePlacement> bones) const;
  // A part of the figure at rest.
  Bitmap Snapshot(const ViewBox& part, glm::ivec2 pixels) const;

  glm::vec2 InSkeletonSpace(glm::vec2 drawn) const;
  glm::vec2 InDrawing(glm::vec2 point) const;

  SkeletonData skeleton;
  std::vector<Picture> pictures;  // One for each of the skeleton's.
  ViewBox view;
  glm::vec2 origin;
  std::optional<ViewBox> portrait;
};

// The base form, then the evolved one if there is one.
std::vector<Figure> DrawFigure(const Path& assets, const Path& file);

}  // namespace Bake
