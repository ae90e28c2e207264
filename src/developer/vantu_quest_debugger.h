// Puts a developer straight into a battle of their choosing. Nothing is saved from then on.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Orvia::BattleGenerator {
struct BattleDefinition;
}

namespace Vantu {

class VantuQuestDebugger : public Component {
 public:
  struct Choice {
    int battleIndex = 0;
    std::string targetArea;
  };

  // In the scene that is loaded.
  void LoadQuest(const Choice& quest);
  void LoadQuest(const Choice& quest, const Orvia::BattleGenerator::BattleDefinition& customBattle);

 private:
  void clearLoadingScreen();
};

}  // namespace Vantu
