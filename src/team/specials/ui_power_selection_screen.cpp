/*
 * Stages a card's special move, from the card's leap to its return. show starts LeapIn and queues
 * the card; LeapIn waits for the card to come to the front, makes its creature and calls
 * performSpecialMove, which starts Present. Present runs the power's charge routine and then its
 * effect, and Finish takes the card off the queue so that the next LeapIn can go on. That queue is
 * what lets currentCard, specialCard and specialMove serve one move at a time. OnUpdate moves the
 * backdrop through animeFactor, which Present watches, while the specials reach the screen through
 * instance and steer Present with skipped and theFX.
 */
#include "team/specials/ui_power_selection_screen.h"

#include "battle/encounter/objective_controller.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "fx/sprites/animated_fx.h"
#include "game/gold_meter.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/widgets/widgets.h"
#include "team/card.h"
#include "team/specials/action_controller.h"
#include "ui/animation/curved_text.h"
#include "ui/canvas/canvas_scaling.h"

namespace Vantu {
namespace {

constexpr float kBeat = 0.25f;
constexpr float kBreath = 0.5f;
constexpr float kSlideSeconds = 0.5f;
// The creature never quite stops: it drifts this far on top of each slide.
constexpr float kDrift = 100;

// The backdrop's wipe runs as its cut-off falls from 2 to 1, which is half of its factor's way.
constexpr float kBackdropSeconds = 1.25f;
constexpr float kCutOffAtRest = 2;
// The cut-off is 2 * (1 - factor), so a factor of 0.5 gives 1. From 0 that takes 0.5 * 1.25 =
// 0.625 seconds.
constexpr float kWiped = 0.5f;

void SetDepth(Node object, float depth) {
  object->SetAnchoredPosition3D({object->AnchoredPosition(), depth});
}

void BlurWood(bool blur) {
  if (const auto walk = Game::getFreeRoamController()) walk->enableScreenBlur(blur);
}

// Six swings in 0.75 seconds, dying away as 1 - t falls. The first peak, at t = 1/24, is about
// 15.3 units wide, and at t = 1 the card is back exactly at rest.
Routine Shake(Node avatar, Vec3 rest) {
  constexpr float kSeconds = 0.75f;
  constexpr float kSwings = 6;
  constexpr float kWidth = 16;
  co_await Over(kSeconds, [=](float t) {
    avatar->SetAnchoredPosition3D(rest +
                                  Axis::Right * std::sin(t * 2 * Math::kPi * kSwings) * kWidth * (1 - t));
  });
}

Routine JumpToMiddle(Node avatar, Vec3 rest) {
  constexpr float kSeconds = 0.9f;
  constexpr float kArc = 220;
  // Half of the height that the board leaves free.
  const float middle = (CanvasModifier::referenceResolution.y - Game::gameBoardHeightPixels()) / 2;
  co_await Over(kSeconds, [=](float t) {
    // The arc adds nothing at either end and its full 220 halfway, so the jump starts at rest and
    // lands on the middle exactly.
    const float y = Interpolate::easeOutCubic(rest.y, middle, t) + std::sin(t * Math::kPi) * kArc;
    avatar->SetAnchoredPosition3D({Interpolate::linear(rest.x, 0, t), y, rest.z});
  });
}

}  // namespace

// The pin exists from construction on, so OnEnable and OnDisable have the same one to add and
// remove.
UIPowerSelectionScreen::UIPowerSelectionScreen() : _goldMeterPin(std::make_shared<Pin>("SpecialPowers")) {}

UIPowerSelectionScreen::~UIPowerSelectionScreen() = default;

void UIPowerSelectionScreen::OnEnable() {
  if (Game::GoldMeter) Game::GoldMeter->AddPin(_goldMeterPin.get());
}

void UIPowerSelectionScreen::OnDisable() {
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(_goldMeterPin.get());
}

void UIPowerSelectionScreen::OnStart() {
  // Specials use instance without testing it, so this has to have run before any of them plays.
  instance = this;
  hitBox->SetActive(false);
  animeBlur->SetActive(false);
  specialText->Object()->SetActive(false);
  _backdrop = animeBlur->Get<Image>();
}

void UIPowerSelectionScreen::OnUpdate() {
  const float goal = reverseAlpha ? 0 : 1;
  // The test comes before the step, so the last step, which reaches the goal, is still written to
  // the material.
  if (!updateAnime || animeFactor == goal) return;
  animeFactor = Math::MoveTowards(animeFactor, goal, Time::Delta() / kBackdropSeconds);
  // The cut-off falls from 2 to 0 in both directions, because the factor itself runs backwards
  // when reversed. At a factor of 0.25 it is 1.5 on the way in and 0.5 on the way out;
  // _ReverseAlpha tells the material which way it is.
  _backdrop->material.SetFloat("_AlphaCutOff",
                               kCutOffAtRest * (reverseAlpha ? animeFactor : 1 - animeFactor));
}

void UIPowerSelectionScreen::show(Ref<Card> card) {
  specialActivatedCard = card;
  Game::getActionController()->deselectAllCards();
  Game::Board()->hideAllFingerPrints();
  // LeapIn starts before the card is queued, but it looks at the queue only after its shake of
  // 0.75 seconds, and by then the card is in.
  StartRoutine(LeapIn(card));
  HideEnemyMeters(true);
  BlurWood(true);
  pushCardToSpecialQueue(card);
  Game::getActionController()->beginSpecialMove();
}

void UIPowerSelectionScreen::pushCardToSpecialQueue(Ref<Card> card) {
  specialCardQueue.push_back(card);
  _goldMeterPin->SetEnabled(false);
}

void UIPowerSelectionScreen::popCardFromSpecialQueue(Ref<Card> card) {
  // The card is searched for, not assumed to be in front, and one that is not queued is ignored.
  const auto place = std::ranges::find(specialCardQueue, card);
  if (place != specialCardQueue.end()) specialCardQueue.erase(place);
  _goldMeterPin->SetEnabled(false);
}

Ref<Card> UIPowerSelectionScreen::nextCardInSpecialQueue() const {
  return specialCardQueue.empty() ? nullptr : specialCardQueue.front();
}

bool UIPowerSelectionScreen::isPerformingSpecialMove(Ref<Card> card) const {
  // The first test keeps a null card from matching when no special is active, as two empty
  // references would be equal.
  return specialActivatedCard && specialActivatedCard == card;
}

Routine UIPowerSelectionScreen::LeapIn(Ref<Card> card) {
  constexpr float kFadeSeconds = 0.35f;

  co_await Shake(card->cardImage, card->startAnchorPosition);
  // Cards triggered while another special runs wait here, after their shake, until Finish has
  // removed those ahead of them. The shared members below belong to this card from then on.
  co_await Until([this, card] { return nextCardInSpecialQueue() == card; });
  currentCard = card;
  createCreatureInstance();
  card->stopChargeFX();
  co_await Seconds(kBeat);

  // A power that works on the hand needs the cards in playing position; for the others they go to
  // formation. The empty test comes first because SpecialPower is asked only of a card that has a
  // move.
  if (!card->stats.specialMoves.empty() && card->SpecialPower().modifiesCards) {
    Game::Board()->moveCardsToPlayingPosition(false);
  } else {
    Game::Board()->moveCardsToFormationPosition();
  }
  Game::playAudio("special_leap");
  co_await JumpToMiddle(card->cardImage, card->startAnchorPosition);

  specialFlashFX->replayAnimation();
  co_await Seconds(kBeat);
  card->showCardFlashFX();
  co_await Seconds(kBeat);

  // When the move cannot be performed, Present does not run, so what show and
  // createCreatureInstance set up is undone here. Finish comes last, because it blurs the view and
  // hides the meters again if another special is waiting.
  if (!performSpecialMove(0)) {
    hitBox->SetActive(false);
    BlurWood(false);
    HideEnemyMeters(false);
    Finish();
    co_return;
  }
  co_await Seconds(kBeat);
  // Runs alongside Present. It fades the card it was given, not currentCard, which Finish clears.
  co_await Over(kFadeSeconds, [card](float t) { card->cardImageCG->alpha = 1 - t; });
}

// Every creature poses at the same height, whatever size it was drawn. One with no figure is only missed.
void UIPowerSelectionScreen::createCreatureInstance() {
  constexpr float kPosedHeight = 10;

  specialCard = Template::Load(currentCard->getCardTemplateName()).Instantiate(Object());
  if (!specialCard) return;
  const Ref<Skeleton> figure = specialCard->Get<Skeleton>();
  const Vec2 bottom = figure->FindBone("card_bottom").Position();
  // With the bones at heights -2 and 18 the scale is 10 / 20 = 0.5. The two bones must lie at
  // different heights.
  const float scale = kPosedHeight / (figure->FindBone("card_top").Position().y - bottom.y);
  const Vec2 feet = bottom * scale * specialCard->Get<SkeletonGraphic>()->canvasUnitsPerUnit;

  specialCard->SetLocalScale({scale, scale, 1});
  // Taking the feet away puts the bottom bone, not the figure's origin, at height 0. The slides
  // later set x outright and keep this height.
  specialCard->SetAnchoredPosition(Vec2(xHidden, 0) - feet);
  specialCard->SetLayer(GameBoard::Cards3DLayer);
  specialText->Object()->SetAsLastSibling();
  hitBox->SetActive(true);
}

bool UIPowerSelectionScreen::performSpecialMove(int index) {
  // The index is tested before the card is asked, and a refusal returns before anything on the
  // stage has changed.
  if (index >= currentCard->stats.getSpecialMoveCount() || !currentCard->performSpecialMove(index))
    return false;
  Game::getActionController()->beginSpecialMove();
  RaiseBackdrop();
  hitBox->SetActive(false);
  // Set before Present starts, since Present builds the routine names from it.
  specialMove = currentCard->stats.getSpecialMoveAtIndex(index);
  StartRoutine(Present());
  return true;
}

void UIPowerSelectionScreen::RaiseBackdrop() {
  constexpr float kFarBack = 240;

  const auto suit = static_cast<std::size_t>(currentCard->cardSuit);
  Material& material = _backdrop->material;
  // The suit's number is the index, so both arrays must keep the order of the Suits values. at()
  // throws for a value outside 0 to 3.
  material.SetTexture("_MainTex", std::array{diamondsBG, clubsBG, heartsBG, spadesBG}.at(suit));
  material.SetTexture("_MaskTex", std::array{diamondsMask, clubsMask, heartsMask, spadesMask}.at(suit));
  material.SetFloat("_ReverseAlpha", 0);
  material.SetFloat("_AlphaCutOff", kCutOffAtRest);
  animeBlur->SetActive(true);
  SetDepth(animeBlur, kFarBack);
  reverseAlpha = false;
  // Factor 0 matches the cut-off of 2 set above, so the wipe starts without a jump. _ReverseAlpha
  // and reverseAlpha undo what the last ReverseBackdrop left.
  animeFactor = 0;
  updateAnime = true;
}

void UIPowerSelectionScreen::ReverseBackdrop(float cutOff) {
  _backdrop->material.SetFloat("_AlphaCutOff", cutOff);
  _backdrop->material.SetFloat("_ReverseAlpha", 1);
  reverseAlpha = true;
}

Routine UIPowerSelectionScreen::Present() {
  const std::string routine = "special_attack_" + specialMove.name;

  co_await Until([this] { return animeFactor >= kWiped; });
  // The backdrop waits far back until it is half wiped in, and only then comes forward for the
  // title and the creature.
  SetDepth(animeBlur, 0);
  ShowTitle();
  co_await SlideCreatureIn();

  // Cleared just before the charge, so that what counts is a skip set while the charge runs.
  skipped = false;
  co_await Game::getActionController()->StartRoutineNamed(routine + "_charge", currentCard);
  if (skipped) {
    ClearStageAtOnce();
  } else {
    co_await SlideCreatureOut();
    ReverseBackdrop(kCutOffAtRest);
    // From a full factor of 1 this takes another 0.625 seconds. Only then is the backdrop switched
    // off.
    co_await Until([this] { return animeFactor <= kWiped; });
  }
  animeBlur->SetActive(false);
  BlurWood(false);

  // An effect left over from the charge, such as the blade of SwingBladeAt, has to be gone before
  // the power's second routine begins.
  co_await Until([this] { return !theFX; });
  HideEnemyMeters(false);
  co_await Seconds(kBreath);
  // The card goes along as the argument; routines that take a card, such as
  // special_attack_buzz_kill, receive it, and the others ignore it.
  co_await Game::getActionController()->StartRoutineNamed(routine, currentCard);
  co_await Seconds(kBreath);
  Finish();
}

void UIPowerSelectionScreen::ShowTitle() {
  const Node title = specialText->Object();
  specialText->text = ScriptLocalization::Get("SPECIAL_ATTACK_" + specialMove.name);
  // The last SlideCreatureOut left the title clear and swollen to 1.5, so both are reset before it
  // shows.
  specialText->SetAlpha(1);
  title->SetLocalScale(1);
  title->SetActive(true);
  const Ref<CurvedText> curve = title->Get<CurvedText>();
  // On its first showing it replays by itself, from the text that it remembers.
  curve->SetOriginalText(specialText->text);
  curve->beginWarpTextAnimation(false);
}

Routine UIPowerSelectionScreen::SlideCreatureIn() {
  if (const Ref<Skeleton> figure = specialCard ? specialCard->Get<Skeleton>() : nullptr) {
    figure->Clear();
    figure->Play(figure->HasClip("special") ? "special" : "idle", true);
  }
  co_await Over(kSlideSeconds, [this](float t) {
    // Starts 100 units short of xHidden and ends exactly at xVisible, where SlideCreatureOut takes
    // over with a drift of 0. The creature therefore does not jump between the two.
    MoveCreatureTo(Interpolate::easeOutCubic(xHidden, xVisible, t) + Interpolate::linear(-kDrift, 0, t));
  });
}

Routine UIPowerSelectionScreen::SlideCreatureOut() {
  constexpr float kTitleSwell = 1.5f;
  co_await Over(kSlideSeconds, [this](float t) {
    MoveCreatureTo(Interpolate::easeInCubic(xVisible, xHidden2, t) + Interpolate::linear(0, kDrift, t));
    specialText->SetAlpha(Interpolate::easeInCubic(1, 0, t));
    specialText->Object()->SetLocalScale(Interpolate::easeInCubic(1, kTitleSwell, t));
  });
}

// Does at once what SlideCreatureOut and the reversed wipe do over time. Present switches the
// backdrop off straight after it.
void UIPowerSelectionScreen::ClearStageAtOnce() {
  MoveCreatureTo(xHidden2);
  ReverseBackdrop(0);
  specialText->SetAlpha(0);
}

void UIPowerSelectionScreen::MoveCreatureTo(float x) const {
  if (specialCard) specialCard->SetAnchoredPosition({x, specialCard->AnchoredPosition().y});
}

void UIPowerSelectionScreen::HideEnemyMeters(bool hide) {
  // Noted before the test for an encounter, so the wish is kept even when there are no meters to
  // act on.
  _hidingEnemyMeters = hide;
  const Ref<ObjectiveController> encounters = Game::getObjectiveController();
  if (!encounters) return;
  if (hide) {
    encounters->hideHealthMeters();
  } else {
    encounters->showHealthMeters();
  }
}

void UIPowerSelectionScreen::Finish() {
  currentCard->finishedSpecial();
  currentCard->stopChargeFX();
  currentCard->beginSlideIn();
  // Lets the next LeapIn pass its wait. Finish itself has no waits, so the members below are
  // cleared before that card claims them.
  popCardFromSpecialQueue(currentCard);
  Destroy(std::exchange(specialCard, {}));
  specialText->Object()->SetActive(false);
  specialMove = {};
  specialActivatedCard = currentCard = {};

  // Present, or a failed LeapIn, has just cleared the blur and shown the meters; if another
  // special is still to come, both are put back. The controller is told of the end only after the
  // last one.
  if (specialPowerInProgress()) {
    BlurWood(true);
    HideEnemyMeters(true);
  } else {
    Game::getActionController()->finishedSpecialMove();
  }
}

Node UIPowerSelectionScreen::insertForegroundAnimation(std::string_view name) const {
  // Placed among the cards of the hand, not under this screen, so that a caller can order it
  // against them, as SwingBladeAt does.
  return Template::Load(name).Instantiate(GameBoard::CardsInHandWrapper);
}

Node UIPowerSelectionScreen::insertBackgroundAnimation(std::string_view name) const {
  const Node animation = Template::Load(name).Instantiate(Object());
  if (!animation) return {};
  SetDepth(animation, -1);
  // Just after the backdrop in order, so it lies over the backdrop and under the later siblings,
  // such as the title.
  animation->SetSiblingIndex(animeBlur->SiblingIndex() + 1);
  return animation;
}

Node UIPowerSelectionScreen::insertMidgroundAnimation(std::string_view name) const {
  constexpr float kDepth = 29;
  const Node animation = Template::Load(name).Instantiate(Object());
  if (animation) SetDepth(animation, kDepth);
  return animation;
}

void UIPowerSelectionScreen::hideAvatar() const {
  // The node is kept, only inactive, until Finish destroys it.
  if (specialCard) specialCard->SetActive(false);
}

}  // namespace Vantu
