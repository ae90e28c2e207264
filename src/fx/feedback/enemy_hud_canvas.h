// The canvas of a battle's meters, numbers and texts. Reached as Game::getEnemyHUDCanvas().
#pragma once

#include "platform/scene/component.h"

namespace Vantu {

class EnemyHUDCanvas final : public Component {
 public:
  void show();
  void hide();

 private:
  void OnStart() override;
};

}  // namespace Vantu
