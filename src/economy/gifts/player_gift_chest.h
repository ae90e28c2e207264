// What the player is given for nothing. Hand one to Player::ClaimFreeGifts.
#pragma once

#include <string>

#include "economy/chests/contents_map.h"

namespace Vantu {
class Player;
}

class IPlayerGift {
 public:
  virtual ~IPlayerGift() = default;
  virtual void GrantPlayer(Vantu::Player& player) const = 0;
};

class PlayerGiftChest : public IPlayerGift {
 public:
  PlayerGiftChest(std::string chestType, Vantu::ContentsMap contents);

  // Credits the player with its contents, less the creatures that are charged already, and opens the chest
  // inspector on them. Saves nothing: Player::ClaimFreeGifts saves once, with the gift's timer.
  void GrantPlayer(Vantu::Player& player) const override;

  const std::string chestType;
  const Vantu::ContentsMap contents;
  const int gold;
  const int redeals;
};

class PlayerGiftRedeals : public IPlayerGift {
 public:
  explicit PlayerGiftRedeals(int redeals) : redeals(redeals) {}

  void GrantPlayer(Vantu::Player& player) const override;

  const int redeals;
};
