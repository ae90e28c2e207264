/*
 * Taps a team member's avatar in a skirmish and checks what follows: a refusal with its reason,
 * the power dialogue, or a trail that arms a card. The tests set the board's flags and the held
 * cards directly, then click the avatar's button while a Witness listens for the signals that the
 * tap publishes.
 */
#include "fx/trails/particle_vortex_wonder.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/interface.h"
#include "platform/widgets/widgets.h"
#include "team/team_skirmish.h"

using namespace Vantu;
using States = UseSpecialPower::States;

namespace {

// Hears what a tap on an avatar leads to.
struct Witness : Tracked {
  Witness() { Hub::Subscribe(this, &Witness::OnAttempt, &Witness::OnPopup); }
  void OnAttempt(const Signals::RecordUserAction<UseSpecialPower>& message) {
    reason = message.action->Context;
  }
  void OnPopup(const Signals::ShowNotificationPopup& message) { popup = message.message; }

  std::optional<States> reason;
  std::string popup;
};

class Avatar : public TeamSkirmish {
 protected:
  void Select(int count) {
    // Goes over the whole hand, so cards beyond the count are let go and Select(0) clears the
    // selection.
    for (int i = 0; i < board->cardsInHandCount(); ++i) board->cardsInHand[i]->setPlayerIsHolding(i < count);
    StepFrames(2);
  }

  void ExpectRefusal(Card card, std::optional<States> reason, std::string_view popup = "") {
    // Made anew before the click, so that it holds nothing from an earlier tap.
    const Witness witness;
    card->cardImage->Get<Button>()->Click();
    EXPECT_EQ(witness.reason, reason);
    EXPECT_EQ(witness.popup, popup);
    EXPECT_FALSE(board->powerDialogueVisible);
  }
};

// Several reasons hold at once, and each step removes the one that won, so the order of the checks
// is tested too. Before an enemy is met, Walking wins even though ENEMY_TURN is set.
TEST_F(Avatar, ATapIsRefusedForTheFirstReasonThatApplies) {
  const Card bat = Enlist("bat");
  board->ENEMY_TURN = true;
  ExpectRefusal(bat, States::Walking);
  Meet("beetle");
  board->playerCanUseSpecials = false;
  board->playerCardChoice = false;
  ExpectRefusal(bat, States::EnemyTurn, "Wait for your turn.");
  board->ENEMY_TURN = false;
  ExpectRefusal(bat, States::PickingCards, "Pick your cards first.");
  board->playerCanUseSpecials = true;

  board->TUTORIAL_TOUCH_TEAM_DISABLED = true;
  ExpectRefusal(bat, States::Blocked);
  board->TUTORIAL_TOUCH_TEAM_DISABLED = false;
  Select(2);
  // Two cards are too few, yet no reason is recorded and no popup appears. With three the dialogue
  // opens and the selection is dropped.
  ExpectRefusal(bat, std::nullopt);

  Select(3);
  bat->OnPressed();
  EXPECT_TRUE(board->powerDialogueVisible);
  EXPECT_EQ(board->selectedCardsInHandCount(), 0);
}

TEST_F(Avatar, ACardWithNoSpecialIsRefusedInSilence) {
  const Card bat = Enlist("bat");
  Meet("beetle");
  bat->stats.specialMoves.clear();
  ExpectRefusal(bat, States::Locked);
}

TEST_F(Avatar, MakesRoomForTheHatWhenOneCardIsSelected) {
  const Card bat = Enlist("bat");
  Meet("beetle");
  EXPECT_EQ(bat->cardImage->AnchoredPosition(), Vec2(-61, -90));
  // Only a selection of exactly one card hides the avatar.
  for (const auto& [selected, opacity] : {std::pair{1, 0.f}, {2, 1.f}, {0, 1.f}}) {
    Select(selected);
    EXPECT_EQ(bat->cardImageCG->alpha, opacity) << selected;
  }
}

TEST_F(Avatar, ItsTrailLandsOnTheCardAndOnlyThenArmsIt) {
  const Card bat = Enlist("bat");
  Meet("beetle");
  const auto card = board->cardsInHand.back();
  bat->convertMeldedCardToAttackCard(card);
  const auto trail = GameBoard::CharacterAvatarWrapper->GetInChildren<ParticleVortexWonder>();
  // The trail's end is kept in its own local space, so it is taken to world space before it is
  // compared with the card.
  EXPECT_LT(glm::distance(trail->Object()->ToWorld(trail->localEnd), card->getPosition()), 0.001f);

  // The card is still unarmed at 0.3 seconds, armed by 0.4, and the trail has gone by 0.6.
  StepSeconds(0.3f);
  EXPECT_EQ(card->attackDamage, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(card->attackDamage, bat->stats.getAttackValue());
  StepSeconds(0.2f);
  EXPECT_EQ(ParticleVortexWonder::getActiveVortexCount(), 0);
}

}  // namespace
