// Any triangles in the world: the ground, a path, a quad that the game builds itself.
#pragma once

#include "platform/render/mesh.h"
#include "platform/render/surface.h"

// The triangles are painted in the mesh's own order, and may be changed at any time.
class MeshRenderer : public Surface {
 public:
  void Draw(Painter& painter) override;
  Bounds LocalBounds() const override { return mesh.LocalBounds(); }

  Mesh mesh;
  TexturePtr texture;  // None: the vertex colours alone.
};
