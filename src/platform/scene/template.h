// Template: a named function that builds a tree of objects, as many times as it is asked to.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

// Fills in the object that it is given. Nothing wakes until it has returned.
using Builder = std::function<void(Node root)>;

// Where a copy goes. What is left out stays as the builder made it.
struct Placement {
  // None: the top of the active scene.
  Node parent;
  // Both in the world.
  std::optional<Vec3> position;
  std::optional<Quat> rotation;
  // Runs on the built and placed copy before it wakes: to inject, to set fields, or to deactivate it.
  std::function<void(Node)> prepare;
};

// Cheap to copy; copies are the same template. Hold one in a field wherever content chooses what is made.
class Template {
 public:
  Template() = default;
  Template(std::string name, Builder build);

  static void Register(std::string name, Builder build);
  // Empty when there is none. Load notes that as missing content; Find is for callers with a fallback.
  static Template Find(std::string_view name);
  static Template Load(std::string_view name);

  explicit operator bool() const { return _recipe != nullptr; }
  // Empty for an empty template.
  const std::string& Name() const;

  // Builds a copy, named after the template, and wakes it unless its root was left inactive. An empty
  // template gives an empty Node.
  Node Instantiate(const Placement& placement = {}) const;
  Node Instantiate(Node parent) const { return Instantiate({.parent = parent}); }

  friend bool operator==(const Template&, const Template&) = default;

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };

  std::shared_ptr<const Recipe> _recipe;
};
