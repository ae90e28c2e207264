// The choice of a team, the opening of a battle, its loss and its end.

#include <algorithm>

#include <fmt/format.h>

#include "battle/interface/title_sweep.h"
#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "board/widgets/ui_deal_card.h"
#include "game/battle_screens.h"
#include "game/config/game_config.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/walk/free_roam_controller.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "team/card.h"
#include "team/team_slots.h"
#include "ui/panels/ui_controller.h"

namespace Vantu {

// Carries a battle from the choice of the team to its end, mostly by setting the phase and
// publishing signals for others to act on. The spinner routine blurs the walk and waits until the
// spinner closes; a chosen lineup is written to the team slots, and the start of battle saves it
// before announcing it. Defeat sets the phase to Lost, and a separate routine offers a paid
// continue and waits on the player's cards and health. The boss intro runs on its own and touches
// only its two labels.
Routine GameBoard::ShowCharacterSelectSpinner() {
  Hub::Publish(Signals::TeamSelecting{});
  const auto walk = Game::getFreeRoamController();
  walk->stopSteppingForwards();
  walk->enableScreenBlur(true);

  BattleScreens::OpenTeamSpinner(fmt::format("{}  <sprite name=energy>{}", ScriptLocalization::Get("Play"),
                                             Game::Config().Data().costs.battleEnergy));
  co_await Seconds(0.8f);
  BattleScreens::ShowTeamSpinnerPlayDialog();
  co_await While(BattleScreens::IsTeamSpinnerOpen);
  walk->enableScreenBlur(false);
}

// A player who owns no creature of some suit brings a lineup with a gap, and that suit's slot stays free.
void GameBoard::OnTeamSelected(const Signals::TeamSelected& message) {
  TeamSlots& slots = *Player().teamSlots;
  bool changed = false;
  for (const Suits suit : Card::suits) {
    const auto chosen =
        std::ranges::find_if(message.lineup, [suit](Ref<Card> card) { return card && card->Suit() == suit; });
    const bool isGap = chosen == message.lineup.end();
    // Compared before SetCharacter overwrites the slot. A gap counts as a change only if the slot
    // was occupied, so choosing the same team again publishes nothing.
    changed |= isGap ? slots[suit].IsOccupied() : slots[suit].Member().character != (*chosen)->name;
    slots.SetCharacter(suit, isGap ? std::string(Game::blankCreatureName) : (*chosen)->name);
  }

  // Rebuilds the character cards from the slots first, because the signal below carries them.
  Player().addCharacterCards();
  if (changed) Hub::Publish(Signals::PlayerBattleTeamChanged{&Player(), Player().CharacterCards()});
}

void GameBoard::CommenceBattle() {
  ClearConsumedSpecials();
  // The usage counts are raised and saved before the signal goes out, so listeners find them up to
  // date.
  SaveCreatureSelection();
  Hub::Publish(Signals::PlayerBattleBegin{&Player(), Player().CharacterCards()});
}

void GameBoard::SaveCreatureSelection() {
  for (const auto creature : Player().CharacterCards())
    Player().stats.creatureUsages.Increment(creature->name);
  SaveGameService()->Save(false, "team select");
}

void GameBoard::OnPlayerBeginTurn() {
  _dealCard->enable = true;
  int& turns = Player().stats.currentBattle.turns;
  // turns is a reference into the player's stats, so this writes the stored count, which stops at
  // the largest int instead of overflowing.
  turns = Math::SaturatingAdd(turns, 1);
}

// Sets the same phase as BattleLost but sends a different signal, without the battle index or
// quest.
void GameBoard::PlayerDeath() {
  phase = BattlePhases::Lost;
  Hub::Publish(Signals::PlayerDied{&Player()});
}

void GameBoard::BattleLost() {
  phase = BattlePhases::Lost;
  Hub::Publish(
      Signals::PlayerBattleLost{&Player(), Player().BattleIndex(), Game::QuestSystem().CurrentQuest()});
}

// Ends only if the player pays to continue.
Routine GameBoard::PlayerDeathRoutine() {
  const GameConfigData& balance = Game::Config().Data();
  // The price grows with each continue already used in this attempt. With a base of 100 and an
  // increment of 50, the third continue costs 100 + 2 * 50 = 200.
  const int continues = Player().stats.currentBattleAttempt.continues;
  // What a continue really gives: never more than the battle's health.
  const int health = std::min(balance.rewards.continues.health, Player().getTotalHealthValue());
  BattleScreens::ShowGameOver(balance.costs.continueGold + continues * balance.costs.continueGoldIncrement,
                              health, balance.rewards.continues.redeals);
  // Both conditions must clear: health alone does not end the wait while the player has no cards
  // remaining.
  co_await While([this] { return Player().cardsRemaining < 1 || Player().health < 1; });
}

void GameBoard::showGameOverScreen() { Game::getUIController()->showUIPanel("GameOver"); }

void GameBoard::OnBattleEnded(const Signals::PlayerBattleEnd& message) {
  phase = message.won ? BattlePhases::Victory : BattlePhases::Lost;
  // Specials are committed only on a win. After a loss this handler leaves them alone.
  if (message.won) CommitSpecials();
}

void GameBoard::performBossBattleIntro() { StartRoutine(bossBattleIntro()); }

// The two words rush in from opposite sides, drift past each other and rush away.
Routine GameBoard::bossBattleIntro() {
  constexpr float kApart = 24;
  const auto show = [this](bool shown) {
    bossText->Object()->SetActive(shown);
    battleText->Object()->SetActive(shown);
  };

  show(true);
  co_await TitleSweep::Cross([this](float x, float alpha) {
    const Vec2 middle{0, Game::gameBoardHeightPixels() / 2};
    const Vec2 offset{x, kApart};
    // The same offset is added for one word and subtracted for the other. At x = 100 the boss word
    // stands 100 to the right and 24 above the middle, the battle word 100 to the left and 24
    // below.
    bossText->Object()->SetAnchoredPosition(middle + offset);
    battleText->Object()->SetAnchoredPosition(middle - offset);
    bossText->color = battleText->color = Color::White().WithAlpha(alpha);
  });
  show(false);
}

}  // namespace Vantu
