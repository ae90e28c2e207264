// A battle from its first word to its last enemy. Nothing here times out: each wait ends when somebody
// else (a touch, an enemy, a tutorial) changes what it is waiting on.

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/loot/item.h"
#include "battle/sequence/quest.h"
#include "battle/sequence/quest_system.h"
#include "board/battle_hud.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "board/widgets/ui_deal_card.h"
#include "core/util/interpolate.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "game/battle_screens.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/areas/level_area_controller.h"
#include "map/walk/free_roam_controller.h"
#include "messaging/signals/battle.h"
#include "platform/routines/waits.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/waits.h"

namespace Vantu {
namespace {

// Plays the whole battle as one long routine: the opening, then round after round of the player's
// turn, the clearing up, the enemies' turn and the move to the next group. It shares its state
// with the touch code and the buttons through flags. Deal raises the two flags for attack and
// discard, and the one that drops decides how the turn is played. A group or an enemy may be gone
// after a wait, which is why the conditions test the handle again each time.
constexpr float POST_ATTACK_SETTLE_DELAY = 0.8f;
constexpr float POST_CARD_STICK_DELAY = 0.9f;

// Both helpers dereference at once, so they may be called only when there is a controller or a
// current quest.
ObjectiveController& Objectives() { return *Game::getObjectiveController(); }
Quest& Battle() { return *Game::QuestSystem().getCurrentQuest(); }

// A battle can be fought on the spot, with no wood to walk through: then there is only the group at hand.

void BlurWood(bool blurred) {
  if (const auto walk = Game::getFreeRoamController()) walk->enableScreenBlur(blurred);
}

void WalkOn() {
  if (const auto walk = Game::getFreeRoamController()) walk->stepForwards();
}

int WavesLeft() {
  // Without an area the answer is 0, so a battle on the spot never gets the boss upgrade that
  // needs a count of 1, and MoveOn does not walk on from it.
  return LevelAreaController::instance ? LevelAreaController::instance->combatObjectiveCount() : 0;
}

auto CardsToSettle(const GameBoard* board) {
  return While([board] { return board->cardsStillAnimating(); });
}

auto TrailsToLand() {
  return While([] { return ParticleVortexWonder::getActiveVortexCount() > 0; });
}

}  // namespace

Routine GameBoard::card_logic_script() {
  co_await OpenBattle();

  // A group that is already present when the battle opens counts as met, so MeetGroup runs only
  // for one that appears later.
  Ref<ObjectiveGroup> previousGroup = CurrentObjective();
  while (true) {
    ENEMY_TURN = false;
    Hub::Publish(Signals::PlayerBeginTurn{_playerTurnCount});

    co_await Until([this] { return CurrentObjective(); });
    const auto group = CurrentObjective();
    co_await While([this] { return TUTORIAL_DEAL_CARDS_PAUSED; });
    // The exchange compares and remembers in one step, so each change of group leads to one
    // introduction.
    if (group != std::exchange(previousGroup, group)) {
      co_await MeetGroup(group);
    } else {
      moveCardsToPlayingPosition(false);
    }
    co_await While([] { return Objectives().fullscreenFactor > 0; });
    // Health is judged only after all actions have ended, so the blows of the last enemy turn are
    // already counted below.
    co_await Until([] { return Objectives().hasFinishedAllActions(); });

    if (Player().cardsRemaining < 1 || Player().health < 1) {
      PlayerDeath();
      BattleLost();
      co_await PlayerDeathRoutine();
    }

    co_await PlayerTurn(group);
    co_await EndPlayerTurn(group);

    // Read again, because the attack may have finished the group off or brought another forward.
    const auto survivors = CurrentObjective();
    if (survivors) co_await EnemiesTurn(survivors);
    co_await MoveOn(survivors);
  }
}

Routine GameBoard::OpenBattle() {
  phase = BattlePhases::Intro;
  co_await NextFrame();

  // The very first battle, index 0, does not wait for a loading screen.
  if (Player().BattleIndex() > 0) {
    co_await While(BattleScreens::IsLoadingScreenHolding);
  }
  co_await WaitForLevelTransition();

  if (!Battle().speechIntro.empty()) {
    BattleScreens::Speak(Battle().speechIntro);
    co_await While(BattleScreens::IsSpeaking);
  }
  // Choosing makes sense only with more cards than places. If a team held four, four unlocked
  // cards would go straight to battle and a fifth would bring up the selection.
  if (Player().UnlockedCardCount() > Player::maxTeamMembers) {
    phase = BattlePhases::SelectingTeam;
    co_await ShowCharacterSelectSpinner();
  }

  // From this phase on, OnUpdate refreshes the enemy count in each frame.
  phase = BattlePhases::Battling;
  CommenceBattle();
  ShowEnemyCount();
  WalkOn();

  _bonusMultiplier = 1;
  meldCardsTotal = 0;
  playerCanUseSpecials = false;
  CREATURES_DEFEATED_COUNT = 0;
}

Routine GameBoard::MeetGroup(Ref<ObjectiveGroup> group) {
  co_await While([group] { return group && !group->hasFinishedNameIntro(); });
  // The boss rises only when a single combat objective is left in the area, not with the earlier
  // waves of a boss battle.
  if (group && Battle().bossBattle && WavesLeft() == 1) {
    group->upgradeToBossBattle();
    co_await While([group] { return group && group->evolvingCreatures; });
  }
  moveCardsToPlayingPosition(false);
  co_await Seconds(0.25f);
}

// ---- The player's turn

Routine GameBoard::PlayerTurn(Ref<ObjectiveGroup> group) {
  // Choosing ends when either button's flag drops, or when the group is beaten or gone, as it may
  // be through a special power used in this turn.
  const auto isChoosing = [this, group] {
    return awaitingAttackButtonPress && awaitingDiscardButtonPress && group && !group->combatCompleted();
  };

  while (true) {
    co_await Deal();
    co_await Until([&] { return !isChoosing() || TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES; });
    // If the player is still choosing, the wait was ended by the tutorial's call for new cards,
    // and the loop deals once more. Deal lowers that flag first, or the next wait would end at
    // once.
    if (!isChoosing()) break;

    // A second deal in one turn comes with a redeal of its own.
    _lastTurnRedealUsed = _playerTurnCount - 1;
    _dealCard->enable = true;
  }

  playerCardChoice = false;
  playerCanUseSpecials = false;
  setHintCardsShimmerEnabled(false);

  // If the group fell while the player was still choosing, both flags are still up and neither an
  // attack nor a discard is played.
  if (!awaitingAttackButtonPress) {
    co_await PlayAttack();
  } else if (!awaitingDiscardButtonPress) {
    co_await PlayDiscard();
  }
}

Routine GameBoard::Deal() {
  TUTORIAL_PLAYER_MUST_GET_NEW_FLOP_CHOICES = false;
  Objectives().hideHealthMeters();
  // Raised before the hand is filled, because beginCardDrag refuses each touch, even on the choice
  // row, while no attack is awaited.
  awaitingAttackButtonPress = awaitingDiscardButtonPress = true;
  isDealingCards = true;
  playerDealingInactivityTime = 0;

  // A hand that is still full skips the choice row and goes straight to the player's decision.
  if (cardsInHandCount() < MaxPlayerCardsCount) co_await FillHand();

  if (!TUTORIAL_START_WITH_NINE_CARDS) Objectives().showHealthMeters();
  HideRedealCost();
  isDealingCards = false;
  playerCardChoice = true;
  playerCanUseSpecials = true;
}

Routine GameBoard::FillHand() {
  BlurWood(true);
  turnsCounterLargeCanvasGroup->Object()->SetActive(true);
  turnsCounterImage->SetActive(false);
  cardsRemainingValue->SetActive(false);
  turnsPhrase->SetActive(!TUTORIAL_HIDE_CARD_COUNT);
  co_await While([this] { return TUTORIAL_DEAL_PLAYER_CHOICES_PAUSED; });

  HideRedealCost();
  co_await Over(0.35f, [this](float t) {
    dealCardButton->SetAnchoredPosition3D(
        Interpolate::easeOutCubic(dealButtonOffScreenPos, dealButtonOnScreenPos, t));
  });

  playerCardChoice = false;
  dealCardFromDeck();
  // The cards from the deck come to rest before the choice row is laid out.
  co_await CardsToSettle(this);
  dealPlayerChoices();
  // PickFromChoiceRow ends this wait by adding cards to the hand, and it closes the row itself on
  // the last one.
  co_await Until([this] { return cardsInHandCount() >= MaxPlayerCardsCount; });

  updatePlayerLuck();
  playerCardChoice = true;
  co_await Seconds(0.5f);

  showTurnsCounter = false;
  if (!UIPowerSelectionScreen::isVisible() && !TUTORIAL_START_WITH_NINE_CARDS) BlurWood(false);
  co_await Seconds(0.5f);

  // The feature is looked up once and kept by reference, while its state is read each time the
  // hand has been filled.
  static const auto& HighlightChargedCardsFeature = Framework::Features::Get("Highlight Charged Cards");
  // Started without waiting for it, so the glow does not hold up the turn.
  if (HighlightChargedCardsFeature) StartRoutine(HighlightChargedCardsRoutine());
}

Routine GameBoard::PlayAttack() {
  attackStingIndex = 0;
  cardMeldDisplay->SetActive(false);
  hideAllFingerPrints();
  if (multiplierEnabled()) {
    // The selected cards now join the lasting total. With 5 from earlier attacks and 3 selected,
    // later estimates start from 8.
    meldCardsTotal += selectedCardsInHandCount();
    if (_hud) _hud->setMeldCardsTotal(meldCardsTotal);
  }

  moveCardsToFormationPosition();
  co_await Seconds(0.25f);
  for (int i = 0; i < Player().characterCardCount(); ++i) {
    // The creatures are served one after another, each conversion ending before the next begins.
    co_await convertMeldedCardsToAttackCards(Player().getCharacterCardAtIndex(i));
  }
  // The multiplier waits until the last trail has landed, so it does not start in the middle of
  // the conversion.
  co_await TrailsToLand();
  co_await Seconds(0.2f);

  co_await performMultiplier();
  co_await Seconds(0.5f);
  co_await stickCardsToEnemies();
  co_await Seconds(POST_CARD_STICK_DELAY);
}

Routine GameBoard::PlayDiscard() {
  hideAllFingerPrints();
  updateLightGlowStatus();
  // Too large a selection ends only this routine. The turn is over all the same, and EndPlayerTurn
  // follows.
  if (selectedCardsInHandCount() > RummyDiscardMax) co_return;

  co_await CardsToSettle(this);
  co_await Seconds(0.8f);
  discardUnusedCards();
  // The thrown cards have to settle before the rest of the hand is moved together.
  co_await CardsToSettle(this);
  moveCardsToPlayingPosition(false);
  discardButton->SetActive(false);
}

Routine GameBoard::EndPlayerTurn(Ref<ObjectiveGroup> group) {
  // The dying starts here, so that the wait for dying enemies further down has something to wait
  // for.
  killEnemiesWithZeroHealth();
  co_await Seconds(POST_ATTACK_SETTLE_DELAY);
  co_await TrailsToLand();

  discardUnusedCards();
  resetAttackStatus();
  if (const auto walk = Game::getFreeRoamController()) walk->StartZoomOut();
  co_await While([group] { return group && group->enemiesDying(); });

  for (int i = 0; i < Player::maxTeamMembers; ++i) {
    // Places in the team may be empty, so each one is tested.
    if (const auto creature = Player().getCharacterCardAtIndex(i)) creature->updateForOneTurn();
  }
  co_await While([this] { return TUTORIAL_ENEMIES_PAUSED; });

  _warnedAboutDiscardingMeldCard = {};
  // This comes after the discard, so the search for melds sees only the cards that the player
  // keeps.
  UpdateMeldHistory();
  // The signal names the turn that is ending, so it has to go out before the number is raised.
  Hub::Publish(Signals::PlayerEndTurn{_playerTurnCount});
  _cardsDealtThisTurn = 0;
  ++_playerTurnCount;
  _dealCard->RedealCard()->HideAll();
  // Stays up until the main loop starts the next round.
  ENEMY_TURN = true;
}

void GameBoard::killEnemiesWithZeroHealth() {
  currentObjective = CurrentObjective();
  if (!currentObjective) return;
  for (const auto enemy : currentObjective->getObjectiveEntitiesStillAlive()) {
    // Health below 1 counts as dead, the same limit that the main loop sets for the player.
    if (enemy->stats->health < 1) enemy->killEnemy();
  }
}

// ---- The enemies' turn

Routine GameBoard::EnemiesTurn(Ref<ObjectiveGroup> group) {
  // The list is taken once, so an enemy that joins during the turn does not act in it, and one
  // that vanishes is skipped by the tests below.
  const auto living = group->getObjectiveEntitiesStillAlive();
  if (!TUTORIAL_DEAL_CARDS_PAUSED && !living.empty()) moveCardsToPlayingPosition(false);
  // Fire and frost take effect before the enemies act, so a card harmed in this turn is first
  // worked on in the next.
  if (hasAnyCardBeenModifiedByAttacks()) co_await TickFireAndFrost();

  for (const auto enemy : living) {
    if (!enemy) continue;
    if (const float seconds = enemy->performAction(); seconds > 0) co_await Seconds(seconds);
    // The returned time may be shorter than the attack itself, so the next enemy also waits for
    // this flag.
    co_await While([enemy] { return enemy && enemy->attackingPlayer; });
  }
  for (const auto enemy : living) {
    if (enemy) enemy->resetCounters();
  }
}

Routine GameBoard::TickFireAndFrost() {
  co_await Seconds(1);
  // The loops run over a copy, because a card that turns to ash is erased from the hand, which
  // would upset a loop over the hand itself.
  const PlayingCards hand = cardsInHand;
  for (const auto card : hand) card->updateFireAndFrostEtc();
  co_await CardsToSettle(this);
  for (const auto card : hand) {
    // A card may have been destroyed during the wait, so it is tested before the clean-up.
    if (card) card->cleanupFromFireAndFrost();
  }
}

// Ends when there is a group to fight. After the last one it waits for ever, under the victory screen.
Routine GameBoard::MoveOn(Ref<ObjectiveGroup> group) {
  ShowEnemyCount();
  co_await NextFrame();
  // Loot still lying about holds up the way onward.
  co_await While([] { return Item::getVisibleItemsCount() > 0; });

  if (group && group->combatCompleted() && group->performCompletionSpeech()) {
    co_await While([group] { return group && !group->playerMayPass(); });
  }
  // The objective is completed before the walk goes on, and the walk needs waves that are left.
  if (group && group->playerMayPass()) Objectives().completeObjective();
  if ((!group || group->playerMayPass()) && WavesLeft() > 0) WalkOn();

  // A group with enemies still alive passes straight through, and the next turn is fought against
  // it. A beaten one counts as none, so the loop asks again in each frame until a fresh group
  // stands there.
  while (!group || group->combatCompleted()) {
    group = CurrentObjective();
    co_await NextFrame();
  }
  co_await NextFrame();
}

void GameBoard::ShowEnemyCount() {
  const auto area = LevelAreaController::instance;
  if (!area) return;
  // This runs in each frame of the battle, so the label is written only when the number has
  // changed.
  if (std::string count = std::to_string(area->enemyCount()); enemyCountText->text != count)
    enemyCountText->text = std::move(count);
}

}  // namespace Vantu
