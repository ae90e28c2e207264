// SceneObject: a named place in a scene's tree, which carries components. Keep one as a Node.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

// Which placement survives a change of parent.
enum class Keep { Local, World };

// Whether a search sees objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

class SceneObject final : public Tracked {
  struct Key {};

 public:
  // A new, active object at the top of the active scene.
  static Node Create(std::string name);

  SceneObject(Key, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // "GameCanvas/Hand/Card", for messages.
  std::string Path() const;

  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  int Layer() const { return _layer; }
  void SetLayer(int layer);
  void SetLayerWithChildren(int layer);

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  // Wakes, enables or disables the components below it before returning, in the order they were built.
  void SetActive(bool active);
  // True from Destroy until the end of that frame.
  bool IsCondemned() const { return _condemned; }

  // ---- The tree

  // A new, active last child, on this object's layer.
  Node AddChild(std::string name);

  // Empty at the top of a scene.
  Node Parent() const;
  Node Root();
  // With no parent it goes to the top of the scene that it is in. It becomes the last sibling.
  void SetParent(Node parent, Keep keep = Keep::Local);
  bool IsAtOrBelow(const SceneObject& ancestor) const;
  // Lets the tree that this object is in outlive its scene.
  void KeepAcrossScenes();

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node Child(int index) const;
  // A copy, safe to walk while the tree changes.
  std::vector<Node> Children() const;
  // No copy, for walks that change nothing.
  const std::vector<std::unique_ptr<SceneObject>>& ChildrenInPlace() const { return _children; }

  // Siblings are drawn first to last.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // A child by name, or further down by "path/of/names". Both of these see inactive objects.
  Node Find(std::string_view path) const;
  // The first of that name at any depth, depth first.
  Node FindDescendant(std::string_view name) const;

  // ---- Components. In a search T is a class, a base class or an interface.

  // On an active object the component wakes and is enabled before this returns.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    return Attach(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // For a component that must be set up before it wakes.
  template <class T>
  Ref<T> Attach(std::unique_ptr<T> component) {
    const Ref<T> attached = component.get();
    AttachComponent(std::move(component), Component::FrameHooksOf<T>());
    return attached;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const auto existing = Get<T>();
    return existing ? existing : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    CollectOwn(found);
    return found;
  }
  // On this object, else on the nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    for (auto* object = this; object; object = object->_parent) {
      if (const auto match = object->Get<T>()) return match;
    }
    return {};
  }
  // On this object, then depth first. Skipping leaves out the branches that are switched off.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (const auto match = Get<T>()) return match;
    for (const auto& child : _children) {
      if (inactive == Inactive::Skip && !child->_active) continue;
      if (const auto match = child->GetInChildren<T>(inactive)) return match;
    }
    return {};
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    CollectBelow(found, inactive);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& ComponentsInPlace() const { return _components; }

  // ---- Placement in the parent

  Vec3 LocalPosition() const { return _offset + Vec3(AnchorPoint(), 0); }
  void SetLocalPosition(Vec3 position) { SetAnchoredPosition3D(position - Vec3(AnchorPoint(), 0)); }
  Quat LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quat rotation) { Change(_rotation, rotation); }
  Vec3 LocalEuler() const { return Math::EulerAngles(_rotation); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::Euler(degrees)); }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalScale(Vec3 scale) { Change(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // ---- Placement in the world

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Euler() const { return Math::EulerAngles(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(Math::Euler(degrees)); }
  // The product of the scales above it: exact unless a turned child is scaled unevenly.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }
  void LookAt(Vec3 point, Vec3 up = Axis::Up) { SetRotation(Math::LookRotation(point - Position(), up)); }

  const Mat4& LocalToWorld() const;
  // An axis of scale zero maps to zero.
  Mat4 WorldToLocal() const;
  Vec3 ToWorld(Vec3 localPoint) const { return Math::TransformPoint(LocalToWorld(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const { return Math::TransformPoint(WorldToLocal(), worldPoint); }
  // Changes whenever LocalToWorld or LocalRect may have, for those who cache what they derive from them.
  std::uint32_t PlacementRevision() const;

  // ---- The rectangle
  //
  // Every object is also a rectangle in its own x-y plane, by default a point at the centre of its parent's.
  // Its anchors are fractions of the parent's rectangle; its size is the span between them plus the size
  // delta; its pivot is the fraction of itself that stands at its position, and about which it turns.

  // The usual way to lay one out: both anchors at one point of the parent, the pivot that far from it.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent, less margins at the left and bottom, and at the right and top.
  void Stretch(Vec2 leftBottom = {}, Vec2 rightTop = {});

  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchors(Vec2 both) { SetAnchors(both, both); }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { Change(_pivot, pivot); }
  Vec2 AnchoredPosition() const { return Vec2(_offset); }
  void SetAnchoredPosition(Vec2 position) { SetAnchoredPosition3D({position, _offset.z}); }
  Vec3 AnchoredPosition3D() const { return _offset; }
  void SetAnchoredPosition3D(Vec3 position) { Change(_offset, position); }
  Vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vec2 delta) { Change(_sizeDelta, delta); }
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  // From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right.
  Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // Around the pivot, in this object's own space.
  const Rect& LocalRect() const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  friend class LifeCycle;

  template <class T>
  void CollectOwn(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }
  template <class T>
  void CollectBelow(std::vector<Ref<T>>& found, Inactive inactive) const {
    CollectOwn(found);
    for (const auto& child : _children) {
      if (child->_active || inactive == Inactive::Include) child->CollectBelow(found, inactive);
    }
  }
  template <class T>
  void Change(T& part, const T& value) {
    if (part == value) return;
    part = value;
    InvalidatePlacement();
  }

  void AttachComponent(std::unique_ptr<Component> component, Component::FrameHooks hooks);
  void MoveUnder(SceneObject& parent, Keep keep);
  std::unique_ptr<SceneObject> LeaveParent();
  Vec2 AnchorPoint() const;
  Vec2 AnchorSpan() const;
  void InvalidatePlacement();
  void RefreshPlacement() const;

  std::string _name;
  std::string _tag;
  int _layer = Layers::kDefault;

  // Null only for the hidden object that holds the top of a scene.
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;

  bool _active = true;
  bool _activeInHierarchy = false;
  // Kept inactive whatever its own flag says: it is being built or taken apart.
  bool _held = false;
  bool _condemned = false;
  bool _dismantled = false;

  Vec3 _offset;  // From the anchor point to the pivot.
  Quat _rotation;
  Vec3 _scale{1};
  Vec2 _anchorMin = Anchor::Centre;
  Vec2 _anchorMax = Anchor::Centre;
  Vec2 _pivot = Anchor::Centre;
  Vec2 _sizeDelta;

  mutable Mat4 _localToWorld;
  mutable Rect _rect;
  mutable std::uint32_t _placementRevision = 0;
  mutable bool _placementStale = true;
};
