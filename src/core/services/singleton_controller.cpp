#include "core/services/singleton_controller.h"

#include "platform/scene/scenes.h"

namespace Vantu {

void SingletonController::OnWake() {
  Object()->KeepAcrossScenes();
  for (const auto& other : FindAll<SingletonController>()) {
    const Node rival = other->Object();
    // Twins of one scene must not each make way for the other.
    if (rival == Object() || rival->IsCondemned() || rival->Name() != Object()->Name()) continue;
    Destroy(Object());
    return;
  }
}

}  // namespace Vantu
