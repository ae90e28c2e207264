/*
 * Looks for a picture by kind and size and falls back to the basic chest of the same size:
 * "silver" with "_small" tries chest_animated_silver_small, then chest_animated_basic_small.
 */
#include "economy/chests/chest_figure.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"

namespace Vantu {

Ref<Skeleton> CreateChestFigure(std::string_view chestType, std::string_view size, Node parent) {
  Template figure = Template::Find(fmt::format("chest_animated_{}{}", chestType, size));
  if (!figure) figure = Template::Load(fmt::format("chest_animated_basic{}", size));
  return figure.Instantiate(parent)->Get<Skeleton>();
}

}  // namespace Vantu
