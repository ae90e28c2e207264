/*
 * Paints its mesh where its object stands, with its own texture.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

void MeshRenderer::Draw(Painter& painter) {
  painter.Draw(mesh, Object()->LocalToWorld(), BrushWith(texture));
}
