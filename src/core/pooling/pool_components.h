// Small components through which content uses pools.
#pragma once

#include "core/pooling/template_pooling.h"

// Makes the containers of its pool assets when it wakes, so that they are full before they are needed.
class TemplatePoolWarmer : public Component {
 public:
  std::vector<std::shared_ptr<const TemplatePool>> PoolDescriptors;

 private:
  void OnWake() override;
};

// For a component of a pooled template that wants to hear when InstantiateFromPool has placed it.
class IInitOnSpawn {
 public:
  virtual ~IInitOnSpawn() = default;

  virtual void Init() = 0;
};

class InstantiateFromPool : public Component {
 public:
  std::shared_ptr<const TemplatePool> _pool;
  Template _template;

  // A copy under this object, at its place.
  void Spawn();
};

// For an animation event or a button to give its object back.
class SceneObjectRecycler : public Component {
 public:
  void Recycle() { ::Recycle(Object()); }
};
