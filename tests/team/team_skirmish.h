// A skirmish with a team in its row and a full hand, at the moment when special powers may be used.
#pragma once

#include "battle/skirmish.h"
#include "board/cards/drag_drop_card.h"
#include "game/run.h"
#include "team/card.h"
#include "team/specials/action_controller.h"
#include "team/specials/ui_power_selection_screen.h"

class TeamSkirmish : public Skirmish {
 protected:
  using Card = Ref<Vantu::Card>;

  void SetUp() override {
    Skirmish::SetUp();
    player().ForceBattleIndex(3);
    board->resetCardsInPack(true);
    while (board->cardsInHandCount() < Vantu::GameBoard::MaxPlayerCardsCount)
      board->createTotallyRandomCardForHand();
    board->moveCardsToPlayingPosition(true);
    board->playerCardChoice = true;
    board->playerCanUseSpecials = true;
  }

  static Vantu::Player& player() { return Vantu::Game::Player(); }

  // Puts a charged creature in the next place of the row. The heroine has the first.
  static Card Enlist(std::string_view creature) {
    player().addCharacterCard(player().unlockCard(creature));
    const Card card = player().characterCards.back();
    card->stats.ChargePower();
    return card;
  }

  // With health enough to outlive any special.
  std::vector<Enemy> MeetSturdy(std::string_view creatures) {
    const std::vector<Enemy> enemies = Meet(creatures)->getCurrentEnemies();
    for (const Enemy enemy : enemies) {
      enemy->stats->health = kSturdy;
      enemy->updateStartingHealth();
    }
    return enemies;
  }

  // From the confirmation until the avatar is on its way back.
  static void Perform(Card card) {
    card->useSpecialPower();
    ASSERT_TRUE(StepUntil([] { return !Vantu::UIPowerSelectionScreen::isVisible(); }));
  }

  static constexpr int kSturdy = 100;
};
