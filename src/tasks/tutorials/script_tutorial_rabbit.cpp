/*
 * Plays the opening battle from the rabbit's own object, as one chain of routines awaited by main.
 * The letter comes first, and opening it also gathers the enemies that later steps wait for or
 * change. The heroine then wakes and walks until the rabbit bolts, the beetle's wave teaches two
 * runs of three, and the bat's wave a run of five. The three rigged deals are laid out together in
 * SetStage and spent over these lessons, so changing the cards of one lesson changes what the next
 * has to work with.
 */
#include "tasks/tutorials/script_tutorial_rabbit.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "core/logging/breadcrumb_logger.h"
#include "core/util/interpolate.h"
#include "game/layout.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_utilities.h"
#include "map/paths/path_finder.h"
#include "map/walk/free_roam_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/clip_player.h"
#include "player/player.h"
#include "tasks/dialogue/ui_character_dialogue.h"

namespace Vantu {
namespace {

constexpr const char* kObjective = "rabbit_tutorial";
constexpr float kDrowsyWalkSpeed = 3;

}  // namespace

Routine Script_Tutorial_Rabbit::main() {
  Breadcrumbs().SetPhase("MELD_TUTORIAL");
  objectiveEnemy = Object()->Get<ObjectiveEnemy>();
  // Just the component is switched off; the script still calls it to refresh the skeleton and to
  // show the exclamation.
  objectiveEnemy->SetEnabled(false);
  // The order matters: places are looked for, and their absence logged, only when the lesson is
  // still to be learnt. Either test destroys the object when it ends the script, hence the
  // immediate return.
  if (LeaveIfLearnt(kObjective) || !FindPlaces()) co_return;

  Note("BEGIN_TUTORIAL");
  SetStage();
  // The old speed is kept across the waits and put back once the rabbit has bolted.
  const float usualSpeed = std::exchange(Walk().walkSpeed, kDrowsyWalkSpeed);
  co_await ReadLetter();
  co_await WakeUp();
  co_await StartleRabbit();
  Walk().walkSpeed = usualSpeed;

  co_await MeetBeetle();
  co_await TeachFirstRun();
  co_await TeachPicking();
  co_await WaitForSpoils(_beetle, "BEETLE_DEAD", 2);
  Note("COINS_COLLECTED");
  // Closes WAVE_1 from MeetBeetle. FIRST_RUN, PICK_CARDS and SECOND_RUN were opened and closed
  // inside it.
  Breadcrumbs().EndSection();

  co_await RabbitJoins();
  co_await TeachLongRun();
  // Marked as soon as the last lesson is taught, though the bat may still be alive. From here on,
  // a new start of this battle ends at LeaveIfLearnt.
  Game::Player().setObjectiveComplete(kObjective);
  co_await WaitForSpoils(_bat, "BAT_DEAD", 4);
  Note("COLLECTED_REWARDS");
  Breadcrumbs().EndSection();
  Note("END_TUTORIAL");
}

// In an area without them, the battle is simply fought.
bool Script_Tutorial_Rabbit::FindPlaces() {
  _firstStop = FindObject("Marker_Tutorial_Navigation1");
  _secondStop = FindObject("Marker_Tutorial_Navigation2");
  _middleOfPath = FindObject("PathNode_Rabbit1");
  _hidingPlace = FindObject("Marker_RabbitNavPoint1");
  if (_firstStop && _secondStop && _middleOfPath && _hidingPlace) return true;

  Log::Warning("{} has no places for the rabbit", Game::getTargetArea());
  Destroy(Object());
  return false;
}

void Script_Tutorial_Rabbit::SetStage() {
  HideDistractions();
  UICharacterDialogue::instance->LoadSpeaker("whiterabbit_1");
  UICharacterDialogue::instance->LoadSpeaker("orvia_1");
  Game::Player().forcedChestReward = "tutorial_rabbit_reward";
  Game::Player().setLastLocationPlayed("Underwood");

  // The first hand holds diamonds 3, 4, 5 and clubs 10, jack. Playing the diamonds makes room for
  // the jack, queen and king of diamonds from the second deal; playing those makes room for the
  // queen, king and ace of clubs from the third, which complete the five clubs.
  Rig({Diamonds(3), Diamonds(4), Diamonds(5), Clubs(10), Clubs(kJack), Hearts(4), Hearts(7), Spades(3)});
  Rig({Spades(9), Diamonds(kJack), Diamonds(kQueen), Spades(7), Diamonds(kKing)});
  Rig({Clubs(kQueen), Hearts(3), Clubs(kKing), Hearts(6), Clubs(kAce), Hearts(kAce), Diamonds(6)});
  gameBoard->discardArrowsEnabled = false;

  Walk().setMovementEnabled(false, true);
  Walk().playbackGyroRecording(cameraLookAsset, true);
  objectiveEnemy->updateSkeleton();
}

// ---- The letter

void Script_Tutorial_Rabbit::readAuthorLetter() { Game::playAudio(startButtonAudio); }

Routine Script_Tutorial_Rabbit::ReadLetter() {
  co_await Until([] { return Game::TUTORIAL_SHOW_LETTER; });
  Note("SHOW_LETTER");
  letterHousing->SetActive(true);
  // Not awaited: the slide lasts one second and the letter appears after 0.85, so the last 0.15
  // seconds of the slide overlap the spin. The spin runs from 540 degrees to 0, one and a half
  // turns.
  StartRoutine(slideLetter());
  co_await Seconds(0.85f);
  authorLetter->SetActive(true);
  co_await Over(
      1, [this](float t) { authorLetter->SetLocalEuler({0, Interpolate::easeInOutBack(540, 0, t), 0}); });
  Game::Analytics()->TrackEvent(::Analytics::Events::ActiveUser);
  co_await waitForPlayerTouch();

  Note("OPEN_LETTER");
  const auto opening = authorLetter->Get<ClipPlayer>();
  opening->SetEnabled(true);
  co_await Seconds(1);
  // Must come before the first wait on _beetle or _bat, which are empty until now.
  CountEnemies();
  co_await waitForPlayerTouch();
  opening->SetEnabled(false);
}

// Matches the full entity name, where FirstEnemyCalled takes a part of it. A missing creature
// gives an empty list, not a null entry, and _enemies keeps the whole crowd for TeachLongRun.
void Script_Tutorial_Rabbit::CountEnemies() {
  _enemies = FindAll<ObjectiveEnemy>();
  const auto firstCalled = [this](std::string_view name) {
    const auto found = std::ranges::find_if(
        _enemies, [name](const Ref<ObjectiveEnemy>& enemy) { return enemy->entityName == name; });
    return found != _enemies.end() ? Enemies{*found} : Enemies{};
  };
  _beetle = firstCalled("creature_beetle");
  _bat = firstCalled("creature_bat");
}

Routine Script_Tutorial_Rabbit::slideLetter() {
  co_await Over(
      1, [this](float t) { authorLetter->SetAnchoredPosition({0, Interpolate::easeOutBack(-660, 0, t)}); });
}

Routine Script_Tutorial_Rabbit::WakeUp() {
  Note("WAKE_UP_ORVIA");
  Walk().setMovementEnabled(false, false);
  Walk().setGyroPlaybackPaused(false);

  // Read once, before the letter moves; reading it inside the step would add each frame's fall to
  // the last. From height 0 the letter ends one canvas height below.
  const float height = authorLetter->AnchoredPosition().y;
  co_await Over(1, [&](float t) {
    authorLetter->SetAnchoredPosition(
        {0, Interpolate::easeInBack(height, height - Game::defaultCanvasHeight, t)});
  });
  Destroy(authorLetter);
  co_await Seconds(2.3f);
}

// ---- The rabbit

Routine Script_Tutorial_Rabbit::WaitToReach(Node marker) {
  constexpr float kNearEnough = 2;
  co_await Until([marker] { return ScriptHelpers::distanceToPlayer(marker->Position()) <= kNearEnough; });
  // The party keeps walking during the wait, so whoever calls this must have set it moving first.
  Walk().stopSteppingForwards();
}

Routine Script_Tutorial_Rabbit::StartleRabbit() {
  constexpr float kBound = 2.3f;

  WalkOn();
  co_await WaitToReach(_firstStop);
  co_await hopAlongPath({Object()->Position(), _middleOfPath->Position()}, 1.2f, 1);

  Note("SPOT_RABBIT");
  objectiveEnemy->createExclamation();
  Object()->Get<AudioSource>()->PlayOneShot(exclamationAudio);
  co_await Seconds(0.8f);

  const auto escape =
      PathFinder::subdivideGeneratedPath({Object()->Position(), _hidingPlace->Position()}, kBound);
  // Runs on beside the script. At 2.5 each leg takes 0.4 seconds, so after the 0.9 seconds below
  // the rabbit is on its third leg, if the path has that many.
  StartRoutine(hopAlongPath(escape, 2.5f, 3));
  co_await Seconds(0.9f);
}

Routine Script_Tutorial_Rabbit::RabbitJoins() {
  co_await WaitToReach(_secondStop);
  UICharacterDialogue::instance->TUTORIAL_STAY_PUT = true;
  Note("SPEECH_FIRST_BATTLE");
  UICharacterDialogue::instance->performSpeech("TUTORIAL_SPEECH_FIRST_BATTLE");
  co_await WaitForSpeech();
  co_await Seconds(0.5f);

  Note("RABBIT_JOINED");
  PlayFanfare();
  co_await Explain("RabbitJoinedTip");
  Game::Player().unlockCard("whiterabbit", true);
  co_await Seconds(0.25f);
}

// ---- The beetle

Routine Script_Tutorial_Rabbit::MeetBeetle() {
  Walk().stepForwards();
  AllowOnlyMelding();
  // Holds the cards back during the introductions; TeachFirstRun lets them come.
  gameBoard->TUTORIAL_DEAL_CARDS_PAUSED = true;
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 3;
  AllowTouch(false);

  const auto objectives = Game::getObjectiveController();
  co_await Until([objectives] { return objectives->getCurrentObjective(); });
  Note("BEETLE_SCARE");
  // The group is captured when this line is reached, after the wait above has made sure that there
  // is one.
  co_await Until([group = objectives->getCurrentObjective()] { return group->hasFinishedNameIntro(); });

  Breadcrumbs().BeginSection("WAVE_1");
  Note("INTRODUCE_ORVIA");
  // Instruct with a touch of its own, not Explain, so that the circle vanishes at the touch,
  // before the tip fades.
  co_await Instruct("OrviaTutorialTip");
  orviaTutorialCircle->SetActive(true);
  co_await waitForPlayerTouch();
  orviaTutorialCircle->SetActive(false);
  co_await FadeLastTip();

  Note("INTRODUCE_BEETLE");
  co_await Explain("BeetleTutorialTip");
}

Routine Script_Tutorial_Rabbit::TeachFirstRun() {
  gameBoard->TUTORIAL_DEAL_CARDS_PAUSED = false;
  co_await WaitForCardsInHand();
  co_await WaitForCardsToSettle();
  AllowTouch(false);
  Breadcrumbs().BeginSection("FIRST_RUN");
  Note("MELD_RUN_TIP");
  co_await Explain("MeldRunTip");

  Force({Diamonds(3), Diamonds(4), Diamonds(5)});
  AllowTouch(true);
  Note("SHOW_FIRST_RUN_TIP");
  co_await Instruct("SelectFirstRunTip");
  co_await WaitForSelectedCardsInHand(3);
  AllowTouch(false);
  co_await FadeLastTip();
  Walk().enableScreenBlur(false);
  Game::getObjectiveController()->showHealthMeters();

  co_await WaitWhileHandIsFull();
  // Turned off after the first run has left the hand, so that it bears on the opening deal alone.
  gameBoard->TUTORIAL_START_WITH_NINE_CARDS = false;
  Note("PLAYER_PLAYED_MELD");
  Breadcrumbs().EndSection();
  co_await Seconds(2);
  co_await WaitForCardsToSettle();
}

Routine Script_Tutorial_Rabbit::TeachPicking() {
  // The list's array lives as long as court does, in the coroutine's frame, so it can be forced
  // again after the waits.
  const Cards court{Diamonds(kJack), Diamonds(kQueen), Diamonds(kKing)};

  Force(court);
  AllowTouch(false);
  Note("ADD_DIAMONDS_TIP");
  co_await Instruct("AddDiamondsTip");
  AllowTouch(true);
  Breadcrumbs().BeginSection("PICK_CARDS");
  co_await WaitForPlayerToPickCards();
  Breadcrumbs().EndSection();
  AllowTouch(false);
  co_await FadeLastTip();
  co_await WaitForCardsToSettle();
  co_await Seconds(1);

  Breadcrumbs().BeginSection("SECOND_RUN");
  Note("SHOW_TIP");
  co_await Instruct("SelectSecondRunTip");
  // Forced a second time because picking the cards used up the first; now the same three must be
  // selected in the hand.
  Force(court);
  AllowTouch(true);
  Walk().enableScreenBlur(true);
  co_await WaitForCardsInHand();
  co_await WaitForSelectedCardsInHand(3);
  Breadcrumbs().EndSection();
  AllowTouch(false);
  Walk().enableScreenBlur(false);
  co_await FadeLastTip();
}

// ---- The bat

Routine Script_Tutorial_Rabbit::TeachLongRun() {
  constexpr int kRunLength = 5;

  Breadcrumbs().BeginSection("WAVE_2");
  WalkOn();
  for (const auto& enemy : _enemies) {
    // The list dates from the letter, so enemies killed since, such as the beetle, are passed over
    // by the null check.
    if (enemy) enemy->setAttackTurns(1);
  }
  co_await Until([this] { return gameBoard->awaitingAttackButtonPress; });
  co_await WaitForChoiceRow();

  Note("RABBIT_CLUB_TIP");
  co_await Instruct("RabbitClubsTip");
  Force({Clubs(kQueen), Clubs(kKing), Clubs(kAce)});
  AllowTouch(true);
  co_await WaitForPlayerToPickCards();
  AllowTouch(false);
  co_await FadeLastTip();
  co_await Seconds(1);

  // Raised from three only after the picking, so that the queen, king and ace of clubs cannot be
  // played without the ten and jack.
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = kRunLength;
  Force({Clubs(10), Clubs(kJack), Clubs(kQueen), Clubs(kKing), Clubs(kAce)});
  AllowTouch(true);
  Walk().enableScreenBlur(true);
  Breadcrumbs().BeginSection("LARGE_RUN");
  Note("SHOW_TIP");
  co_await Instruct("LargeRunTip");
  co_await WaitForSelectedCardsInHand(kRunLength);
  AllowTouch(false);
  Walk().enableScreenBlur(false);
  Breadcrumbs().EndSection();
  gameBoard->TUTORIAL_MINIMUM_CARDS_FOR_ATTACK = 0;
  co_await FadeLastTip();
}

}  // namespace Vantu
