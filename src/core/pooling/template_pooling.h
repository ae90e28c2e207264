// Pools, grouped under named assets. Each asset gets one container, an object that outlives every scene.
//
//   const auto coin = itemPool->Get<Item>(coinTemplate).Spawn(position, parent);
//   Recycle(coin);
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/pooling/single_template_pool.h"
#include "platform/data/ordered_map.h"

struct TemplatePoolSettings {
  std::shared_ptr<PoolSettings> Settings = std::make_shared<PoolSettings>();
  std::vector<Template> Templates;
};

class TemplatePool;

// The container: it has a pool for each template, and the parked copies are its children.
class MultiTemplatePool : public Component {
 public:
  using Pools = OrderedMap<Template, std::shared_ptr<SingleTemplatePool<>>>;

  static Ref<MultiTemplatePool> Create(std::shared_ptr<const TemplatePool> poolType,
                                       std::shared_ptr<PoolSettings> settings,
                                       std::shared_ptr<IInstantiator> instantiator);

  // Makes the template's pool, with the container's own settings, if it has none yet.
  template <class T = SceneObject>
  ISpawner<T> Get(const Template& source) {
    return ISpawner<T>(PoolFor(source));
  }

  // Makes the template's pool or gives it these settings, and tops it up.
  std::shared_ptr<SingleTemplatePool<>> Include(const Template& source,
                                                std::shared_ptr<PoolSettings> settings,
                                                std::shared_ptr<IInstantiator> instantiator);

  // Takes back every copy that is out.
  void ReclaimAll();
  void Destroy();
  // These two only forget pools; no copy is touched.
  void Clear() { _poolsByTemplate.clear(); }
  void Remove(const Template& source) { _poolsByTemplate.Remove(source); }

  const std::shared_ptr<const TemplatePool>& PoolType() const { return _poolType; }
  Node Container() const { return Object(); }
  const std::shared_ptr<PoolSettings>& Settings() const { return _settings; }
  const Pools& PoolsByTemplate() const { return _poolsByTemplate; }

 private:
  std::shared_ptr<SingleTemplatePool<>> PoolFor(const Template& source);

  std::shared_ptr<const TemplatePool> _poolType;
  std::shared_ptr<PoolSettings> _settings;
  std::shared_ptr<IInstantiator> _instantiator;
  Pools _poolsByTemplate;
};

// The asset, held in a shared_ptr: the templates that its container prewarms a frame after it is made.
class TemplatePool : public std::enable_shared_from_this<TemplatePool> {
 public:
  explicit TemplatePool(std::string name, std::vector<TemplatePoolSettings> descriptors = {})
      : Name(std::move(name)), Descriptors(std::move(descriptors)) {}

  const std::string Name;
  std::vector<TemplatePoolSettings> Descriptors;

  static std::shared_ptr<const TemplatePool> Get(std::string_view poolName);

  template <class T = SceneObject>
  ISpawner<T> Get(const Template& source) const {
    return Pool()->Get<T>(source);
  }
  void Include(const Template& source, std::shared_ptr<PoolSettings> settings,
               std::shared_ptr<IInstantiator> instantiator) const {
    Pool()->Include(source, std::move(settings), std::move(instantiator));
  }

 private:
  Ref<MultiTemplatePool> Pool() const;
};

namespace TemplatePooling {

// With pooling off each spawn makes a copy and each despawn destroys one.
inline bool Enabled = true;

// The asset of that name that has a container, or else a new and empty one.
std::shared_ptr<const TemplatePool> GetOrCreate(std::string_view poolName);
// The asset's container, made on demand.
Ref<MultiTemplatePool> Get(const std::shared_ptr<const TemplatePool>& pool);
void Init(const std::shared_ptr<const TemplatePool>& templatePool);
// Every container, with all its copies.
void Destroy();

}  // namespace TemplatePooling

namespace Pools {

// For whatever has no pool asset of its own.
std::shared_ptr<const TemplatePool>& Global();

}  // namespace Pools

// Gives a pooled copy back, and destroys any other object. Returns none: `_shadow = Recycle(_shadow);`
std::nullptr_t Recycle(Node object);
std::nullptr_t Recycle(Ref<Component> component);
