/*
 * Records where its object has been as points, newest first, and paints them as a strip of vertex
 * pairs turned to the camera. The late update ages the points, drops spent ones from the back, and
 * adds a head once the object has moved far enough. Paint needs at least two points.
 */
#include "platform/particles/ribbon_trail.h"

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace {

// Points closer together than this share of the ribbon's width would make it kink.
constexpr float kLeastSpacing = 0.05f;

// The plain band is the middle of a round glow, stretched; this adds the glow's own front half.
void RoundOffHead(Mesh& ribbon, Vec3 heading) {
  // These are the head's two vertices, because Paint adds the newest point first.
  const Vertex left = ribbon.vertices[0];
  const Vertex right = ribbon.vertices[1];
  const auto ahead = [&](Vertex vertex) {
    vertex.position += heading * (glm::distance(left.position, right.position) / 2);
    vertex.uv.x = 0;
    return vertex;
  };
  ribbon.AddQuad(left, ahead(left), ahead(right), right);
}

}  // namespace

float RibbonTrail::WorldWidth() const { return width * thickness * std::abs(Object()->WorldScale().y); }

void RibbonTrail::OnLateUpdate() {
  for (Point& point : _points) point.age += Time::Delta();
  // One spent point is kept, for the ribbon to fade out towards.
  while (!_points.empty() && _points[std::max<std::size_t>(_points.size(), 2) - 2].age >= lifetime) {
    // The age tested is that of the last point but one: the second of three. A lone point is
    // tested on its own age.
    _points.pop_back();
  }
  if (!emitting) return;

  const Point head{Object()->Position(), newPointThickness};
  if (_points.empty() ||
      glm::distance(_points.front().position, head.position) > kLeastSpacing * WorldWidth()) {
    _points.push_front(head);
  } else if (_points.size() == 1) {
    // A lone point stays with the object and is renewed, so a ribbon begins where the movement
    // does.
    _points.front() = head;
  }
}

void RibbonTrail::Paint(Painter& painter, Brush brush) {
  if (_points.size() < 2) return;
  const Sprite& picture = sprite ? sprite : SoftGlow();
  const float fullWidth = WorldWidth();

  _mesh.Clear();
  for (std::size_t i = 0; i < _points.size(); ++i) {
    const Point& point = _points[i];
    // Points from the older neighbour to the newer one; at either end the point itself takes the
    // place of the neighbour it lacks.
    const Vec3 along =
        _points[i == 0 ? 0 : i - 1].position - _points[std::min(i + 1, _points.size() - 1)].position;
    const float life = Math::InverseLerp(0, lifetime, point.age);
    const float halfWidth = fullWidth * point.thickness * Math::Lerp(1.0f, tailWidth, life) / 2;
    // Square to both the view and the path, which keeps the ribbon's flat side towards the camera.
    const Vec3 across = Math::Normalised(glm::cross(painter.View().forward, along)) * halfWidth;

    const Color color = colorOverLife.Evaluate(life);
    const float u = Math::Lerp(picture.uvMin.x, picture.uvMax.x, sprite ? life : 0.5f);
    _mesh.AddVertex({point.position - across, color, {u, picture.uvMin.y}, {life, 0}});
    _mesh.AddVertex({point.position + across, color, {u, picture.uvMax.y}, {life, 1}});
  }
  _mesh.JoinGrid(1, static_cast<int>(_points.size()) - 1);
  if (!sprite) RoundOffHead(_mesh, Math::Normalised(_points[0].position - _points[1].position));

  brush.texture = picture.texture.get();
  brush.material = &material;
  painter.Draw(_mesh, Mat4(1), brush);
}
