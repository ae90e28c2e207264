/*
 * Creates pool containers on waking and spawns pooled copies, calling Init on their components
 * only after Spawn has activated them.
 */
#include "core/pooling/pool_components.h"

void TemplatePoolWarmer::OnWake() {
  if (!TemplatePooling::Enabled) return;
  for (const auto& pool : PoolDescriptors) {
    if (pool) TemplatePooling::Init(pool);
  }
}

void InstantiateFromPool::Spawn() {
  const Node copy = TemplatePooling::Get(_pool)->Get(_template).Spawn(Object());
  if (!copy) return;
  for (const auto& component : copy->GetAll<IInitOnSpawn>()) component->Init();
}
