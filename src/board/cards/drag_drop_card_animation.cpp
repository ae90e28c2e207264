// A card's own movement, frame by frame. `shown` is how far its face is turned to the player, from 0 to 1.

#include <cmath>

#include "board/cards/card_service.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/sprites/animated_fx.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

namespace Vantu {
namespace {

using Math::Clamp01;

// The highlight that the face's shader is given.
constexpr float kInMeld = 0, kAtRest = 0.5f, kSelected = 1;

// Half-way round, where neither side can be seen, so face and back are exchanged here.
constexpr float kEdgeOn = 0.5f;

// Up from 0 to 1 and down again, as t runs from 0 to 1.
float Hump(float t) { return std::sin(Math::kPi * t); }

using Progress::Advanced;

}  // namespace

// The order matters. The old position is taken first, to measure the trail's travel; TurnOver
// yields the `shown` that Move and ShowSide work with; UpdateLook comes last because Move may
// change the highlight that it blends.
void DragDropCard::OnLateUpdate() {
  if (underSpecialPowerControl) {
    cardFaceImage->color = vertexColorHack = kPlainLook;
    return;
  }

  const Vec3 from = getAnchoredPosition3D();
  const float shown = TurnOver();
  if (multiplierCount > 0) CountUp();
  const float trailFactor = Move(shown);
  if (!discardedIntoHat) ShowSide(shown);
  if (trailRenderer) ThickenTrail(getAnchoredPosition3D() - from, trailFactor);
  UpdateLook();
}

// An attack card turns face down, and any other face up.
float DragDropCard::TurnOver() {
  const float before = flipFactor;
  const float step = Time::Delta() / cardFlipSpeed;
  if (attackDamage > 0 && !discarded) {
    // Runs on below 0 without a limit; the easing below clamps it, and isFaceUp only compares it
    // with a half.
    flipFactor -= step;
  } else if (!secretCard) {
    flipFactor = std::min(flipFactor + step, 1.f);
    // The exact comparison holds because std::min returns precisely 1 once the end is reached.
    if (flipFactor == 1) spinningIntro = false;
  }
  if (attackDamage <= 0) return Interpolate::easeOutCubic(0, 1, Clamp01(flipFactor));

  const auto shownAt = [](float flip) { return Interpolate::easeInCubic(0, 1, Clamp01(flip)); };
  // True only in the frame in which the face passes edge-on, so the attack back is put in place
  // once per turn. With the cubic easing that happens at a flip of about 0.79, soon after the card
  // starts to turn from 1.
  if (shownAt(before) > kEdgeOn && shownAt(flipFactor) <= kEdgeOn) ShowAttackBack();
  return shownAt(flipFactor);
}

void DragDropCard::ShowAttackBack() {
  Object()->SetAsFirstSibling();
  cardBackImage->SetEnabled(false);
  backTransform->SetActive(false);
  backAttackTransform->SetActive(true);
  ShowDamage(attackDamage);
  if (!_cardService) return;
  // With no service, or no material for the suit, as for a joker, the text keeps the material it
  // had.
  if (const auto finish = _cardService->CardFontMaterial(static_cast<Suits>(cardSuit))) {
    attackText->style.fontMaterial = *finish;
  }
}

void DragDropCard::ShowDamage(int damage) { attackText->text = std::to_string(damage); }

// The number hops once for each time that it is added to itself.
void DragDropCard::CountUp() {
  constexpr float kHopSeconds = 0.5f, kHopHeight = 75;
  bounceFactor = Advanced(bounceFactor, kHopSeconds);
  const Node number = attackText->Object();
  number->SetAnchoredPosition({number->AnchoredPosition().x, kHopHeight * Hump(bounceFactor)});
  // The cast drops the fraction: half-way from 5 to 10 the number reads 7.
  ShowDamage(static_cast<int>(
      Math::Lerp(static_cast<float>(attackDamage), static_cast<float>(targetAttackDamage), bounceFactor)));
  if (bounceFactor < 1) return;

  bounceFactor = 0;
  --multiplierCount;
  attackDamage = targetAttackDamage;
  // Adds the first damage and not the current one, so the total climbs in equal steps instead of
  // doubling each time.
  targetAttackDamage += originalAttackDamage;
}

// Answers with the share of its usual width that the trail should have.
float DragDropCard::Move(float shown) {
  // The order of these tests is a ranking: a card stuck to an enemy ignores the hat, and one bound
  // for the hat ignores sliding and shrinking.
  if (enemyStuckTo) return FlyToEnemy();
  if (discardedIntoHat) {
    FlyIntoHat();
  } else if (slidingAwayFromView) {
    SlideAway();
  } else if (shrinkingAway) {
    // The size doubles as the trail's share, so the ribbon narrows along with the card.
    return Shrink();
  } else {
    MoveInLayout(shown);
  }
  return 1;
}

void DragDropCard::MoveInLayout(float shown) {
  constexpr float kLiftsPerSecond = 10, kLift = 25, kLiftGrowth = 0.05f;
  constexpr float kDealArc = 190, kTurnApproach = 100;
  GameBoard& board = *Game::Board();

  animFactor += Time::Delta() / cardMoveSpeed;
  const float progress = Clamp01(animFactor);
  // Touch comes back only on arrival, so a card that waits or is under way doesn't gain it here.
  if (progress == 1) canBeTouched = true;
  Vec3 position = Interpolate::easeOutCubic(startAnchorPosition, targetAnchorPosition, progress);
  // Depth is not eased. It stays at the start's during the wait and takes the target's as soon as
  // the move begins.
  if (animFactor >= 0) position.z = targetAnchorPosition.z;

  const bool held = playerIsHolding || playerAppearsHolding;
  // A held meld card starts without highlight and brightens to the resting value as it arrives,
  // but stays dark while the board awaits the attack button.
  const float meldHighlight =
      board.awaitingAttackButtonPress ? kInMeld : Math::Lerp(kInMeld, kAtRest, progress);
  vertexColorHack.g = !held ? kAtRest : isMeldCard ? meldHighlight : kSelected;

  const bool raised = held || (jiggling && board.TUTORIAL_EXTRA_CARD_HIGHLIGHT);
  const bool wasRaised = heldFactor > 0;
  // A full lift takes a tenth of a second in either direction.
  heldFactor = Math::MoveTowards(heldFactor, raised ? 1 : 0, kLiftsPerSecond * Time::Delta());
  // wasRaised lets the frame that brings heldFactor down to 0 through as well; without it the card
  // would keep a trace of its enlarged scale.
  if (wasRaised || heldFactor > 0 || extraHeldFactor > 0) {
    // Along the card's own up axis, so a tilted card rises along its tilt. extraHeldFactor adds to
    // the lift but not to the scale.
    position += Object()->LocalRotation() * Axis::Up * kLift * (heldFactor + extraHeldFactor);
    Object()->SetLocalScale(originalScale * (1 + kLiftGrowth * heldFactor));
  }

  if (spinningIntro && !waitingToBePlayed) position.y += kDealArc * Hump(progress);
  if (attackDamage > 0) {
    position.z = shown < kEdgeOn ? destinationZ : originalZ;
  } else {
    // Comes nearest at the middle of the turn and is back at its depth at both ends. The clamp
    // catches a sine that rounding puts just below 0.
    position.z -= kTurnApproach * Clamp01(Hump(shown));
  }

  // Catches only the downward crossing: a step from 260 to 250 asks for the reordering, while the
  // next one, from 250 to 240, does not.
  if (getAnchoredPosition3D().y > kAboveTheFan && position.y <= kAboveTheFan) {
    board.mustReorganiseCardsInHierarchy = true;
  }
  Object()->SetAnchoredPosition3D(position);
  // Only stored here; ShowSide applies it later in the same frame.
  rotation = Interpolate::easeOutCubic(startRotation, targetRotation, progress);
}

// Up out of the hand, and then down into the hat, spinning and shrinking.
void DragDropCard::FlyIntoHat() {
  constexpr float kSeconds = 1.15f, kSummit = 0.5f, kHeight = 320, kFinalScale = 0.25f;
  // Keeps the previous progress, so that passing the summit and reaching the end are each noticed
  // in one frame only.
  const float before = std::exchange(discardFactor, Advanced(discardFactor, kSeconds));
  if (before < kSummit && discardFactor >= kSummit) {
    EnterHat();
  } else {
    vertexColorHack.g = Math::Lerp(kSelected, kAtRest, 4 * discardFactor);
  }

  // Measured from the summit. At 0.75 of the flight half of the fall is over, which cubes to an
  // eighth: a turn of 45 degrees and an eighth of the shrinking.
  const float fall = Interpolate::easeInCubic(0, 1, Math::InverseLerp(kSummit, 1, discardFactor));
  const float along = Interpolate::easeOutSine(0, 1, discardFactor);
  Object()->SetAnchoredPosition3D(Math::Lerp(discardStartPosition, discardEndPosition, along) +
                                  Axis::Up * kHeight * Hump(discardFactor));
  Orient(360 * fall, Math::Lerp(rotation, 0.f, discardFactor));
  Object()->SetLocalScale(Math::Lerp(originalScale, Vec3{kFinalScale}, fall));

  if (before < 1 && discardFactor == 1) {
    Game::Board()->playHatMagicFX();
    Object()->SetActive(false);
  }
}

// From here on it is drawn between the hat's back and its front, and its path is measured from there.
void DragDropCard::EnterHat() {
  GameBoard& board = *Game::Board();
  const Node card = Object();
  const Node hand = card->Parent();
  // Converts each end by placing the card there in the hand, moving it to the hat's layer with its
  // world position kept, and reading the result. Both ends have to be converted, or the path would
  // mix two parents' coordinates. The card is left at the far end, and FlyIntoHat then positions
  // it in the same frame.
  for (Vec3* end : {&discardStartPosition, &discardEndPosition}) {
    card->SetParent(hand, Keep::Local);
    card->SetAnchoredPosition3D(*end);
    card->SetParent(board.hatMiddleLayerRT, Keep::World);
    *end = card->AnchoredPosition3D();
  }
  // ShowSide is skipped for a card bound for the hat, so the back has to be switched on here.
  backTransform->SetActive(true);
  // From now on UpdateLook leaves the face's colour as it is.
  discardedEnoughToLeaveHand = true;
  board.moveCardsToPlayingPosition(false);
}

void DragDropCard::SlideAway() {
  slideAnimationFactor = Advanced(slideAnimationFactor, 0.5f);
  Object()->SetAnchoredPosition3D(
      Interpolate::easeInBack(startAnchorPosition, targetAnchorPosition, slideAnimationFactor));
  // Destroys the whole card, so nobody may go on using it after the slide.
  if (slideAnimationFactor == 1) Destroy(Object());
}

float DragDropCard::Shrink() {
  shrinkAnimationFactor = Advanced(shrinkAnimationFactor, 1.25f);
  // Slow at first: half-way through, the size is still 0.9. It ends at a fifth, and the card is
  // neither hidden nor destroyed here.
  const float size = Interpolate::easeInCubic(1, 0.2f, shrinkAnimationFactor);
  Object()->SetLocalScale(originalScale * size);
  return size;
}

// A back is a picture laid over the face while the card is turned away.
void DragDropCard::ShowSide(float shown) {
  if (shown >= kEdgeOn) {
    backTransform->SetActive(false);
  } else {
    // Once the attack back is active it takes the place of the ordinary one, which must not come
    // up over it.
    if (!backAttackTransform->IsActive()) backTransform->SetActive(true);
    if (weakenSceneObject) weakenSceneObject->SetLocalEuler({0, 180, 0});
  }

  const bool turnsTheOtherWay = playerChoiceCard && attackDamage < 1;
  // Both ways end face up, at 360 or at 0 degrees; half-way they stand at 270 and 90.
  Orient(180 + (turnsTheOtherWay ? -180 : 180) * shown, rotation);
}

// A card that moves sideways presents its height to the air, and leaves a wider ribbon.
void DragDropCard::ThickenTrail(Vec3 travelled, float trailFactor) {
  constexpr float kEndOn = 0.7f, kSideOn = 0.97f;
  // The travel is not normalised, so a single unit sideways in a frame already gives the widest
  // ribbon.
  const float sideways = std::abs(glm::dot(Vec2(travelled), Math::Normalised(Vec2(Object()->Right()))));
  trailRenderer->newPointThickness =
      trailFactor * Interpolate::easeOutCubic(kEndOn, kSideOn, Clamp01(sideways));
}

void DragDropCard::UpdateLook() {
  constexpr int kFrameOfAsh = 12;
  // The face stays until the explosion's animation is past this frame, and then disappears
  // together with its print.
  if (exploded && explodeFX && explodeFX->getCurrentFrame() > kFrameOfAsh) {
    cardFaceImage->SetEnabled(false);
    if (facePrint) facePrint->SetActive(false);
  }
  if (frost) frost->SetActive(frozenCount > 0);

  // On its last burning turn the brightness swings between 0.25 and 1.75, one full swing taking
  // two thirds of a second.
  vertexColorHack.r = burnCount > 1 ? 1 - 0.75f * Hump(3 * Time::Now()) : 1;
  if (discardedEnoughToLeaveHand) return;

  constexpr float kQuickly = 0.7f, kSlowly = 0.1f;
  Color& look = blendVertexColorHack;
  // Brightness is copied at once so that the flicker stays sharp. Highlight and shimmer close 70
  // per cent of the gap each frame, for instance 0.5, 0.85, 0.955 on the way to 1, and strength
  // only 10 per cent, so it fades in gradually.
  look = {vertexColorHack.r, Math::Lerp(look.g, vertexColorHack.g, kQuickly),
          Math::Lerp(look.b, vertexColorHack.b, kQuickly), Math::Lerp(look.a, vertexColorHack.a, kSlowly)};
  cardFaceImage->color = look;
}

}  // namespace Vantu
