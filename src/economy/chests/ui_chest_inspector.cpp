/*
 * Reveals a chest card by card after its contents have been credited. preshow empties the slot,
 * claims and saves, then hands over to reveal, which finds the screen's parts, queues the chest's
 * animation and blocks input until a timer ends. From there selectNextCard moves through the
 * contents, and dismissInspector closes the screen once they run out. chestContents is used up on
 * the way, while _claimed keeps the full record.
 */
#include "economy/chests/ui_chest_inspector.h"

#include "audio/audio_service.h"
#include "audio/music_controller.h"
#include "economy/chests/chest_figure.h"
#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_slot.h"
#include "game/localisation/localized_strings.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "game/scenes/game_stage.h"
#include "map/village/rpg_map_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "ui/animation/curved_text.h"

namespace Vantu {

namespace {

constexpr float kIntroSeconds = 3;
constexpr float kFirstCardSeconds = 0.5f;
// Where the details start from; they end at the position they have in the layout.
constexpr Vec2 kDetailsSlideFrom{60, 0};

void WakeMapCameras() {
  for (const Ref<Camera>& camera : {RPGMapController::MapCamera, RPGMapController::MapFogOfWarCamera,
                                    RPGMapController::MapShadowCamera}) {
    if (camera) camera->Object()->SetActive(true);
  }
}

}  // namespace

// False until an inspector has been closed for the first time, as there is no time to compare
// with.
bool UIChestInspector::WasJustClosed(float secondsAgo) {
  return lastClosedTime && Time::Now() - *lastClosedTime <= secondsAgo;
}

void UIChestInspector::OnWake() {
  Framework::InjectServices(this, Framework::Injection::Lenient);
  if (const auto audio = Game::Audio()) audioSource->group = audio->MusicAudioGroup();
}

void UIChestInspector::OnStart() {
  UIInspectorBase::OnStart();
  if (const Node camera = FindObject("Camera_2D")) Object()->Get<Canvas>()->camera = camera->Get<Camera>();
}

void UIChestInspector::preshow(std::string title, std::string_view chestType, const ContentsMap& contents,
                               bool skip_intro, bool showBadge) {
  // Emptied first, or a restart would find the chest both paid out and still in its slot.
  if (chest) chest->removePrizeChest();
  ClaimedChest claimed = ClaimChest(contents);
  // The one save for the claim. It comes after the crediting and before the reveal, so the reward
  // is kept even if the game closes in the middle of the show.
  if (_saveGameService) _saveGameService->Save(true);
  reveal(std::move(title), chestType, std::move(claimed), skip_intro, showBadge);
}

void UIChestInspector::reveal(std::string title, std::string_view chestType, ClaimedChest claimed,
                              bool skip_intro, bool showBadge) {
  Log::Info("preshow");
  showChestBadge = showBadge;
  // Copied before the move on the next line, which would leave nothing to copy.
  chestContents = claimed.contents;
  _claimed = std::move(claimed);
  FindParts();

  titleText->SetOriginalText(std::move(title));
  rewardText->SetOriginalText(Orvia::Localisation::LocalizedStrings::TEA_PARTY());
  if (!skip_intro) {
    titleText->replayAnimation();
    rewardText->replayAnimation();
  }

  _chestFigure = CreateChestFigure(chestType, "", Object());
  _chestFigure->Play("reveal_idle");
  _chestFigure->Queue("big_reveal", false, chestPopupDelay);
  _chestFigure->Queue("idle_closed", true, 1);
  // The chest figure has just been added to the same parent, so the badge is moved behind it in
  // the order again.
  _badge->Object()->SetAsLastSibling();

  HideDetails();
  _background->alpha = _badge->alpha = 0;
  _card->SetActive(false);
  int& teaBreaks = Game::Player().session.stats.map.teaBreaks;
  teaBreaks = Math::SaturatingAdd(teaBreaks, 1);

  // selectNextCard returns at once unless interaction is allowed, so it is allowed just for this
  // call. Input then stays blocked until playerCanInteract runs, after 0.5 seconds without the
  // intro or 3 with it.
  allowInteraction = true;
  if (skip_intro) selectNextCard();
  allowInteraction = false;
  After(skip_intro ? kFirstCardSeconds : kIntroSeconds, {this, &UIChestInspector::playerCanInteract});
}

void UIChestInspector::FindParts() {
  const Node screen = Object();
  _background = screen->Find("BackgroundPattern")->Get<CanvasGroup>();
  _badge = screen->Find("ChestBadge")->Get<CanvasGroup>();
  _remainingCounter = screen->Find("ChestBadge/CardsRemainingCounter")->Get<Label>();
  _cardInfoGroup = screen->Find("CardInfoGroup")->Get<CanvasGroup>();
  _cardTitle = screen->Find("CardInfoGroup/CardTitle")->Get<Label>();
  _cardType = screen->Find("CardInfoGroup/CardType")->Get<Label>();
  _card = screen->Find("CardGiven");

  cardInfoGroupStartPos = kDetailsSlideFrom;
  // The end positions are taken from the layout as it stands, so this has to run before anything
  // has been animated.
  cardInfoGroupEndPos = _cardInfoGroup->Object()->AnchoredPosition();
  cardSpawnPos = screen->Find("CardSpawn")->AnchoredPosition();
  cardLandPos = _card->AnchoredPosition();
}

void UIChestInspector::HideDetails() {
  _cardInfoGroup->alpha = powerMeter->alpha = 0;
  resourceText->SetAlpha(0);
}

// A press during an animation finishes it; a press after it moves on. For a chest of gold and one
// creature, the first call shows one of the two at random, the next removes it and shows the
// other, and the one after finds the map empty and closes the screen.
void UIChestInspector::selectNextCard() {
  if (!allowInteraction || !_isOpen) return;

  if (animationMode == Step::Card || animationMode == Step::Details) {
    // A factor of 1 puts the current step at its end. The same is then done for the details, so
    // that one press leaves the card fully shown.
    animationFactor = 1;
    Animate();
    animationMode = Step::Details;
    animationFactor = 1;
    Animate();
    return;
  }

  // The card on show is struck off only now, when the player moves past it.
  chestContents.Remove(currentCard);
  if (const auto next = ScriptHelpers::getRandomKeyFromDictionary(chestContents)) {
    showCard(*next);
    return;
  }
  dismissInspector();
  if (const auto music = Game::getMusicController()) music->FadeIn();
}

void UIChestInspector::dismissInspector() {
  // Clearing the flag in the same step as testing it makes a second call do nothing, so Closed is
  // raised once.
  if (!std::exchange(_isOpen, false)) return;
  lastClosedTime = Time::Now();
  if (Orvia::GameStage::Current == GameStages::Map) WakeMapCameras();
  Destroy(Object());
  // Raised last: by now the closing time is set and, on the map, its cameras are awake for whoever
  // listens.
  Closed();
}

}  // namespace Vantu
