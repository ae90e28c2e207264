/*
 * Finds the container for a pool asset, and within it the pool for a template.
 * TemplatePooling::Get makes a container on demand and starts a routine that fills the described
 * pools a frame later; a request that comes sooner makes its pool through PoolFor. Containers made
 * this way share the default settings and the instantiator held in one static table. Recycle is
 * the way back for pooled copies and plain objects alike.
 */
#include "core/pooling/template_pooling.h"

#include "platform/routines/waits.h"

namespace {

using Asset = std::shared_ptr<const TemplatePool>;

struct TemplatePoolDataTable {
  OrderedMap<Asset, Ref<MultiTemplatePool>> containers;
  std::shared_ptr<PoolSettings> defaultSettings = std::make_shared<PoolSettings>();
  std::shared_ptr<IInstantiator> instantiator =
      std::make_shared<Modules::Instantiation::DefaultPlatformInstantiator>();
};

TemplatePoolDataTable& Table() {
  [[clang::no_destroy]] static TemplatePoolDataTable table;
  return table;
}

Routine DelayInit(Ref<MultiTemplatePool> container) {
  co_await NextFrame();
  for (const auto& [settings, templates] : container->PoolType()->Descriptors) {
    for (size_t i = 0; i < templates.size(); ++i) {
      if (templates[i]) {
        // A template spawned during the wait already has a pool with the default settings; Include
        // then swaps in these settings and tops it up.
        container->Include(templates[i], settings, Table().instantiator);
      } else {
        Log::Error("Template index {} of {} is null (probably a lost reference)", i,
                   container->Object()->Name());
      }
    }
  }
}

}  // namespace

Ref<MultiTemplatePool> MultiTemplatePool::Create(Asset poolType, std::shared_ptr<PoolSettings> settings,
                                                 std::shared_ptr<IInstantiator> instantiator) {
  if (!poolType) throw std::invalid_argument("poolType");
  const Node object = SceneObject::Create("{Pool} " + poolType->Name + " (TemplatePool)");
  object->KeepAcrossScenes();

  const auto container = object->Add<MultiTemplatePool>();
  container->_poolType = std::move(poolType);
  container->_settings = std::move(settings);
  container->_instantiator = std::move(instantiator);
  return container;
}

std::shared_ptr<SingleTemplatePool<>> MultiTemplatePool::PoolFor(const Template& source) {
  const auto* pool = _poolsByTemplate.Find(source);
  return pool ? *pool : Include(source, _settings, _instantiator);
}

std::shared_ptr<SingleTemplatePool<>> MultiTemplatePool::Include(
    const Template& source, std::shared_ptr<PoolSettings> settings,
    std::shared_ptr<IInstantiator> instantiator) {
  auto pool = _poolsByTemplate.ValueOr(source, nullptr);
  if (pool) {
    // An existing pool keeps its own instantiator; the one passed in is dropped.
    pool->SetSettings(std::move(settings));
  } else {
    pool = std::make_shared<SingleTemplatePool<>>(source, std::move(settings), this, std::move(instantiator));
    // Stored before Init, so that a request for the same template while copies are being made
    // finds this pool instead of making a second.
    _poolsByTemplate.Set(source, pool);
  }
  pool->Init();
  return pool;
}

// Both walk a copy of the map: what is disabled on its way back may ask for a new pool.
void MultiTemplatePool::ReclaimAll() {
  for (const auto& [source, pool] : Pools(_poolsByTemplate)) pool->DespawnAll();
}

void MultiTemplatePool::Destroy() {
  for (const auto& [source, pool] : Pools(_poolsByTemplate)) pool->Destroy();
  ::Destroy(Object());
}

Asset TemplatePool::Get(std::string_view poolName) { return TemplatePooling::GetOrCreate(poolName); }

Ref<MultiTemplatePool> TemplatePool::Pool() const { return TemplatePooling::Get(shared_from_this()); }

Asset TemplatePooling::GetOrCreate(std::string_view poolName) {
  for (const auto& [asset, container] : Table().containers) {
    if (asset->Name == poolName) return asset;
  }
  // The new asset is not in the table until its container is made, so two calls with the same
  // unused name give two separate assets.
  return std::make_shared<TemplatePool>(std::string(poolName));
}

Ref<MultiTemplatePool> TemplatePooling::Get(const Asset& pool) {
  auto& table = Table();
  // A container that was destroyed reads as empty, so its asset gets a new one below.
  if (const auto existing = table.containers.ValueOr(pool, nullptr)) return existing;

  const auto container = MultiTemplatePool::Create(pool, table.defaultSettings, table.instantiator);
  table.containers.Set(pool, container);
  container->StartRoutine(DelayInit(container));
  return container;
}

void TemplatePooling::Init(const Asset& templatePool) { Get(templatePool); }

void TemplatePooling::Destroy() {
  // Empties the table first, so that a pool requested during the teardown gets a new container and
  // leaves this loop undisturbed.
  for (const auto& [asset, container] : std::exchange(Table().containers, {})) {
    if (container) container->Destroy();
  }
}

Asset& Pools::Global() {
  [[clang::no_destroy]] static Asset global = TemplatePool::Get("Global");
  return global;
}

std::nullptr_t Recycle(Node object) {
  // A copy cloned with pooling off was given no PooledTemplateInstance, so it is destroyed like a
  // plain object.
  if (const auto pooled = object ? object->Get<IPooledInstance>() : nullptr) {
    pooled->Recycle();
  } else {
    Destroy(object);
  }
  return nullptr;
}

std::nullptr_t Recycle(Ref<Component> component) {
  return component ? Recycle(component->Object()) : nullptr;
}
