// The game's tuning numbers, assets/data/balance.json. Reached as Game::Config().
#pragma once

#include "game/config/game_config_data.h"
#include "game/config/generic_config.h"
#include "platform/base/ref.h"

namespace Vantu {

class GameConfig : public GenericConfig {
 public:
  static inline Ref<GameConfig> instance;

  GameConfig();

  const GameConfigData& Data() const { return _cachedData; }
  const GameConfigData::Prompts& Prompts() const { return _cachedData.prompts; }

  // Copies the document onto Data(). What the document leaves out keeps its value.
  void CacheConfigData();
  // Throws when two entries name the same creature.
  static GameConfigData::Creatures ParseCreatures(const Json& document);

 private:
  GameConfigData _cachedData;
};

}  // namespace Vantu
