// A scripted battle. Its one routine runs beside the board's turn loop and steers it from outside, through
// the board's switches and rigged cards; this class is the vocabulary that the scripts are written in.
//
// Nothing times out, so a battle's enemies must suit its script: see tests/battle/campaign_test.cpp.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/card_index.h"
#include "core/services/injection.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class IOnboardingService;

namespace Signals {
struct PlayerBeginTurn;
}

namespace Vantu {

class BreadcrumbLogger;
class FreeRoamController;
class GameBoard;
class ObjectiveEnemy;
class ObjectiveEntity;

class ScriptObject : public Component {
 public:
  using Cards = std::initializer_list<int>;
  using Enemies = std::vector<Ref<ObjectiveEnemy>>;

  // A tip is a child of one of these, inactive and with a canvas group.
  std::vector<Node> tutorialTipParents;
  Node tutorialPhaseButton;
  AudioClip dialoguePopAudio;
  std::vector<Node> hideTheseAtStart;

  // The touches accepted so far. One counts only while the script is waiting for it.
  int tutorialPhase = 0;
  bool canAdvanceTutorialPhase = false;
  void advanceTutorial();

 protected:
  static constexpr int kJack = 11;
  static constexpr int Diamonds(int rank) { return rank; }
  static constexpr int Clubs(int rank) { return kRanksInSuit + rank; }
  static constexpr int Hearts(int rank) { return 2 * kRanksInSuit + rank; }
  static constexpr int Spades(int rank) { return 3 * kRanksInSuit + rank; }

  virtual Routine main() = 0;

  // ---- Setting the stage

  // True, and the script's object is destroyed, when the player has that objective.
  bool LeaveIfLearnt(std::string_view objective);
  void HideDistractions();
  // Runs and sets only: no discards, redeals, specials or hints.
  void AllowOnlyMelding();
  void RestoreBoard();
  void Rig(Cards cards);
  // Until these have been touched, no other card answers.
  void Force(Cards cards);
  void AllowTouch(bool allowed);

  static FreeRoamController& Walk();
  // After a speech that left the party standing.
  static void WalkOn();
  static void PlayFanfare();
  // Those in the scene with that in their name.
  static Enemies EnemiesCalled(std::string_view part);
  // The first of them, alone, or nobody.
  static Enemies FirstEnemyCalled(std::string_view part);

  // ---- Breadcrumbs

  BreadcrumbLogger& Breadcrumbs() const;
  void Note(std::string_view step) const;
  // Each of the player's turns is noted while this is on.
  void NoteTurns(bool on);

  // ---- Tips

  Routine waitForPlayerTouch();
  // A skipable tip goes at a touch. Any other stays until FadeLastTip.
  Routine showTip(std::string name, bool skipable);
  Routine Explain(std::string tip) { return showTip(std::move(tip), true); }
  Routine Instruct(std::string tip) { return showTip(std::move(tip), false); }
  Routine FadeLastTip() { return fadeCanvasObjectOut(lastTipShown); }
  static Routine fadeCanvasObjectIn(Node tipObject);
  static Routine fadeCanvasObjectOut(Node tipObject);

  // ---- Waits. None costs a frame when it is over already.

  // From its beginning to its end; then the table comes back.
  static Routine WaitForSpeech();
  static Routine WaitUntilIsOnScreen(Node obj);
  static Routine WaitUntilCollectiblesGathered();
  static Routine WaitUntilEnemyDead(Enemies enemies);
  // Notes their death, and leaves so long for the loot to appear before waiting for it to be gathered.
  Routine WaitForSpoils(Enemies enemies, std::string note, float lootDelay);

  Routine WaitForCardsToSettle();
  // Opens the hand to touch until the player has picked, takes the tip away and closes the hand again;
  // then gives the cards so many seconds to set off before waiting for them to settle.
  Routine LetPlayerPick(float seconds);
  // Both last until the hand is full.
  Routine WaitForCardsInHand();
  Routine WaitForPlayerToPickCards() { return WaitForCardsInHand(); }
  Routine WaitWhileHandIsFull();
  Routine WaitForCardsInPlayerChoice(int count);
  // Until its three cards are dealt and lie still.
  Routine WaitForChoiceRow();
  Routine WaitForSelectedCardsInHand(int count);

  // Moves the script's own object from each point to the next in 1 / metersPerSecond seconds, whatever the
  // distance between them.
  Routine hopAlongPath(std::vector<Vec3> navigationPath, float metersPerSecond, int jumpLoops);

  Ref<GameBoard> gameBoard;
  Ref<ObjectiveEntity> EntRef;
  Node lastTipShown;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override { NoteTurns(false); }

  void TrackPlayerTurn(const Signals::PlayerBeginTurn& message);
  Node FindTip(std::string_view name) const;

  Ref<IOnboardingService> _onboardingService;
  INJECTED_SERVICES(_onboardingService)
};

}  // namespace Vantu
