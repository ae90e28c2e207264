// What differs between the kinds of battle.
#pragma once

#include <memory>
#include <vector>

#include "game/game_enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"

namespace Orvia {

struct QuestTypeAsset {
  QuestTypes type = QuestTypes::Undefined;
  Template victoryScreenTemplate;
  Sprite battleIcon;
};

struct GameConfigAsset {
  std::vector<std::shared_ptr<const QuestTypeAsset>> questTypes;
};

}  // namespace Orvia
