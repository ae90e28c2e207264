/*
 * Gives the tutorial scripts their common ground. OnStart() fetches the board and starts the
 * script's own main(), which strings together the helpers here: they set the board's tutorial
 * switches, rig cards, open and shut touch, show tips and log breadcrumbs. The waits poll the
 * state of the game, so a script moves on when the player or the board has got there. Tips share
 * tutorialPhase and canAdvanceTutorialPhase, through which a touch reaches the routine that is
 * waiting for it.
 */
#include "tasks/tutorials/script_object.h"

#include "analytics/diagnostics/onboarding_service.h"
#include "audio/music_controller.h"
#include "battle/encounter/objective_controller.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/loot/item.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas_group.h"
#include "player/player.h"
#include "tasks/dialogue/ui_character_dialogue.h"

namespace Vantu {

void ScriptObject::OnWake() { Framework::InjectServices(this); }

void ScriptObject::OnStart() {
  // EntRef may be empty on an object without that component, which is why hopAlongPath() tests it.
  EntRef = Object()->Get<ObjectiveEntity>();
  gameBoard = Game::Board();
  StartRoutine(main());
}

// ---- Setting the stage

bool ScriptObject::LeaveIfLearnt(std::string_view objective) {
  // On true the object is already being destroyed, so the calling main() should return.
  const bool learnt = Game::Player().hasCompletedObjective(objective);
  if (learnt) Destroy(Object());
  return learnt;
}

void ScriptObject::HideDistractions() {
  for (const Node object : hideTheseAtStart) {
    if (object) object->SetActive(false);
  }
}

void ScriptObject::AllowOnlyMelding() {
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = true;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = true;
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = true;
  gameBoard->TUTORIAL_DISABLE_SPECIAL_MOVES = true;
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = true;
  gameBoard->TUTORIAL_DISABLE_DISCARDING = true;
  gameBoard->TUTORIAL_DISABLE_REDEAL = true;
  gameBoard->TUTORIAL_DISABLE_PERSISTENT_FLOP = true;
  gameBoard->TUTORIAL_DISABLE_EARLY_ATTACK_INDICATOR = true;
  gameBoard->hideRedealButton();
}

// Takes back only part of AllowOnlyMelding(). The switches against special moves, discarding,
// redealing, the persistent flop and the early attack indicator stay as they are, and so does the
// hidden redeal button.
void ScriptObject::RestoreBoard() {
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = false;
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 3;
  gameBoard->TUTORIAL_HIDE_CARD_COUNT = false;
  gameBoard->TUTORIAL_EXTRA_CARD_HIGHLIGHT = false;
  gameBoard->TUTORIAL_CARD_HINT_DISABLED = false;
  gameBoard->TUTORIAL_TOUCH_TEAM_DISABLED = false;
}

void ScriptObject::Rig(Cards cards) {
  for (const int card : cards) gameBoard->addRiggedCard(card);
}

void ScriptObject::Force(Cards cards) {
  for (const int card : cards) gameBoard->setRiggedCardAsForced(card);
}

void ScriptObject::AllowTouch(bool allowed) { gameBoard->enableCardRaycasts(allowed); }

// The controller is not tested, so this may be called only while a walk is loaded.
FreeRoamController& ScriptObject::Walk() { return *Game::getFreeRoamController(); }

void ScriptObject::WalkOn() {
  Walk().setCameraOverrideObject({});
  Walk().setMovementEnabled(true, false);
  Walk().stepForwards();
}

void ScriptObject::PlayFanfare() {
  if (const auto music = Game::getMusicController()) music->playSting("QV_STG_MapElementBuild");
}

ScriptObject::Enemies ScriptObject::EnemiesCalled(std::string_view part) {
  Enemies enemies = FindAll<ObjectiveEnemy>();
  std::erase_if(enemies, [part](Ref<ObjectiveEnemy> enemy) {
    // Any part of the name will do, but case counts: "bat" fits "bat_2" and not "Bat". Enemies
    // without stats are left out.
    return !enemy->stats || enemy->entityName.find(part) == std::string::npos;
  });
  return enemies;
}

ScriptObject::Enemies ScriptObject::FirstEnemyCalled(std::string_view part) {
  Enemies enemies = EnemiesCalled(part);
  // The minimum keeps an empty list empty. A plain resize to 1 would add an empty reference to it.
  enemies.resize(std::min<std::size_t>(enemies.size(), 1));
  return enemies;
}

// ---- Breadcrumbs

BreadcrumbLogger& ScriptObject::Breadcrumbs() const { return _onboardingService->Logger(); }

void ScriptObject::Note(std::string_view step) const { Breadcrumbs().Log(step); }

void ScriptObject::NoteTurns(bool on) {
  if (on) {
    Hub::Subscribe(this, &ScriptObject::TrackPlayerTurn);
  } else {
    // Ends all of this object's subscriptions, not only the one for turns.
    Hub::UnsubscribeAll(this);
  }
}

void ScriptObject::TrackPlayerTurn(const Signals::PlayerBeginTurn& message) {
  Note(fmt::format("TURN_{}", message.turn));
}

// ---- Tips

void ScriptObject::advanceTutorial() {
  // A call counts only while waitForPlayerTouch() is waiting, so early or repeated touches cannot
  // skip a later tip.
  if (canAdvanceTutorialPhase) ++tutorialPhase;
}

Routine ScriptObject::waitForPlayerTouch() {
  tutorialPhaseButton->SetActive(true);
  canAdvanceTutorialPhase = true;
  // The phase is compared with its value at the start of this wait, so it never has to be reset.
  // Begun at 4, the wait ends when advanceTutorial() makes it 5.
  co_await While([this, before = tutorialPhase] { return tutorialPhase == before; });
  canAdvanceTutorialPhase = false;
  tutorialPhaseButton->SetActive(false);
}

Node ScriptObject::FindTip(std::string_view name) const {
  for (const Node parent : tutorialTipParents) {
    // The parents are searched in order, and the first tip of that name wins.
    if (const Node tip = parent->Find(name)) return tip;
  }
  return {};
}

Routine ScriptObject::showTip(std::string name, bool skipable) {
  const Node tip = FindTip(name);
  if (!tip) co_return;
  lastTipShown = tip;
  Game::playAudio(dialoguePopAudio);
  co_await fadeCanvasObjectIn(tip);
  // A tip that is not skipable is still on the screen when this returns, and the script has to
  // take it down later, as LetPlayerPick() does with FadeLastTip().
  if (!skipable) co_return;
  co_await waitForPlayerTouch();
  co_await fadeCanvasObjectOut(tip);
}

// A tip grows out of half its size, overshooting a little, and leaves swelling by a tenth as it fades.
Routine ScriptObject::fadeCanvasObjectIn(Node tipObject) {
  constexpr float kSeconds = 0.25f;
  constexpr float kFirstScale = 0.5f;
  tipObject->SetActive(true);
  co_await Over(kSeconds, [tipObject](float t) {
    tipObject->SetLocalScale(Interpolate::easeOutBack(kFirstScale, 1, t));
    tipObject->Get<CanvasGroup>()->alpha = t;
  });
}

Routine ScriptObject::fadeCanvasObjectOut(Node tipObject) {
  constexpr float kSeconds = 0.2f;
  constexpr float kLastScale = 1.1f;
  // An empty node is accepted, so a script may fade a tip that was not found.
  if (!tipObject) co_return;
  co_await Over(kSeconds, [tipObject](float t) {
    tipObject->SetLocalScale(Interpolate::easeOutCubic(1, kLastScale, t));
    tipObject->Get<CanvasGroup>()->alpha = 1 - t;
  });
  // The tip is left at 1.1 times its size with an alpha of 0. fadeCanvasObjectIn() sets both anew.
  tipObject->SetActive(false);
}

// ---- Waits

Routine ScriptObject::WaitForSpeech() {
  // The speech may not have opened yet, and the second wait alone would then be over before it
  // began. Call this only when a speech is sure to come.
  co_await Until(UICharacterDialogue::IsOpen);
  co_await While(UICharacterDialogue::IsOpen);
  Game::getObjectiveController()->setFullScreen(false);
}

Routine ScriptObject::WaitUntilIsOnScreen(Node obj) {
  constexpr Rect kMiddle{{0.2f, 0.2f}, {0.8f, 0.8f}};
  co_await Until([&] {
    const Vec3 point = Camera::Main()->WorldToViewport(obj->Position());
    // The point must lie in the middle three fifths of the view each way. The test of z rules out
    // points behind the camera, which can fall within the same rectangle.
    return point.z > 0 && kMiddle.Contains(Vec2(point));
  });
}

Routine ScriptObject::WaitUntilCollectiblesGathered() {
  co_await While([] { return Item::getVisibleItemsCount() > 0; });
}

Routine ScriptObject::WaitUntilEnemyDead(Enemies enemies) {
  // Waiting for them one by one is enough, since the last to die decides when it ends. A destroyed
  // enemy counts as dead, and an empty list ends at once.
  for (const auto enemy : enemies) co_await While([enemy] { return enemy && enemy->IsAlive(); });
}

Routine ScriptObject::WaitForSpoils(Enemies enemies, std::string note, float lootDelay) {
  co_await WaitUntilEnemyDead(std::move(enemies));
  Note(note);
  // Loot needs a moment to appear. Without the delay the count could still be zero and the next
  // wait would end too soon.
  co_await Seconds(lootDelay);
  co_await WaitUntilCollectiblesGathered();
}

Routine ScriptObject::WaitForCardsToSettle() {
  co_await While([this] { return gameBoard->cardsStillAnimating(); });
}

Routine ScriptObject::LetPlayerPick(float seconds) {
  AllowTouch(true);
  co_await WaitForPlayerToPickCards();
  co_await FadeLastTip();
  // Touch is shut before the cards settle, so that no more can be picked while they move. The
  // pause gives them time to start, or the check for settled cards might pass at once.
  AllowTouch(false);
  co_await Seconds(seconds);
  co_await WaitForCardsToSettle();
}

Routine ScriptObject::WaitForCardsInHand() {
  co_await Until([this] { return gameBoard->cardsInHandCount() == GameBoard::MaxPlayerCardsCount; });
}

Routine ScriptObject::WaitWhileHandIsFull() {
  co_await While([this] { return gameBoard->cardsInHandCount() == GameBoard::MaxPlayerCardsCount; });
}

Routine ScriptObject::WaitForCardsInPlayerChoice(int count) {
  // Waits for exactly this count, not for at least as many.
  co_await Until([&] { return gameBoard->cardsInPlayerChoiceCount() == count; });
}

Routine ScriptObject::WaitForChoiceRow() {
  co_await WaitForCardsInPlayerChoice(3);
  co_await WaitForCardsToSettle();
}

Routine ScriptObject::WaitForSelectedCardsInHand(int count) {
  // With one card too many selected, the wait goes on until the player puts one back.
  co_await Until([&] { return gameBoard->selectedCardsInHandCount() == count; });
}

Routine ScriptObject::hopAlongPath(std::vector<Vec3> navigationPath, float metersPerSecond, int jumpLoops) {
  if (EntRef) {
    const float jump = EntRef->playAnimation("jump", false);
    // With jumpLoops at 3, one jump is played and two are queued before idle. Values below 1 still
    // give one jump.
    for (int i = 1; i < jumpLoops; ++i) EntRef->addAnimation("jump", false, jump);
    EntRef->addAnimation("idle", true, jump);
  }
  // Each leg runs from point i - 1 to point i, so a path with fewer than two points moves nothing.
  for (std::size_t i = 1; i < navigationPath.size(); ++i) {
    // A leg takes the same time whatever its length: 0.25 seconds at 4. The points must lie a
    // metre apart for that to be the true speed, and the value must not be zero.
    co_await Over(1 / metersPerSecond, [&](float t) {
      Object()->SetPosition(Math::Lerp(navigationPath[i - 1], navigationPath[i], t));
      // The light depends on where the entity stands, so it is worked out again after each move.
      if (EntRef) EntRef->calculateLighting();
    });
  }
}

}  // namespace Vantu
