// Lets a battle scene be opened by itself, with a battle of the developer's choosing. It must wake before
// the scene's BootstrapLoader, and does nothing in a game that was started in the usual way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

class CreatureCollectionAsset;
struct CustomBattleAsset;

struct DebugQuestSelectAsset {
  std::string targetArea = "TICKTOCKTRAIL";
  int battleIndex = 0;
};

class DebugLauncher final : public Component {
 public:
  DebugQuestSelectAsset _debugQuest;
  bool _useCustomBattle = true;
  std::shared_ptr<const CustomBattleAsset> _customBattle;
  std::shared_ptr<const CreatureCollectionAsset> _creatureDefinitions;
  // Stand-ins for what earlier scenes would have left behind.
  std::vector<Node> _dependencies;

 private:
  void OnWake() override;
  void OnStart() override;
  bool HasCustomBattle() const { return _useCustomBattle && _customBattle; }

  bool _debugging = false;
};
