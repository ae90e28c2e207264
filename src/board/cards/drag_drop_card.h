// One playing card on the board. Others give it targets and set its flags; it moves itself towards them late
// in each frame, turns over, becomes an attack card and flies at an enemy or into the hat.
#pragma once

#include "core/services/injection.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"

class Camera;
class Image;
class Label;
class RibbonTrail;

namespace Orvia::Services {
class ICardService;
}

namespace Vantu {

class AnimatedFX;
class Card;
class ObjectiveEnemy;

class DragDropCard final : public Component {
 public:
  enum class Suit { Diamonds, Clubs, Hearts, Spades };

  // The seconds that a whole move and a whole turn-over take.
  static constexpr float cardMoveSpeed = 0.49f;
  static constexpr float cardFlipSpeed = 0.49f;
  // A card above this height is still on its way down to the fan, and passes behind it.
  static constexpr float kAboveTheFan = 255;

  // ---- Which card it is, and where it belongs

  int cardIndex = 0;
  int cardValue = 0;  // A joker's is 0,
  int cardSuit = 0;   // and its suit is 4.
  int luckScore = 0;
  int indexInHand = 0;
  bool playerChoiceCard = false;
  int playerChoiceIndex = 0;
  // It lies in the choice row.
  bool waitingToBePlayed = false;
  // It stays face down.
  bool secretCard = false;

  // Puts it on the table.
  void createCardUI();
  // False says that it has just been picked: it stays put, untouchable, until it is given a new move.
  void setWaitingToBePlayed(bool waiting);
  bool getWaitingToBePlayed() const { return waitingToBePlayed; }
  int cardFaceValueAcesHigh() const;

  // ---- Selection

  bool playerIsHolding = false;
  bool playerAppearsHolding = false;
  bool isMeldCard = false;
  bool hintCard = false;
  bool usedInFinalHand = false;
  bool canBeTouched = false;
  bool jiggling = false;
  // Added to the lift of a selected card, in the same measure.
  float extraHeldFactor = 0;

  // A frozen card refuses to be selected or raised.
  void setPlayerIsHolding(bool holding);
  void SetAppearAsPlayerIsHolding(bool raised);
  bool getPlayerIsHolding() const { return playerIsHolding; }
  void setAsMeldCard(bool meld) { isMeldCard = meld; }
  bool getIsMeldCard() const { return isMeldCard; }
  void setShimmerEnabled(bool enabled);

  // ---- Moving. Positions are anchored ones in the hand's container; angles are about the view axis.

  // While set, the card leaves its own movement to whoever set it.
  bool underSpecialPowerControl = false;
  bool knockedOff = false;
  bool discardedIntoHat = false;
  bool discardedEnoughToLeaveHand = false;
  // Both run from 0 to 1, and start below 0 to wait.
  float flipFactor = 0;
  float animFactor = 0;
  // Its first move is an arc.
  bool spinningIntro = true;
  float rotation = 0;
  Vec3 originalScale;
  // The depth of an attack card while face up, and once it has turned.
  float originalZ = 0;
  float destinationZ = 0;

  // At once, face up and deselected.
  void setUIPosition(Vec3 position, float angle, float z_rotation = 0);
  // Sets out from where it is plus `startOffset`. One that starts face down turns over after both delays.
  void updateUIPosition(Vec3 position, float angle, Vec3 startOffset = {}, float animationDelay = 0,
                        float flipAnimationDelay = 0, bool cardsFaceDown = false);
  void startSpinning() { spinningIntro = true; }
  void finishCardAnimation();
  bool cardsStillAnimating() const;
  bool isFaceUp() const { return flipFactor > 0.5f; }
  void giveToHat();
  void giveToCharacter(Ref<Card> creature);
  void slideAwayFromView();
  void shrinkAwayFromView();
  bool isShrinkingAway() const { return shrinkingAway; }
  // Hidden and out of play.
  void setKnockedOff(bool _knockedOff);

  Vec3 getAnchoredPosition3D() const;
  Vec3 getPosition() const;
  Node getRectTransform() const { return Object(); }
  Node TheRectTransform() const { return Object(); }
  Node TheFrameTransform() const { return Object(); }
  Node TheBackTransform() const { return backTransform; }
  Ref<Image> TheCardFaceImage() const { return cardFaceImage; }
  Ref<Image> getCardBackImage() const { return cardBackImage; }
  void setChargePercent(float fraction);

  // ---- Fire, frost, weakness and strength

  int frozenCount = 0;
  // 1 and 2 are burning; at 3 it is ash.
  int burnCount = 0;
  float strengthMultiplier = 1;
  bool exploded = false;

  void addBurnTurns(int turns_burning);
  void addFrozenTurns(int turns_frozen);
  void weakenCard();
  void strengthenCard();
  // Once a turn, these two in this order.
  void updateFireAndFrostEtc();
  void cleanupFromFireAndFrost();
  void removeAllModifiers();
  void clearFireEffect();
  int getFrozenCount() const { return frozenCount; }
  int getBurnCount() const { return burnCount; }
  float getStrengthMultiplier() const { return strengthMultiplier; }

  // ---- As an attack card, which is any that carries damage

  int attackDamage = 0;
  bool discarded = false;
  bool ricochetAttack = false;
  int vortexesShotAt = 0;
  int multiplierCount = 0;
  Ref<Card> playerCharacterCard;
  Ref<ObjectiveEnemy> enemyStuckTo;
  float enemyStuckFactor = 0;

  // What the card makes of a creature's attack.
  int DamageFrom(int attack) const;
  void convertToAttackCard(int attack, bool wasDiscarded);
  // Counts the damage up to that many times itself.
  void increaseMultiplier(int multiplier);
  // With no enemy it goes to the selected one.
  void stickCardToEnemy(Ref<ObjectiveEnemy> _enemy, bool instantly);
  Vec3 getEnemyStuckToPosition() const;
  Vec3 getParticleEffectLocalPosition() const;

  // ---- Set by the template

  Template cardBackResource;
  // What is printed over the face, and shown only with it.
  Node facePrint;
  // Shown while the card is frozen.
  Node frost;
  Node cardTrailRT;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  Node AddEffect(const Template& effect) const;
  void Orient(float turn, float tilt);
  void BeginHatFlight(Vec2 destination);

  // drag_drop_card_animation.cpp
  float TurnOver();
  void ShowAttackBack();
  void ShowDamage(int damage);
  void CountUp();
  float Move(float shown);
  void MoveInLayout(float shown);
  void FlyIntoHat();
  void EnterHat();
  void SlideAway();
  float Shrink();
  void ShowSide(float shown);
  void ThickenTrail(Vec3 travelled, float trailFactor);
  void UpdateLook();

  // drag_drop_card_flight.cpp
  float FlyToEnemy();
  void PlaceOverWorld(Vec3 point);
  void ShowHit(int damage);
  Vec2 BoneOffset() const;
  void HitEnemy();

  Ref<Orvia::Services::ICardService> _cardService;
  INJECTED_SERVICES(_cardService)

  Ref<Camera> mainCamera;
  Ref<Image> cardFaceImage, cardBackImage;
  Node backTransform, backAttackTransform, cardChargeRT;
  Ref<Label> attackText;
  Ref<RibbonTrail> trailRenderer;
  Node burnSceneObject, explodeSceneObject, weakenSceneObject;
  Ref<AnimatedFX> explodeFX;

  // Not colours, but four numbers for the face's shader: brightness, highlight, shimmer and strength.
  static constexpr Color kPlainLook{1, 0.5f, 0, 0};
  // What is aimed at, and what is shown on the way there.
  Color vertexColorHack{0, 0.5f, 0, 0};
  Color blendVertexColorHack{0, 0.5f, 0, 0};

  Vec3 startAnchorPosition, targetAnchorPosition;
  float startRotation = 0;
  float targetRotation = 0;
  float heldFactor = 0;

  float discardFactor = 0;
  Vec3 discardStartPosition, discardEndPosition;
  bool slidingAwayFromView = false;
  float slideAnimationFactor = 0;
  bool shrinkingAway = false;
  float shrinkAnimationFactor = 0;

  int originalAttackDamage = 0;
  int targetAttackDamage = 0;
  float bounceFactor = 0;
  Bone enemyStuckBone;
  Vec3 enemyStuckWorldPositionStart;
};

}  // namespace Vantu
