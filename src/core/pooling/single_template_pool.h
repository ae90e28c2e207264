// Reusable copies of one template. A copy first wakes when it is first spawned; from then on OnEnable
// and OnDisable mark each time that it comes out and goes back.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/pooling/instantiation.h"
#include "platform/base/type_name.h"
#include "platform/scene/scene_object.h"

class MultiTemplatePool;

// One object may be shared by several pools.
struct PoolSettings {
  int Capacity = 20;  // a note for the designer, and no limit
  int PreWarm = 10;
  bool Expandable = true;
  int AllocationBlockSize = 10;
};

class IPooledInstance {
 public:
  virtual ~IPooledInstance() = default;

  virtual bool IsSpawned() const = 0;
  // Counted from 1, in the order its pool made them.
  virtual int Id() const = 0;
  // Harmless on a copy that is back already.
  virtual void Recycle() = 0;
};

template <class T = void>
class SingleTemplatePool;

// The pool itself. Game code spawns through a SingleTemplatePool<T>.
template <>
class SingleTemplatePool<void> : public std::enable_shared_from_this<SingleTemplatePool<>> {
 public:
  class PooledTemplateInstance;

  // Make it shared, and then call Init.
  SingleTemplatePool(::Template source, std::shared_ptr<PoolSettings> settings,
                     Ref<MultiTemplatePool> container, std::shared_ptr<IInstantiator> instantiator);

  // Tops the pool up to its PreWarm.
  void Init();

  // Hands out the copy that was parked last. `prepare` sees it while it is still inactive. Empty, with an
  // error in the log, when there is none and the pool may not grow.
  Node Spawn(const std::function<void(Node)>& prepare = {});
  // Throws for a copy that is not out.
  void Despawn(Node instance);
  void DespawnAll();
  void Destroy();

  const ::Template& Template() const { return _template; }
  const std::string& TemplateName() const { return _template.Name(); }
  const std::shared_ptr<PoolSettings>& Settings() const { return _settings; }
  void SetSettings(std::shared_ptr<PoolSettings> settings);
  // Every copy it ever made, destroyed ones too.
  int Capacity() const { return _capacity; }
  int AllocatedCount() const { return static_cast<int>(_allocatedInstances.size()); }
  // Any copy, parked or out; empty when it has none.
  Node Sample() const;
  std::string ToString() const { return "Pool: " + TemplateName(); }

 private:
  void Expand(int count);
  Node Clone();
  Node Allocate();
  void Park(Node instance);
  void Deallocate(Node instance);
  void ForgetDestroyed();

  ::Template _template;
  std::shared_ptr<PoolSettings> _settings;
  Ref<MultiTemplatePool> _container;
  std::shared_ptr<IInstantiator> _instantiator;
  int _capacity = 0;
  int _nextId = 1;
  std::vector<Node> _allocatedInstances;
  std::vector<Node> _unallocatedInstances;  // a stack
};

class SingleTemplatePool<>::PooledTemplateInstance : public Component, public IPooledInstance {
 public:
  Event<Node> Destroyed;

  PooledTemplateInstance(std::shared_ptr<SingleTemplatePool> pool, int id)
      : _pool(std::move(pool)), _id(id) {}

  bool IsSpawned() const override { return _isSpawned; }
  int Id() const override { return _id; }
  void Recycle() override;

 private:
  friend SingleTemplatePool;

  void OnDestroy() override;

  std::shared_ptr<SingleTemplatePool> _pool;
  int _id;
  bool _isSpawned = false;
};

// A small handle on a pool that hands out each copy's T: a component of the template's root, or
// SceneObject for the copy itself. `constructor` runs on the placed copy before it is activated.
template <class T>
class SingleTemplatePool {
 public:
  using Constructor = std::function<void(Ref<T>)>;

  // Throws when the template has no T.
  explicit SingleTemplatePool(std::shared_ptr<SingleTemplatePool<>> pool) : _pool(std::move(pool)) {
    if (const Node sample = _pool->Sample()) PartOf(sample);
  }

  // Leaves the copy where it was parked.
  Ref<T> Spawn(const Constructor& constructor = {}) const {
    return SpawnWith([&](Node copy) { Construct(copy, constructor); });
  }

  // At the parent's origin.
  Ref<T> Spawn(Node parent, const Constructor& constructor = {}) const {
    return SpawnWith([&](Node copy) {
      copy->SetParent(parent);
      copy->SetLocalPosition({});
      copy->SetLocalRotation({});
      Construct(copy, constructor);
    });
  }

  // At a place in the world. Only these two also enable a T that was disabled.
  Ref<T> Spawn(Vec3 position, Node parent = {}, const Constructor& constructor = {}) const {
    return Spawn(position, Quat(), parent, constructor);
  }
  Ref<T> Spawn(Vec3 position, Quat rotation, Node parent = {}, const Constructor& constructor = {}) const {
    return SpawnWith([&](Node copy) {
      copy->SetParent(parent);
      copy->SetPosition(position);
      copy->SetRotation(rotation);
      Construct(copy, constructor);
      if constexpr (std::is_base_of_v<Component, T>) PartOf(copy)->SetEnabled(true);
    });
  }

  void Despawn(Ref<T> instance) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      _pool->Despawn(instance);
    } else if (instance) {
      _pool->Despawn(instance->Object());
    }
  }

  SingleTemplatePool<>& Pool() const { return *_pool; }

 private:
  Ref<T> SpawnWith(const std::function<void(Node)>& prepare) const {
    const Node copy = _pool->Spawn(prepare);
    return copy ? PartOf(copy) : nullptr;
  }

  void Construct(Node copy, const Constructor& constructor) const {
    if (constructor) constructor(PartOf(copy));
  }

  Ref<T> PartOf(Node copy) const {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return copy;
    } else {
      if (const Ref<T> part = copy->Get<T>()) return part;
      throw std::logic_error(fmt::format("Template '{}' does not contain component '{}'",
                                         _pool->TemplateName(), ShortTypeName(typeid(T))));
    }
  }

  std::shared_ptr<SingleTemplatePool<>> _pool;
};

template <class T = SceneObject>
using ISpawner = SingleTemplatePool<T>;
