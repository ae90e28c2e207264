/*
 * Keeps the tree of objects and the components on them. Each object owns its children and
 * components, while _parent is a plain pointer back up. The top objects of a scene hang from a
 * holder that has no parent itself; Parent hides it, and Root and Path rely on that. A change of
 * active flag, parent or components is written to the tree first and then handed to
 * LifeCycle::Settle.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/math/scalars.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/scenes.h"

Node SceneObject::Create(std::string name) { return Scenes::ActiveHolder()->AddChild(std::move(name)); }

SceneObject::SceneObject(Key, std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
  const Node parent = Parent();
  return parent ? parent->Path() + '/' + _name : _name;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(fmt::format("No layer {}", layer));
  _layer = layer;
}

void SceneObject::SetLayerWithChildren(int layer) {
  SetLayer(layer);
  for (const auto& child : _children) child->SetLayerWithChildren(layer);
}

void SceneObject::SetActive(bool active) {
  _active = active;
  LifeCycle::Settle(*this);
}

// The child copies the parent's state in the hierarchy directly, with no Settle, since it has no
// components yet. The returned pointer stays good when _children grows, because the vector moves
// only the owning pointers.
Node SceneObject::AddChild(std::string name) {
  auto& child = *_children.emplace_back(std::make_unique<SceneObject>(Key{}, std::move(name)));
  child._parent = this;
  child._layer = _layer;
  child._activeInHierarchy = _activeInHierarchy;
  return &child;
}

// A parent that has no parent is the holder, so an object right below it counts as having none.
Node SceneObject::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

Node SceneObject::Root() {
  const Node parent = Parent();
  return parent ? parent->Root() : this;
}

bool SceneObject::IsAtOrBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsAtOrBelow(ancestor));
}

void SceneObject::SetParent(Node parent, Keep keep) {
  // Without this check the object would end up owning its own ancestor, and the walks up through
  // _parent would never end.
  if (parent && parent->IsAtOrBelow(*this)) {
    throw std::logic_error(fmt::format("'{}' cannot be put inside itself", Path()));
  }
  MoveUnder(parent ? *parent : *Root()->_parent, keep);
}

// Moves the whole tree, from its root down, and not just this object.
void SceneObject::KeepAcrossScenes() { Root()->MoveUnder(*Scenes::PersistentHolder(), Keep::Local); }

void SceneObject::MoveUnder(SceneObject& parent, Keep keep) {
  if (&parent == _parent) return;
  // These come from the chain of old parents, so they must be read before _parent changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  const Vec2 size = Size();

  // LeaveParent looks itself up through _parent, so it has to run before the pointer is replaced.
  parent._children.push_back(LeaveParent());
  _parent = &parent;
  InvalidatePlacement();

  if (keep == Keep::World) {
    const Vec3 parentScale = parent.WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 2 under a parent of scale 4 gives a local scale of 0.5. On an axis where
      // the parent is zero no local scale could restore it, so the old one stays.
      if (parentScale[axis] != 0) _scale[axis] = scale[axis] / parentScale[axis];
    }
    SetSize(size);
    SetRotation(rotation);
    SetPosition(position);
  }
  LifeCycle::Settle(*this);
}

// Moves the owning pointer out before erasing its slot, or the erase would destroy the object.
// _parent is left as it was, for SetSiblingIndex to put the object back.
std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

// A negative index turns into a huge unsigned one, so it throws std::out_of_range as one past the
// end does.
Node SceneObject::Child(int index) const { return _children.at(static_cast<std::size_t>(index)).get(); }

std::vector<Node> SceneObject::Children() const {
  std::vector<Node> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto self = LeaveParent();
  auto& siblings = _parent->_children;
  // The limit is the count without this object. Of four children, one sent to index 4 is clamped
  // to 3, which is the end of the remaining three.
  siblings.insert(siblings.begin() + Math::Clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(_parent->ChildCount()); }

Node SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // When the first "Hand" has no "Card" below it, "Hand/Card" is still looked for in later
    // siblings named "Hand".
    if (const Node found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

Node SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (const Node found = child->FindDescendant(name)) return found;
  }
  return {};
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, Component::FrameHooks hooks) {
  static std::uint64_t built = 0;
  component->_object = this;
  // One counter serves all objects, so the order holds across the tree. These fields are filled in
  // before Settle, which may wake the component.
  component->_buildOrder = ++built;
  component->_frameHooks = hooks;
  LifeCycle::Settle(*_components.emplace_back(std::move(component)));
}
