// How a scene says what kind of place it is.
#pragma once

#include "game/game_enums.h"
#include "platform/scene/component.h"

namespace Orvia {

class GameStage : public Component {
 public:
  static inline GameStages Current = GameStages::Undefined;

  explicit GameStage(GameStages stage = GameStages::Undefined) : stage(stage) {}

  GameStages stage;

 private:
  void OnWake() override { Current = stage; }
};

}  // namespace Orvia
