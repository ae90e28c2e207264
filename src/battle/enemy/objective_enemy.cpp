// An enemy's life: its set-up, its countdown, its health and its bones. How it looks, strikes and dies is in
// the sources beside this one.

#include "battle/enemy/objective_enemy.h"

#include <algorithm>
#include <array>

#include "battle/encounter/clip_events.h"
#include "battle/encounter/objective_controller.h"
#include "board/game_board.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "platform/physics/raycast.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/surface.h"
#include "platform/widgets/graphics/label.h"

namespace Vantu {
namespace {

// In order of preference: FindBones takes the first name that the figure has, so one with both a
// "torso" and a "head" is struck on the head.
constexpr std::array bestBoneToAttackByName{"chest", "head",       "torso", "abdomen",
                                            "HIPS",  "BODY_UPPER", "HEAD",  "FACE"};
// A bone with any of these in its name is no part of the body.
constexpr std::array kMarkerBones{"ignore", "root", "health_meter", "card_top", "card_bottom"};

// How long the board waits after each kind of turn.
constexpr float kFrozenTurnSeconds = 1;
// A little longer than the 0.3 seconds that StepHop takes, so the hop has landed before the wait
// is over.
constexpr float kHopTurnSeconds = 0.4f;
// Used when the hop leaves one turn to go, and long enough for the danger text as well as the hop.
constexpr float kDangerTurnSeconds = 1.15f;
// From the lunge to the blow, in an attack that has no clip.
constexpr float kWindUpSeconds = 0.75f;

constexpr Color kRefusedFlash{1, 0, 0, 1};

// Turns between the blows of a creature that has no attack of its own: the first is left in, the last out.
constexpr int kFewestTurnsToAttack = 2;
// Together with the 2 above, this gives a countdown of 2 or 3.
constexpr int kTurnsToAttackBeyondMost = 4;

// The marker word may stand anywhere in the name, and case counts: "arm_ignore" is left out, while
// "ROOT" stays in.
bool IsPartOfBody(Bone bone) {
  return std::ranges::none_of(kMarkerBones,
                              [&](const char* word) { return bone.Name().find(word) != std::string::npos; });
}

}  // namespace

// ---- Set-up

void ObjectiveEnemy::OnWake() {
  Framework::InjectServices(this);
  ObjectiveEntity::OnWake();
  theFaceCamera = Object()->Get<FaceCamera>();
  theRenderer = Object()->Get<Surface>();
  if (skeletonAnimation) FindBones();
  // killEnemy takes one off again under the same flag, so killableCreature must not change in
  // between; the ultimate finish hangs on this count reaching 0.
  if (killableCreature && Game::Board()) Game::Board()->increaseCreaturesRemainingCount();
}

void ObjectiveEnemy::FindBones() {
  Skeleton& figure = *skeletonAnimation;
  rootScaleBone = figure.FindBone(rootScaleBoneName.empty() ? "root" : rootScaleBoneName);
  // Wobble writes a whole new scale each frame and swings the width about this value, so it has to
  // be read while the bone is at rest.
  if (rootScaleBone) originalRootScaleX = rootScaleBone.Scale().x;
  focus_bone = figure.FindBone("health_meter");
  fingerprint_bone = figure.FindBone("hip");
  if (!fingerprint_bone) fingerprint_bone = figure.FindBone("root");

  for (const char* name : bestBoneToAttackByName) {
    // The loop runs on after a match, but this test keeps the first bone found.
    if (!bestBoneToAttack) bestBoneToAttack = figure.FindBone(name);
  }
  if (!bestBoneToAttack) Log::Error("Creature does not have a best bone to attack: {}", Object()->Name());

  // This adds to the list without emptying it, so FindBones should run once for each figure; a
  // second run would enter each bone twice.
  std::ranges::copy_if(figure.Bones(), std::back_inserter(attackBones), IsPartOfBody);
}

void ObjectiveEnemy::OnStart() {
  ObjectiveEntity::OnStart();
  // A tint set before OnWake had found the renderer is held in the fields alone; this puts it on
  // the material.
  if (tinted) setHighlightTintColor(tintColor, tintFactor);
}

void ObjectiveEnemy::createStats(const std::string& creatureName) {
  // Both point into the old `stats`, which the next line destroys. chooseRandomAttack does not
  // clear them when there is no attack to choose, so it has to be done here.
  chosenEnemyAttack = enemyAttackInProgress = nullptr;
  stats = std::make_unique<CardStats>(creatureName);
  estimatedHealth = stats->health;
  chooseRandomAttack(true);
}

void ObjectiveEnemy::updateStartingHealth() {
  healthMeterName = stats->getAlignmentAsCapitalisedString();
  // With 100 for its level and 130 at present, a full meter is 130; with 60 at present it stays
  // 100.
  originalHealth = std::max(stats->getHealthValue(), stats->health);
}

void ObjectiveEnemy::playerArrived(bool becauseBossBattle) {
  BuildHud();
  showHealth = true;

  // Once the battle has seen a death, no newcomer waits.
  if (Game::Board() && Game::Board()->CREATURES_DEFEATED_COUNT >= 1) setAttackTurns(1);

  if (!becauseBossBattle) {
    // After setAttackTurns(1) above, this choice keeps the 1 and uses up the override, so the
    // enemy takes the branch without a hop.
    chooseRandomAttack(false);
    if (attackTurns >= 2) {
      // StepHop sets readyForPlayer when this hop lands. An enemy with one turn left has no hop to
      // make, and is ready at once.
      After(healthBarDelay, {this, &ObjectiveEnemy::hopForwards});
    } else {
      readyForPlayer = true;
    }
    After(healthBarDelay, {this, &ObjectiveEnemy::nameIntro});
  }
  // The choice of attack above found no markers to update, so which of them show is settled by the
  // next updateFootsteps, from the first hop or the next choice.
  createFootsteps();
}

void ObjectiveEnemy::incomingPlayer() { Game::getObjectiveController()->setFullScreen(false, false); }

// Carries over place, countdown and movement, but not health, meter or chosen attack: the attack
// pointers lead into the other enemy's `stats` and would dangle once that is gone.
void ObjectiveEnemy::copyFrom(const ObjectiveEnemy& other) {
  originalPosition = other.originalPosition;
  Object()->SetPosition(other.Object()->Position());

  attackingPlayer = other.attackingPlayer;
  attackTurns = other.attackTurns;
  attackTurnsOverride = other.attackTurnsOverride;
  pausedTurnsRemaining = other.pausedTurnsRemaining;
  hasFinishedNameIntro = other.hasFinishedNameIntro;
  useUltimateFinish = other.useUltimateFinish;
  dropPage = other.dropPage;

  // StepLunge works from these four together, and StepHop from the four below, so a form that
  // changes in mid-leap goes on from the same point.
  moveForwards = other.moveForwards;
  jumpFactor = other.jumpFactor;
  jumpTime = other.jumpTime;
  knockBack = other.knockBack;

  hoppingForwards = other.hoppingForwards;
  hopFactor = other.hopFactor;
  hopSource = other.hopSource;
  hopDestination = other.hopDestination;
}

// ---- Its turn

void ObjectiveEnemy::chooseRandomAttack(bool shouldDisplayAttackName) {
  const CardStats::EnemyAttack* attack = stats->getRandomAttack();
  // With nothing to choose, the former choice stands, which is null after createStats.
  if (attack) chosenEnemyAttack = attack;
  if (!attackTurnsOverride)
    attackTurns = attack ? attack->turns : Random::Range(kFewestTurnsToAttack, kTurnsToAttackBeyondMost);
  // The override serves for one choice: the countdown that setAttackTurns fixed survives this
  // call, and the next one sets a new countdown.
  attackTurnsOverride = false;

  updateFootsteps();
  if (shouldDisplayAttackName) displayAttackName();
}

void ObjectiveEnemy::setAttackTurns(int turns) {
  attackTurns = turns;
  attackTurnsOverride = true;
}

// Returns the seconds that the board should wait. From a countdown of 3, the first turn leaves 2
// and hops, the second leaves 1, hops and warns, and the third leaves 0 and attacks.
float ObjectiveEnemy::performAction() {
  // The estimate runs ahead of the true health while attacks are in flight; each turn brings the
  // two back together.
  estimatedHealth = stats->health;
  if (defeated) return 0;
  // Comes before the countdown is touched, so a frozen turn brings the attack no nearer.
  if (pausedTurnsRemaining > 0) return SitOutFrozenTurn();

  --attackTurns;
  displayAttackName();
  return attackTurns >= 1 ? StepCloser() : BeginAttack();
}

float ObjectiveEnemy::SitOutFrozenTurn() {
  // Frozen for 2 turns, it sits out both: the second brings the count to 0 and thaws the figure,
  // and the countdown goes on from the turn after.
  if (--pausedTurnsRemaining == 0) {
    if (skeletonAnimation) skeletonAnimation->speed = 1;
    // The field is emptied as well, because setPausedTurns makes no new effect while it is set.
    Destroy(std::exchange(fxFreezeTime, {}));
  }
  displayAttackName();
  return kFrozenTurnSeconds;
}

float ObjectiveEnemy::StepCloser() {
  // The hop aims for the footstep of attackTurns, so performAction must have lowered it first.
  hopForwards();
  if (attackTurns > 1) return kHopTurnSeconds;
  ScriptHelpers::createDangerText(getWorldPositionForBestBoneToAttack());
  return kDangerTurnSeconds;
}

float ObjectiveEnemy::BeginAttack() {
  // hoppingForwards is still set from the last hop, and while it is, OnUpdate ignores the lunge.
  // Without knockBack the lunge starts from originalPosition.
  knockBack = hoppingForwards = false;
  // Kept apart from chosenEnemyAttack, which moves on to the next attack while this one may still
  // have blows to land.
  enemyAttackInProgress = chosenEnemyAttack;
  if (!chosenEnemyAttack) {
    chooseRandomAttack(true);
    return 0;
  }

  if (healthObject && !chosenEnemyAttack->showHealthMeter) hideHealthMeters();
  if (!skeletonAnimation) return 0;

  const SkeletonClip* clip = skeletonAnimation->FindClip(chosenEnemyAttack->animation);
  if (!clip || clip->name == "idle") {
    Lunge(kLungeSeconds);
    // The 0 returned below asks for no wait, so this flag is what keeps hasFinishedAllActions
    // false until AttackWithoutClip has ended.
    attackingPlayer = true;
    After(kWindUpSeconds, {this, &ObjectiveEnemy::attack_with_idle_animation});
    return 0;
  }

  // The clip now drives the attack: its events reach onAnimationEvent, which lunges, strikes and
  // retreats.
  skeletonAnimation->Play(clip->name);
  skeletonAnimation->Queue("idle", true, clip->duration);
  const SkeletonEvent* landing = clip->FindEvent(EnumName(ClipEvent::jump_end));
  // A clip of 2 seconds with its jump_end at 1.4 gives a wait of 1.4; without that event the whole
  // clip is waited for.
  const float wait = landing ? landing->time : clip->duration;
  // Timed with the start of the retreat, since the footstep that the enemy glides back to depends
  // on the new countdown.
  After(wait, {this, &ObjectiveEnemy::chooseRandomAttackDelayed});
  return wait;
}

void ObjectiveEnemy::resetCounters() {
  if (healthObject) showHealth = true;
}

bool ObjectiveEnemy::hasFinishedAllActions() const {
  // The flag outlasts the hop, so hopFactor has to tell whether it has landed.
  const bool hopping = hoppingForwards && hopFactor < 1;
  const bool lunging = moveForwards ? jumpFactor < 1 : jumpFactor > 0;
  // The shares are compared exactly, so whatever moves the meter must end on the target itself and
  // not just near it.
  const bool meterSettled = healthPercentage == targetHealthPercentage && healthUpToDate;
  return readyForPlayer && !attackingPlayer && !hopping && !lunging && meterSettled;
}

// Replaces what was left of an earlier freeze. `turns` must be at least 1, because the figure
// moves again when SitOutFrozenTurn counts down to 0.
void ObjectiveEnemy::setPausedTurns(int turns) {
  pausedTurnsRemaining = turns;
  if (skeletonAnimation) skeletonAnimation->speed = 0;
  if (fxFreezeTime) return;
  fxFreezeTime = ScriptHelpers::createParticlesOnEntity(Object(), getLocalEffectPositionForBestBoneToAttack(),
                                                        "FX_FreezeTime");
}

void ObjectiveEnemy::setWeaknessStatus() {
  stats->setWeaknessStatus();
  if (weakenedRT) weakenedRT->SetActive(true);
  if (weakenedText) weakenedText->text = ScriptLocalization::Get("WEAKENED_NO_TURNS");
}

// attackPlayer calls this after its damage, so a weakness ends with the first blow that goes
// through there.
void ObjectiveEnemy::clearWeaknessStatus() {
  stats->clearWeaknessStatus();
  if (weakenedRT) weakenedRT->SetActive(false);
}

// ---- Its health

void ObjectiveEnemy::damageHealth(int damage, Ref<DragDropCard> /*attackingCard*/) {
  if (defeated) return;
  // A hit of 8 on 5 health leaves 0, not -3. Reaching 0 does not kill by itself; that takes
  // killEnemy.
  if (stats->health > 0) stats->health = std::max(0, stats->health - damage);
  if (skeletonAnimation) damageFactor = 1;
  AimMeter();
}

void ObjectiveEnemy::increaseHealth(int amount) {
  if (defeated) return;
  stats->increaseHealth(amount);
  AimMeter();
}

void ObjectiveEnemy::upgradeHealthToBossStatus(float multiplier) {
  stats->healthBase = Math::CeilToInt(static_cast<float>(stats->healthBase) * multiplier);
  originalHealth = stats->getHealthValue();
  // With a multiplier of 2 the meter stands at half, since the same health is now measured against
  // twice as much. Both shares are set, so it does not slide there.
  healthPercentage = targetHealthPercentage = 1 / multiplier;
  // This also picks the boss's gold multiplier in RollGold.
  isBoss = true;

  displayAttackName();
  showHealth = true;
  healthAlpha = 0;
}

// ---- As a target

void ObjectiveEnemy::touchBegan(Vec3 position) {
  const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(Vec2(position)));
  if (hit && hit->object == Object()) TryAttack();
}

bool ObjectiveEnemy::TryAttack() {
  const bool accepted = Game::Board()->setAttackButtonPressed();
  Flash(accepted ? Color::White() : kRefusedFlash);
  if (accepted) Game::getObjectiveController()->setSelectedEnemy(this, true);
  return accepted;
}

// As drawn: with the scale that fits it to its lane, which may be far from 1 for a big figure.
Vec3 ObjectiveEnemy::OffsetOf(Bone bone) const {
  return bone ? bone.WorldPosition() - Object()->Position() : Vec3();
}

Vec3 ObjectiveEnemy::getWorldPositionForBestBoneToAttack() const {
  return bestBoneToAttack ? Object()->Position() + OffsetOf(bestBoneToAttack) : Vec3();
}

// Takes the bone's position within the figure, not OffsetOf, because the effect is placed relative
// to the figure.
Vec3 ObjectiveEnemy::getLocalEffectPositionForBestBoneToAttack() const {
  constexpr float kJustInFront = -0.2f;
  return bestBoneToAttack ? Vec3(bestBoneToAttack.Position(), kJustInFront) : Vec3();
}

Bone ObjectiveEnemy::getRandomBoneForAttack() const {
  // An empty Bone is a valid answer: OffsetOf turns it into zero, which means the feet.
  return attackBones.empty() ? Bone() : Random::Pick(attackBones);
}

Vec3 ObjectiveEnemy::getRandomBoneLocalPosition() const { return OffsetOf(getRandomBoneForAttack()); }

Vec3 ObjectiveEnemy::viewportPositionForBone(Bone bone) const {
  return Camera::Main()->WorldToViewport(Object()->Position() + OffsetOf(bone));
}

}  // namespace Vantu
