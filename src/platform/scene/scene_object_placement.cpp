// Where a scene object is: its transform and its rectangle, both worked out only when asked for.

#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"

void SceneObject::InvalidatePlacement() {
  // Refreshing an object refreshes its ancestors, so everything below a stale object is stale already.
  if (std::exchange(_placementStale, true)) return;
  for (const auto& child : _children) child->InvalidatePlacement();
}

// Const, as it fills only the mutable cache. Asking the parent for its size and matrix refreshes
// the parent first, and so on up to the holder.
void SceneObject::RefreshPlacement() const {
  if (!_placementStale) return;

  // In a parent 200 wide, anchors at 0.25 and 0.75 span 100; a size delta of 20 makes the width
  // 120. With the pivot at 0.5 the rectangle then runs from -60 to 60.
  const Vec2 size = AnchorSpan() + _sizeDelta;
  _rect = Rect::FromSize(-size * _pivot, size);

  Mat4 local = glm::mat4_cast(_rotation);
  // Scaling the columns of the rotation applies the scale first, along the object's own axes, and
  // the rotation after it.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  _localToWorld = _parent ? _parent->LocalToWorld() * local : local;

  // Counts refreshes and not changes: several changes between two reads raise it once.
  ++_placementRevision;
  _placementStale = false;
}

const Mat4& SceneObject::LocalToWorld() const {
  RefreshPlacement();
  return _localToWorld;
}

const Rect& SceneObject::LocalRect() const {
  RefreshPlacement();
  return _rect;
}

std::uint32_t SceneObject::PlacementRevision() const {
  RefreshPlacement();
  return _placementRevision;
}

// Undoes the parents first, then position, rotation and scale in turn. Building it from the parts,
// instead of inverting the matrix, is what lets an axis of scale zero through without a division
// by zero. The conjugate undoes the rotation only while that has unit length.
Mat4 SceneObject::WorldToLocal() const {
  Mat4 undo = glm::translate(glm::mat4_cast(glm::conjugate(_rotation)), -LocalPosition());
  const auto inverse = [](float scale) { return scale == 0 ? 0 : 1 / scale; };
  undo = glm::scale(Mat4(1), {inverse(_scale.x), inverse(_scale.y), inverse(_scale.z)}) * undo;
  return _parent ? undo * _parent->WorldToLocal() : undo;
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent->ToLocal(position)); }

Quat SceneObject::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

void SceneObject::SetRotation(Quat rotation) {
  // Normalizing keeps rounding errors from piling up over repeated turns.
  SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

Vec3 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Vec2 SceneObject::AnchorPoint() const {
  // The pivot also picks the point between the anchors: with anchors at 0 and 1 and a pivot of
  // 0.25, it lies a quarter of the way across the parent.
  return _parent ? _parent->LocalRect().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2{};
}

Vec2 SceneObject::AnchorSpan() const {
  return _parent ? _parent->Size() * (_anchorMax - _anchorMin) : Vec2{};
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  Change(_anchorMin, min);
  Change(_anchorMax, max);
}

void SceneObject::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Needs the new size delta. Offsets of 10 and -10 give a delta of -20, and with a pivot of 0.5 a
  // position of 0.
  SetAnchoredPosition(min + _sizeDelta * _pivot);
}

void SceneObject::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  SetAnchors(anchor);
  SetAnchoredPosition(position);
  SetSizeDelta(size);
}

void SceneObject::Stretch(Vec2 leftBottom, Vec2 rightTop) {
  SetAnchors(Anchor::BottomLeft, Anchor::TopRight);
  // Offsets are measured from the upper anchor outwards, so a margin inwards is negative.
  SetOffsets(leftBottom, -rightTop);
}

std::array<Vec3, 4> SceneObject::WorldCorners() const {
  const auto corner = [this](Vec2 which) { return ToWorld({LocalRect().At(which), 0}); };
  return {corner(Anchor::BottomLeft), corner(Anchor::TopLeft), corner(Anchor::TopRight),
          corner(Anchor::BottomRight)};
}
