#include "ui/layout/alignment_system.h"

#include "platform/scene/scene_object.h"

void AlignmentSystem::Register(Ref<IRealignable> element) {
  if (!_instance) {
    const Node host = SceneObject::Create("AlignmentSystem");
    host->KeepAcrossScenes();
    _instance = host->Add<AlignmentSystem>();
  }
  _instance->_registry.push_back(element);
}

void AlignmentSystem::Unregister(Ref<IRealignable> element) {
  if (_instance) std::erase(_instance->_registry, element);
}

void AlignmentSystem::OnLateUpdate() {
  for (const Ref<IRealignable>& element : _registry) {
    if (element) element->Realign();
  }
}
