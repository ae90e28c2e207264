/*
 * Keeps the copies of one template on two lists, parked and out, and moves them between the two
 * instead of creating and destroying them. Spawn takes a copy through Allocate, prepares it while
 * it is inactive and then activates it; Despawn takes it off the books through Deallocate and
 * parks it under the container. Each pooled copy carries a component that points back to its pool,
 * which is how Recycle and OnDestroy reach these lists. Init is separate from construction because
 * Expand needs shared_from_this.
 */
#include "core/pooling/single_template_pool.h"

#include <algorithm>

#include "core/pooling/template_pooling.h"

SingleTemplatePool<>::SingleTemplatePool(::Template source, std::shared_ptr<PoolSettings> settings,
                                         Ref<MultiTemplatePool> container,
                                         std::shared_ptr<IInstantiator> instantiator)
    : _template(std::move(source)), _container(container), _instantiator(std::move(instantiator)) {
  if (!_template) throw std::invalid_argument("template");
  if (!_container) throw std::invalid_argument("container");
  SetSettings(std::move(settings));
}

void SingleTemplatePool<>::SetSettings(std::shared_ptr<PoolSettings> settings) {
  if (!settings) throw std::invalid_argument("settings");
  _settings = std::move(settings);
}

void SingleTemplatePool<>::Init() {
  ForgetDestroyed();
  // With a PreWarm of 10, three copies out and four parked, this adds 3. A negative result adds
  // nothing, so the pool does not shrink here.
  Expand(_settings->PreWarm - AllocatedCount() - static_cast<int>(_unallocatedInstances.size()));
}

Node SingleTemplatePool<>::Sample() const {
  const auto& copies = _unallocatedInstances.empty() ? _allocatedInstances : _unallocatedInstances;
  return copies.empty() ? nullptr : copies.back();
}

void SingleTemplatePool<>::Expand(int count) {
  if (!TemplatePooling::Enabled) return;
  for (int i = 0; i < count; ++i) {
    const Node copy = Clone();
    // The component shares ownership of the pool, so a pool that its container has forgotten can
    // still take back its copies.
    copy->Add<PooledTemplateInstance>(shared_from_this(), _nextId++);
    _unallocatedInstances.push_back(copy);
    ++_capacity;
  }
}

Node SingleTemplatePool<>::Clone() {
  const Vec3 point = DefaultInstantiationData::RandomInstantiationPoint();
  const auto keepAsleep = [point](Node copy) {
    copy->SetActive(false);
    copy->GetOrAdd<InstantiationData>()->InstantiationPoint = point;
  };
  return _instantiator->Instantiate(
      _template,
      {.parent = _container->Container(), .position = point, .rotation = Quat(), .prepare = keepAsleep});
}

Node SingleTemplatePool<>::Allocate() {
  if (!TemplatePooling::Enabled) return Clone();

  ForgetDestroyed();
  // Grows only once the parked copies run out: a block of 10 leaves nine parked after this call.
  if (_unallocatedInstances.empty() && _settings->Expandable) Expand(_settings->AllocationBlockSize);
  if (_unallocatedInstances.empty()) {
    Log::Error("All instances of template '{}' allocated.", TemplateName());
    return {};
  }
  const Node copy = _allocatedInstances.emplace_back(_unallocatedInstances.back());
  _unallocatedInstances.pop_back();
  return copy;
}

Node SingleTemplatePool<>::Spawn(const std::function<void(Node)>& prepare) {
  const Node copy = Allocate();
  if (!copy) return {};
  if (prepare) prepare(copy);
  // Set before activation, so that Recycle does not ignore a copy which recycles itself as it is
  // enabled. A clone made with pooling off lacks the component.
  if (const auto pooled = copy->Get<PooledTemplateInstance>()) pooled->_isSpawned = true;
  copy->SetActive(true);
  return copy;
}

void SingleTemplatePool<>::Despawn(Node instance) {
  if (!instance) return;
  if (!_container) {
    Log::Error(
        "The container for a pool has been destroyed by something external. Deleting instance by force.");
    ::Destroy(instance);
    return;
  }
  // Back on the books first, so that a copy which recycles itself as it is disabled finds nothing to do.
  Deallocate(instance);
  Park(instance);
}

void SingleTemplatePool<>::Deallocate(Node instance) {
  const bool wasOut = std::erase(_allocatedInstances, instance) > 0;
  if (!wasOut && TemplatePooling::Enabled)
    throw std::logic_error("Instance was not allocated from this pool.");
  if (wasOut) instance->Get<PooledTemplateInstance>()->_isSpawned = false;
  if (!TemplatePooling::Enabled) ::Destroy(instance);
}

void SingleTemplatePool<>::Park(Node instance) {
  instance->SetActive(false);
  instance->SetParent(_container->Container());
  if (const auto data = instance->Get<InstantiationData>()) instance->SetPosition(data->InstantiationPoint);
  _unallocatedInstances.push_back(instance);
}

void SingleTemplatePool<>::DespawnAll() {
  ForgetDestroyed();
  for (const Node& copy : std::vector(_allocatedInstances)) {
    // One copy may take another back with it, as an item does its shadow.
    if (std::ranges::count(_allocatedInstances, copy) > 0) Despawn(copy);
  }
}

void SingleTemplatePool<>::Destroy() {
  DespawnAll();
  // While the container lives, DespawnAll has parked the copies that were out, so this loop
  // reaches them too.
  for (const Node& copy : _unallocatedInstances) ::Destroy(copy);
}

// A copy that never woke has no way to report its end, so the pool looks for itself.
void SingleTemplatePool<>::ForgetDestroyed() {
  // A condemned copy must leave the stack, or Allocate could hand it out.
  std::erase_if(_unallocatedInstances, [](const Node& copy) { return !copy || copy->IsCondemned(); });
  std::erase_if(_allocatedInstances, [](const Node& copy) { return !copy; });
}

void SingleTemplatePool<>::PooledTemplateInstance::Recycle() {
  // Without this test a second call would reach Deallocate, which throws, with pooling on, for a
  // copy that is not out.
  if (_isSpawned) _pool->Despawn(Object());
}

void SingleTemplatePool<>::PooledTemplateInstance::OnDestroy() {
  _isSpawned = false;
  // Only the list of copies that are out is corrected here; a parked copy is dropped by the next
  // ForgetDestroyed. Capacity still counts it.
  std::erase(_pool->_allocatedInstances, Object());
  Destroyed(Object());
}
