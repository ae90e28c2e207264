// What can be asked of a card. How it then moves is in drag_drop_card_animation.cpp and _flight.cpp.

#include "board/cards/drag_drop_card.h"

#include <array>

#include "board/cards/card_service.h"
#include "board/game_board.h"
#include "fx/sprites/animated_fx.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/particles/ribbon_trail.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

namespace Vantu {
namespace {

constexpr float kRestingScale = 0.8f;
// The highest count that adding turns can reach. Only updateFireAndFrostEtc takes a burn beyond
// it, and that is what turns the card to ash.
constexpr int kLongestAffliction = 2;
constexpr float kWeakened = 0.5f;
constexpr float kStrengthened = 2;

// The handle is dropped now, so that a new effect can be added before the old one has gone.
void Remove(Node& effect) { Destroy(std::exchange(effect, {})); }

}  // namespace

void DragDropCard::OnWake() {
  Framework::InjectServices(this, Framework::Injection::Lenient);
  mainCamera = Camera::Main();
  cardFaceImage = Object()->Get<Image>();
  backTransform = Object()->Find("Back");
  cardBackImage = backTransform->Get<Image>();
  // Face down, which is the same turn that ShowSide gives a card whose face is not shown at all.
  Orient(180, 0);

  backAttackTransform = cardBackResource.Instantiate(Object());
  attackText = backAttackTransform->Find("CardAttackValue")->Get<Label>();
  cardChargeRT = backAttackTransform->Find("Anim_CardCharge_UI");
  // Stays hidden until ShowAttackBack swaps it in for the ordinary back.
  backAttackTransform->SetActive(false);
}

void DragDropCard::OnStart() {
  playerIsHolding = usedInFinalHand = isMeldCard = false;

  // Without a trail, trailRenderer stays null, and the code that uses it tests for that.
  const Node trail = AddEffect(Template::Find("CardTrail"));
  if (!trail) return;
  trailRenderer = trail->Get<RibbonTrail>();
  constexpr float kNarrowScreen = 0.5f;
  if (Screen::Aspect() < kNarrowScreen) trailRenderer->thickness = 0.66f;
}

void DragDropCard::OnDestroy() { Destroy(cardTrailRT); }

Node DragDropCard::AddEffect(const Template& effect) const { return effect.Instantiate(Object()); }

// It turns about its own upright axis, and is then tilted as a whole.
void DragDropCard::Orient(float turn, float tilt) {
  Object()->SetLocalRotation(Math::AngleAxis(tilt, Axis::Forward) * Math::AngleAxis(turn, Axis::Up));
}

void DragDropCard::createCardUI() {
  originalScale = Vec3{kRestingScale};
  Object()->SetParent(GameBoard::CardsInHandWrapper, Keep::World);
  Object()->SetLocalScale(originalScale);
  Object()->SetAnchoredPosition3D({});
}

void DragDropCard::setWaitingToBePlayed(bool waiting) {
  waitingToBePlayed = waiting;
  if (waiting) return;

  // At 0.49 seconds a unit, -1000 is a wait of about 490 seconds. Progress stays at 0 all that
  // time, so MoveInLayout neither moves the card nor makes it touchable again until a new move
  // resets animFactor.
  constexpr float kUntilFurtherNotice = -1000;
  setShimmerEnabled(false);
  spinningIntro = canBeTouched = false;
  startAnchorPosition = targetAnchorPosition = getAnchoredPosition3D();
  animFactor = kUntilFurtherNotice;
  heldFactor = 0;
  AddEffect(Template::Find("CardCollectGlitter"));
}

// An ace and everything above ten count as 10, and a joker as 0: a king of 13 gives 10, a seven
// gives 7.
int DragDropCard::cardFaceValueAcesHigh() const { return cardValue == kAce ? 10 : std::min(cardValue, 10); }

// ---- Selection

void DragDropCard::setPlayerIsHolding(bool holding) {
  // Letting go always works, even for a frozen card, and also takes the card out of the final
  // hand.
  if (!holding) {
    playerIsHolding = usedInFinalHand = false;
  } else if (frozenCount <= 0) {
    playerIsHolding = true;
  }
}

void DragDropCard::SetAppearAsPlayerIsHolding(bool raised) {
  if (!raised || frozenCount <= 0) playerAppearsHolding = raised;
}

void DragDropCard::setShimmerEnabled(bool enabled) {
  jiggling = enabled;
  vertexColorHack.b = enabled ? 1 : 0;
}

// ---- Moving

void DragDropCard::setUIPosition(Vec3 position, float angle, float z_rotation) {
  // Start and target are made equal because MoveInLayout recomputes the position each frame from
  // both; an old start or target would pull the card away again.
  startAnchorPosition = targetAnchorPosition = position;
  startRotation = targetRotation = rotation = angle;
  heldFactor = 0;
  playerIsHolding = false;
  finishCardAnimation();
  Object()->SetAnchoredPosition3D(position);
  // Note the order: `z_rotation` is the turn about the upright axis, and `angle` is the tilt.
  Orient(z_rotation, angle);
}

void DragDropCard::updateUIPosition(Vec3 position, float angle, Vec3 startOffset, float animationDelay,
                                    float flipAnimationDelay, bool cardsFaceDown) {
  startAnchorPosition = getAnchoredPosition3D() + startOffset;
  targetAnchorPosition = position;
  startRotation = rotation;
  targetRotation = angle;
  // Waiting is expressed as negative progress. A delay of 0.98 seconds gives -2, and the card sets
  // out when the factor has climbed back to 0.
  animFactor = -animationDelay / cardMoveSpeed;
  // The flip delay is added on top of the move's. With delays of 0.98 and 0.49 seconds the flip
  // starts from -3, so it begins after 1.47 seconds. Using animFactor as the base relies on both
  // speeds being equal.
  if (cardsFaceDown) flipFactor = animFactor - flipAnimationDelay / cardFlipSpeed;
  Object()->SetAnchoredPosition3D(startAnchorPosition);
}

void DragDropCard::finishCardAnimation() {
  flipFactor = animFactor = 1;
  spinningIntro = false;
}

bool DragDropCard::cardsStillAnimating() const {
  // A secret card never completes its turn, so its spinningIntro would stay set and is left out
  // here. An explosion counts for as long as its node is active.
  return (spinningIntro && !secretCard) || (enemyStuckTo && enemyStuckFactor < 1) ||
         (discardedIntoHat && discardFactor < 1) || (explodeSceneObject && explodeSceneObject->IsActive());
}

void DragDropCard::giveToHat() {
  constexpr Vec2 kBottomOfHat{0, 40};
  BeginHatFlight(Vec2(Game::Board()->discardHatIconPosition()) + kBottomOfHat);
  discardedIntoHat = true;
}

void DragDropCard::giveToCharacter(Ref<Card> creature) {
  // The destination is the card's own place, and discardedIntoHat stays unset, so this only stops
  // the fire and trail and records the creature.
  BeginHatFlight(Vec2(getAnchoredPosition3D()));
  playerCharacterCard = creature;
}

void DragDropCard::BeginHatFlight(Vec2 destination) {
  constexpr float kInFrontOfTheHand = -10;
  clearFireEffect();
  if (trailRenderer) trailRenderer->Object()->SetActive(false);
  discardFactor = 0;
  discardStartPosition = getAnchoredPosition3D();
  discardEndPosition = {destination, kInFrontOfTheHand};
}

void DragDropCard::slideAwayFromView() {
  constexpr Vec3 kOffTheTable{0, -400, 0};
  slidingAwayFromView = true;
  slideAnimationFactor = 0;
  startAnchorPosition = getAnchoredPosition3D();
  targetAnchorPosition = startAnchorPosition + kOffTheTable;
  setPlayerIsHolding(false);
}

void DragDropCard::shrinkAwayFromView() {
  shrinkingAway = true;
  shrinkAnimationFactor = 0;
  // Shrink multiplies this scale, so it has to be the present one, or a card enlarged by being
  // held would jump in size.
  originalScale = Object()->LocalScale();
}

void DragDropCard::setKnockedOff(bool _knockedOff) {
  knockedOff = _knockedOff;
  Object()->SetActive(!knockedOff);
}

Vec3 DragDropCard::getAnchoredPosition3D() const { return Object()->AnchoredPosition3D(); }

Vec3 DragDropCard::getPosition() const { return Object()->Position(); }

void DragDropCard::setChargePercent(float fraction) { cardFaceImage->fillAmount = fraction; }

// ---- Fire, frost, weakness and strength

void DragDropCard::addBurnTurns(int turns_burning) {
  burnCount = Math::Clamp(burnCount + turns_burning, 0, kLongestAffliction);
  // A card that is already alight only has its count changed; the flames are not added twice.
  if (burnCount == 0 || burnSceneObject) return;

  burnSceneObject = AddEffect(Template::Load("PlayingCard_Fire"));
  Remove(explodeSceneObject);
  // Made along with the fire and kept for later: updateFireAndFrostEtc switches it on when the
  // card burns out.
  explodeSceneObject = AddEffect(Template::Load("PlayingCard_Explode"));
  explodeFX = explodeSceneObject->Get<AnimatedFX>();
}

void DragDropCard::addFrozenTurns(int turns_frozen) {
  frozenCount = Math::Clamp(frozenCount + turns_frozen, 0, kLongestAffliction);
}

void DragDropCard::weakenCard() {
  // Weakness doesn't stack: a second call leaves the multiplier at one half.
  if (weakenSceneObject) return;
  vertexColorHack.a = 0;
  strengthMultiplier = kWeakened;
  weakenSceneObject = AddEffect(Template::Load("PlayingCard_Weaken"));
  AddEffect(Template::Load("PlayingCard_Damage"));
}

void DragDropCard::strengthenCard() {
  // Strength replaces weakness instead of cancelling it, so a weakened card goes from 0.5 straight
  // to 2. With the weakness effect gone, weakenCard can take hold again.
  vertexColorHack.a = 1;
  strengthMultiplier = kStrengthened;
  Remove(weakenSceneObject);
  AddEffect(Template::Load("PlayingCard_EnergyBuff"));
}

void DragDropCard::updateFireAndFrostEtc() {
  if (frozenCount > 0) --frozenCount;
  if (burnCount < 1) return;

  ++burnCount;
  if (!burnSceneObject) return;
  // A card lit for one turn goes from 1 to 2 at the first call and its flames grow to 380. The
  // second call makes it 3, which is past the limit, and it explodes.
  if (burnCount > kLongestAffliction) {
    Remove(burnSceneObject);
    Remove(weakenSceneObject);
    explodeSceneObject->SetActive(true);
    exploded = true;
  } else {
    constexpr float kFireWidth = 320;
    constexpr std::array<float, 4> kFireHeights{0, 240, 380, 440};
    burnSceneObject->SetSize({kFireWidth, kFireHeights.at(static_cast<std::size_t>(burnCount))});
  }
}

void DragDropCard::cleanupFromFireAndFrost() {
  // Reads the flag that updateFireAndFrostEtc sets, which is why it has to come second.
  if (exploded) Game::Board()->turnCardToAsh(this);
}

void DragDropCard::removeAllModifiers() {
  clearFireEffect();
  frozenCount = 0;
  strengthMultiplier = 1;
  vertexColorHack.a = 0;
  Remove(weakenSceneObject);
}

// Leaves an explosion that has already been switched on, and the exploded flag, as they are.
void DragDropCard::clearFireEffect() {
  Remove(burnSceneObject);
  burnCount = 0;
}

// ---- As an attack card

int DragDropCard::DamageFrom(int attack) const {
  // Rounds up, so a weakened attack of 5 gives 3 and one of 1 still gives 1. A positive attack
  // therefore never drops to 0, which would stop the card from counting as an attack card.
  return Math::CeilToInt(strengthMultiplier * static_cast<float>(attack));
}

void DragDropCard::convertToAttackCard(int attack, bool wasDiscarded) {
  // Positive damage on a card that is not discarded is what makes TurnOver turn it face down from
  // the next frame on.
  attackDamage = DamageFrom(attack);
  discarded = wasDiscarded;
  AddEffect(Template::Find("CardCollectGlitter"));
}

void DragDropCard::increaseMultiplier(int multiplier) {
  bounceFactor = 0;
  // One hop fewer than the multiplier, since the damage already counts once. With damage 5 and
  // multiplier 3, CountUp runs twice, to 10 and then to 15.
  multiplierCount = multiplier - 1;
  originalAttackDamage = attackDamage;
  targetAttackDamage = 2 * attackDamage;
  cardChargeRT->SetActive(true);
}

}  // namespace Vantu
