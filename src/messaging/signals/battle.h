// Signals through which a battle announces itself, in the order in which they come.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "messaging/hub.h"
#include "platform/base/ref.h"

namespace Vantu {
class Card;
class Item;
class Player;
class Quest;
}  // namespace Vantu

namespace Signals {

struct TeamSelecting {};

struct TeamSelected {
  // Throws std::out_of_range for more than four cards.
  explicit TeamSelected(const std::vector<Ref<Vantu::Card>>& cards) {
    for (size_t i = 0; i < cards.size(); ++i) lineup.at(i) = cards[i];
  }

  std::array<Ref<Vantu::Card>, 4> lineup;  // one creature for each suit, in the order of Card::suits
};

struct PlayerBattleTeamChanged {
  Ref<Vantu::Player> player;
  const std::vector<Ref<Vantu::Card>>& team;  // the player's own list; valid during the publish only
};

struct PlayerBattleBegin {
  Ref<Vantu::Player> player;
  const std::vector<Ref<Vantu::Card>>& team;  // the player's own list; valid during the publish only
};

// The first turn of a battle is 1.
struct PlayerBeginTurn {
  int turn = 0;
};

struct PlayerEndTurn {
  int turn = 0;
};

struct PlayerUsedSpecial {
  Ref<Vantu::Player> player;
  Ref<Vantu::Card> special;
};

struct PlayerSpentOnSpecial {
  std::string creatureName;
  int costGold = 0;
};

// Something the player tried, and whether it was allowed. Each kind of action is a topic of its own,
// and has a public flag `Succeeded`. Every subscriber, and the publisher, share the one action.
template <class T>
struct RecordUserAction {
  RecordUserAction(std::shared_ptr<T> userAction, bool succeeded) {
    userAction->Succeeded = succeeded;
    action = std::move(userAction);
  }

  std::shared_ptr<T> action;
};

// The redeal button was pressed.
struct PlayerTryUseRedeal {};
// The board is considering the redeal.
struct PlayerTriedUseRedeal {};
struct PlayerUsedRedeal {
  int tally = 0;    // redeals used in this battle, this one included
  int payTier = 0;  // redeal purchases made in this battle
};

struct FullscreenModeToggled {
  bool enabled = false;
};

// Whoever hears this credits the gold, so a battle must have exactly one such listener.
struct ItemCollecting {
  Ref<Vantu::Item> item;
  int goldReward = 0;
};

struct ItemCollected {
  Ref<Vantu::Item> item;
  int goldReward = 0;
};

// A creature received a power shard.
struct CardCharged {
  Ref<Vantu::Card> card;
};

struct PlayerDied {
  Ref<Vantu::Player> Player;
};

// Followed by a continue, a retry or a quit.
struct PlayerBattleLost {
  Ref<Vantu::Player> player;
  int battleIndex = 0;
  Ref<Vantu::Quest> quest;
};

struct PlayerBattleContinued {
  PlayerBattleContinued(int goldSpent, Ref<Vantu::Player> player, int battleIndex, Ref<Vantu::Quest> quest)
      : Player(std::move(player)), GoldSpent(goldSpent), battleIndex(battleIndex), quest(std::move(quest)) {}

  Ref<Vantu::Player> Player;
  int GoldSpent;
  int battleIndex;
  Ref<Vantu::Quest> quest;
};

struct PlayerBattleRetried {
  Ref<Vantu::Player> player;
  int battleIndex = 0;
  Ref<Vantu::Quest> quest;
};

// Followed at once by PlayerBattleEnd.
struct PlayerBattleQuit {
  Ref<Vantu::Player> player;
  int battleIndex = 0;
  Ref<Vantu::Quest> quest;
};

struct PlayerBattleEnd {
  PlayerBattleEnd(bool won, Ref<Vantu::Player> player, int battleIndex, Ref<Vantu::Quest> quest)
      : player(std::move(player)), battleIndex(battleIndex), quest(std::move(quest)), won(won) {}

  Ref<Vantu::Player> player;
  int battleIndex;  // of the battle that ended: a win raises the player's own afterwards
  Ref<Vantu::Quest> quest;
  bool won;
};

}  // namespace Signals
