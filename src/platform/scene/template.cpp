/*
 * Registers named builders and makes copies of their trees. Instantiate creates the root, holds it
 * while the builder and the placement do their work, and then releases it so that its components
 * can wake.
 */
#include "platform/scene/template.h"

#include "platform/scene/life_cycle.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_object.h"

Template::Template(std::string name, Builder build)
    : _recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

void Template::Register(std::string name, Builder build) {
  // The name is copied here and moved only in the next statement. Each look-up gets this same
  // template, so the results share one recipe and compare equal.
  auto registered = std::make_shared<Template>(name, std::move(build));
  Resources::Register<Template>(std::move(name), [registered] { return registered; });
}

Template Template::Find(std::string_view name) {
  const auto found = Resources::Find<Template>(name);
  return found ? *found : Template{};
}

Template Template::Load(std::string_view name) {
  const auto found = Resources::Load<Template>(name);
  return found ? *found : Template{};
}

const std::string& Template::Name() const {
  [[clang::no_destroy]] static const std::string none;
  return _recipe ? _recipe->name : none;
}

Node Template::Instantiate(const Placement& placement) const {
  if (!_recipe) return {};

  const Node root = placement.parent ? placement.parent->AddChild(Name()) : SceneObject::Create(Name());
  LifeCycle::Hold(*root);
  try {
    _recipe->build(root);
    if (placement.position) root->SetPosition(*placement.position);
    if (placement.rotation) root->SetRotation(*placement.rotation);
    // Comes last, so it sees the copy built and in place, and can still change it before anything
    // wakes.
    if (placement.prepare) placement.prepare(root);
  } catch (...) {
    // A copy that failed part way is never released, only destroyed, and the caller gets the
    // exception.
    Destroy(root);
    throw;
  }
  LifeCycle::Release(*root);
  return root;
}
