// An enemy on the path. It counts down to its attack, a hop closer each turn, until the board kills it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/encounter/objective_entity.h"
#include "core/services/injection.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "team/card_stats.h"

class CanvasGroup;
class Footstep;
class Image;
class IRemoteConfigService;
class Label;
class Surface;

namespace Vantu {

class DragDropCard;
class FaceCamera;

class ObjectiveEnemy : public ObjectiveEntity {
 public:
  // ---- Set by its template

  // Whether it is among the creatures that the board counts down to the end of the battle.
  bool killableCreature = true;
  bool facesLeftByDefault = true;
  // The bone that wobbles when it is hit; "root" when empty.
  std::string rootScaleBoneName;
  Template footstepResource;
  AudioClip hopAudio;
  AudioClip deathExplosionAudio;

  // ---- Set up by its group and its marker

  // Null for a figure that only performs. Its `health` is the enemy's.
  std::unique_ptr<CardStats> stats;
  Node shadow;
  // Seconds that its first hop and its name wait for those on its left.
  float healthBarDelay = 0;

  void createStats(const std::string& creatureName);
  // Takes the present health, if that is above its level's, as a full meter.
  void updateStartingHealth();
  void playerArrived(bool becauseBossBattle) override;
  void incomingPlayer() override;
  // An evolved form carries on from where the old one was.
  void copyFrom(const ObjectiveEnemy& other);
  // Takes away all that it has on the interface and on the ground. Harmless the second time.
  void cleanup();

  bool isEnemy() const override { return true; }

  // ---- Its turn

  // Null while it has none. Both are among the attacks of `stats`.
  const CardStats::EnemyAttack* chosenEnemyAttack = nullptr;
  const CardStats::EnemyAttack* enemyAttackInProgress = nullptr;
  // Enemy turns until it strikes.
  int attackTurns = 0;
  // The next choice of attack leaves attackTurns alone.
  bool attackTurnsOverride = false;
  // During an attack that has no clip of its own. The board waits for it.
  bool attackingPlayer = false;
  int pausedTurnsRemaining = 0;
  bool readyForPlayer = false;
  bool hasFinishedNameIntro = false;

  float performAction() override;
  void resetCounters() override;
  // Nothing that the player should wait for is still moving.
  bool hasFinishedAllActions() const;
  void chooseRandomAttack(bool shouldDisplayAttackName);
  void setAttackTurns(int turns);

  void setPausedTurns(int turns);
  void setWeaknessStatus();
  void clearWeaknessStatus();

  // Strikes the heroine and returns the damage.
  int attackPlayer();

  // ---- Its health

  // What will be left once the attacks that are flying at it have landed.
  int estimatedHealth = 0;
  // A full meter.
  int originalHealth = 0;
  // False from a change until a moment after the meter has caught up.
  bool healthUpToDate = true;
  bool isBoss = false;
  // From killEnemy on. Having no health left is not enough.
  bool defeated = false;
  // It was the last of the battle.
  bool useUltimateFinish = false;
  bool dropPage = false;

  bool IsAlive() const { return stats && stats->health > 0; }
  void damageHealth(int damage, Ref<DragDropCard> attackingCard = {});
  void damageHealthWithMagic(int magicAttack) { damageHealth(magicAttack); }
  void increaseHealth(int amount);
  // Lengthens the meter without filling it.
  void upgradeHealthToBossStatus(float multiplier);
  void setHealthUpToDate() { healthUpToDate = true; }
  // It bursts, drops its loot and is destroyed, all in its own time. Always false: nothing waits on a kill,
  // and a second kill does nothing.
  bool killEnemy();
  void createDroppedItems();

  // ---- As a target

  Bone bestBoneToAttack;
  std::vector<Bone> attackBones;

  void touchBegan(Vec3 position) override;
  // Asks the board to attack it, and flashes the answer.
  bool TryAttack();
  void OnAttackIndicatorPressed() { TryAttack(); }

  // All of these are zero, or none, without the bones.
  Vec3 getWorldPositionForBestBoneToAttack() const;
  Vec3 getLocalEffectPositionForBestBoneToAttack() const;
  Bone getRandomBoneForAttack() const;
  // An offset from its feet, along the world's axes.
  Vec3 getRandomBoneLocalPosition() const;
  // Of its feet, for no bone.
  Vec3 viewportPositionForBone(Bone bone) const;

  // ---- Its meter and indicators, which exist from its arrival until its death

  std::string healthMeterName = "Blue_Small";
  Node healthObject;
  Node fingerPrintWeakAttack;
  Node fingerPrintMediumAttack;
  Node fingerPrintStrongAttack;
  bool showHealth = false;

  // Refreshes the name, the health and the countdown.
  void displayAttackName();
  void showHealthMeters();
  void hideHealthMeters() { showHealth = false; }
  void updateCounterPosition();
  void nameIntro();

  void hideAllFingerPrints() { ShowOnlyIndicator({}); }
  void showWeakAttackFingerPrint() { ShowOnlyIndicator(fingerPrintWeakAttack); }
  void showMediumAttackFingerPrint() { ShowOnlyIndicator(fingerPrintMediumAttack); }
  void showStrongAttackFingerPrint(int numberOfMeldedCards, bool entirelyMeldHand, int attackScore);

  // ---- Its figure

  Color tintColor;
  float tintFactor = 0;
  // While set the tint holds; otherwise it fades.
  bool tinted = false;
  // Nearest first.
  std::vector<Ref<Footstep>> footstepMarkers;

  void setHighlightTintColor(Color colour, float factor);
  void disableTint() { tinted = false; }

  // To the footstep of its countdown.
  void hopForwards();
  void createFootsteps();
  void updateFootsteps();
  Vec3 getFootstepPosition(int index) const;

  void enemySpawn();
  // Once, unlike ObjectiveEntity's. A clip that the figure lacks is passed over.
  void playAnimation(std::string_view animationName, bool returnToIdle);
  void setFacingLeft(bool facingLeft);
  void createExclamation();

 private:
  static constexpr float kLungeSeconds = 0.5f;

  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { cleanup(); }

  void FindBones();
  Vec3 OffsetOf(Bone bone) const;
  Vec3 PointLevelWith(Bone bone) const;

  float SitOutFrozenTurn();
  float StepCloser();
  float BeginAttack();
  void chooseRandomAttackDelayed() { chooseRandomAttack(true); }
  void AimMeter();

  void onAnimationEvent(const SkeletonEvent& event) override;
  void attack_with_idle_animation();
  Routine AttackWithoutClip();
  // An attack that this does not know only goes through the motions.
  Routine Strike(std::string id, std::string eventText);
  int HurtPlayer();
  void ShowDamage(int damage) const;
  void ShowDamageAtBone(int damage, std::string_view boneAndEffect) const;
  void WeakenCardAndAttack(Suits preferred);

  void enemy_attack_attack(std::string_view eventText);
  void enemy_attack_attack_dummy();
  void enemy_attack_burnrandomcard();
  void enemy_attack_freezerandomcard();
  void enemy_attack_weakenrandomcard() { WeakenCardAndAttack(Suits::None); }
  void enemy_attack_weakenrandomclub() { WeakenCardAndAttack(Suits::Clubs); }
  void enemy_attack_weakenrandomheart() { WeakenCardAndAttack(Suits::Hearts); }
  void enemy_attack_weakenrandomspade() { WeakenCardAndAttack(Suits::Spades); }
  void enemy_attack_stampede();
  void enemy_attack_stealgold();
  Routine enemy_attack_bloodsucker();
  Routine enemy_attack_stealcard();
  Routine enemy_attack_swaprandomcard();

  Routine explodeIntoDust();
  void Burst();
  int RollGold() const;

  void BuildHud();
  Node MakeIndicator(std::string_view name);
  void BuildHealthMeter();
  std::string TranslatedName() const;
  void ShowOnlyIndicator(Node indicator);
  Routine SlideNamePast();
  void FadeMeter();
  void MoveMeterFill();

  void Lunge(float seconds);
  void GlideBack();
  Vec3 StepHop();
  Vec3 StepLunge();
  void Flash(Color colour);
  void FadeTint();
  void Wobble();

  Ref<IRemoteConfigService> _remoteConfigService;
  INJECTED_SERVICES(_remoteConfigService)

  Ref<FaceCamera> theFaceCamera;
  Ref<Surface> theRenderer;
  Node fxFreezeTime;
  Bone rootScaleBone;
  Bone focus_bone;
  Bone fingerprint_bone;
  float originalRootScaleX = 1;
  float damageFactor = 0;

  // The lunge: how far out it is, and whether it comes back to a footstep or to where it was placed.
  bool moveForwards = false;
  float jumpFactor = 0;
  float jumpTime = kLungeSeconds;
  bool knockBack = false;

  // Stays set once the hop has landed, until the next attack.
  bool hoppingForwards = false;
  float hopFactor = 0;
  Vec3 hopSource;
  Vec3 hopDestination;

  // Shares of the meter: what it shows, and where it is going.
  float healthPercentage = 1;
  float targetHealthPercentage = 1;
  float healthAlpha = 0;
  Ref<CanvasGroup> healthCanvasGroup;
  // What the meter covers about its place, at its scale, in canvas units.
  Rect meterReach;
  Ref<Image> healthFillImage;
  Ref<Label> healthCreatureLevel;
  Ref<Label> countdownText;
  Ref<Label> countdownValue;
  Node weakenedRT;
  Ref<Label> weakenedText;
  Node creatureNameObject;
  Ref<Label> creatureNameText;
  Ref<Label> fingerPrintStrongText;
  Ref<Image> fingerPrintStrongArrow;
};

}  // namespace Vantu
