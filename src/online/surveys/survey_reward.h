// What a survey pays, as a thing that can be granted.
#pragma once

#include "game/config/game_config_data.h"

namespace Vantu {
class Player;
}

struct SurveyReward {
  SurveyReward() = default;
  explicit SurveyReward(const GameConfigData::CompoundRewards& rewards)
      : gold(rewards.gold), redeals(rewards.redeals), lives(rewards.lives) {}

  // Queues it, for the player to claim on the map.
  void GrantPlayer(Vantu::Player& player) const;
  std::string ToString() const;

  int gold = 0;
  int redeals = 0;
  int lives = 0;
};
