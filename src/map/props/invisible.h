// Shapes that help in laying out a wood, and must not be seen in play.
#pragma once

#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

inline void HideMesh(Node object) {
  if (const auto mesh = object->Get<MeshRenderer>()) mesh->SetEnabled(false);
}

class Invisible final : public Component {
  void OnStart() override { HideMesh(Object()); }
};

}  // namespace Vantu
