/*
 * Works out a cross-fade from its starting time whenever asked, and keeps a mesh until painting or
 * another caller asks for it after a change.
 */
#include "platform/widgets/graphics/graphic.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

void Graphic::CrossFade(float opacity, float seconds) {
  // Read before the other fields are overwritten: a fade interrupted at 0.5 goes on from 0.5
  // without a jump.
  _fadeFrom = CrossFadeOpacity();
  _fadeTo = opacity;
  _fadeStart = Time::Real();
  _fadeSeconds = seconds;
}

float Graphic::CrossFadeOpacity() const {
  if (_fadeSeconds <= 0) return _fadeTo;
  return Math::Lerp(_fadeFrom, _fadeTo, static_cast<float>(Time::Real() - _fadeStart) / _fadeSeconds);
}

const Mesh& MeshGraphic::CurrentMesh() {
  // Comes before the test, since it may mark the graphic changed.
  NoticeChanges();
  const Rect& area = Object()->LocalRect();
  if (_changed || area != _builtArea || color != _builtColor) {
    // Cleared before building, so a mark made during BuildMesh lasts until the next call.
    _changed = false;
    _builtArea = area;
    _builtColor = color;
    _mesh.Clear();
    BuildMesh(_mesh, area);
  }
  return _mesh;
}

void MeshGraphic::Paint(Painter& painter, const Mat4& toWorld, Brush brush) {
  const Mesh& mesh = CurrentMesh();
  brush.texture = CurrentTexture();
  if (!mesh.IsEmpty()) painter.Draw(mesh, toWorld, brush);
}
