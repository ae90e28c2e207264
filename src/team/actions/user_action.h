// Things the player tries, allowed or not. Each is published as a Signals::RecordUserAction.
#pragma once

#include "platform/base/ref.h"
#include "team/team_slots.h"

namespace Vantu {
class Card;
}

struct IUserAction {
  bool Succeeded = false;

  bool Failed() const { return !Succeeded; }
};

template <class T = void>
struct UserAction;

template <>
struct UserAction<void> : IUserAction {};

template <class T>
struct UserAction : UserAction<> {
  // What explains the outcome.
  T Context{};
};

// Why a special power was refused. Flags: several may be set.
enum class SpecialPowerStates {
  None = 0,
  InterruptingSpecial = 1,
  EnemyTurn = 2,
  Locked = 4,
  EnemyDying = 8,
  CannotAfford = 16,
  PickingCards = 32,
  Blocked = 64,
  Walking = 128,
  Discarding = 256,
  PickingTeam = 512,
};

constexpr SpecialPowerStates operator|(SpecialPowerStates a, SpecialPowerStates b) {
  return static_cast<SpecialPowerStates>(static_cast<int>(a) | static_cast<int>(b));
}

struct UseSpecialPower : UserAction<SpecialPowerStates> {
  using States = SpecialPowerStates;

  explicit UseSpecialPower(Ref<Vantu::Card> creature, States reasons = States::None) : card(creature) {
    Context = reasons;
  }

  bool Has(States reason) const { return (Context | reason) == Context; }

  Ref<Vantu::Card> card;
};

struct QuitBattleUserAction : UserAction<> {};

namespace User {

struct TeamSelectUserAction : UserAction<TeamSlots> {
  explicit TeamSelectUserAction(const TeamSlots& team) : UserAction{{}, team} {}
};

}  // namespace User
