/*
 * Banks a won battle, presents it and takes the player back to the map, sometimes with an advert.
 * Show() credits the win first and then starts two routines: AnimateRewards fades the screen in
 * and sets bannerUnravelled, and EnableDismissButtonRoutine waits for that flag before it offers
 * the continue button. A tap runs through OnContinueClicked and TryDismiss to ExitToMap. The
 * advert rule comes from the game's own config and is updated from the remote one when that
 * changes.
 */
#include "screens/battle/ui_victory_screen.h"

#include "analytics/ads/ad_module.h"
#include "analytics/ads/ads_service.h"
#include "audio/music_controller.h"
#include "battle/encounter/objective_controller.h"
#include "board/game_board.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "core/services/random_service.h"
#include "game/config/game_config.h"
#include "game/config/game_config_fields.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/loading_hints.h"
#include "game/scenes/scene_names.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "screens/start/ui_loading_screen.h"
#include "tasks/task_controller.h"
#include "ui/dialogs/ui_continue_prompt_dialog.h"

namespace Vantu {
namespace {

const Framework::ChannelLogger logger("Diagnostics");

constexpr std::string_view kAdRuleKey = "ads.interstitials.win";

}  // namespace

void UIVictoryScreen::OnWake() {
  _coinsTextTrans = Object()->Find("CanvasGroup/CoinsText");
  const auto& rules = Game::Config().Data().ads.interstitials;
  const auto win = std::ranges::find_if(
      rules, [](const auto& ad) { return Extensions::EqualsIgnoringCase(ad.id, "win"); });
  // Without a rule named win, in any letter case, the default one stays until the remote config
  // supplies another.
  if (win != rules.end()) _cachedAdConfig = *win;
}

void UIVictoryScreen::OnEnable() {
  // Lenient injection may leave services null, so they are tested before use here and in
  // ShouldShowInterstitial. It has to come before the subscription, which needs _configService.
  Framework::InjectServices(this, Framework::Injection::Lenient);
  if (_configService) _configService->Subscribe({this, &UIVictoryScreen::OnConfigChanged});
  if (const Node camera2D = FindObject("Camera_2D"))
    Object()->Get<Canvas>()->camera = camera2D->Get<Camera>();
  // The contents stay hidden until Show() switches the group on, even though the screen itself is
  // enabled.
  cg->Object()->SetActive(false);
  orviaSkeleton->Clear();
  // OnDisable takes this handler off again; without that pairing, a screen enabled twice would
  // answer one tap twice.
  _continueDialog->ConfirmButton()->clicked += {this, &UIVictoryScreen::OnContinueClicked};
  if (Game::GoldMeter) Game::GoldMeter->AddPin(&_goldMeterPin);
}

void UIVictoryScreen::OnDisable() {
  if (Game::GoldMeter) Game::GoldMeter->RemovePin(&_goldMeterPin);
  if (_configService) _configService->Unsubscribe({this, &UIVictoryScreen::OnConfigChanged});
  _continueDialog->ConfirmButton()->clicked -= {this, &UIVictoryScreen::OnContinueClicked};
}

void UIVictoryScreen::OnConfigChanged() {
  if (!_configService->TryGetAndParseAs(kAdRuleKey, _cachedAdConfig)) {
    logger.Error("Failed to parse config {}", kAdRuleKey);
  }
}

void UIVictoryScreen::Show(bool show_dark_bg_instantly) {
  cg->Object()->SetActive(true);
  PlayHeroine();
  showBGinstantly = show_dark_bg_instantly;
  if (PlayerHUD::instance) PlayerHUD::instance->setPauseButtonVisible(false);
  chestGroup->SetActive(false);
  ClearTheBattlefield();
  // Crediting comes before ShowGold, which reads the _battleWon that is set there.
  CreditWin();
  ShowGold();

  if (const auto music = Game::getMusicController()) music->playStingAndMuteMusicPermanently(victoryAudio);
  StartRoutine(AnimateRewards());
  StartRoutine(EnableDismissButtonRoutine());
}

void UIVictoryScreen::CreditWin() {
  // The flag is set by the first call, so a later call, such as the one in Show(), changes
  // nothing.
  if (std::exchange(_credited, true)) return;
  Player& player = Game::Player();
  // Noted before CompleteBattle moves the index on. After winning battle 4 the index is 5, and
  // ExitToMap gets back to 4 by subtracting 1.
  _battleWon = player.BattleIndex();
  if (!player.bossBattleCardUnlock.empty())
    player.unlockCard(player.bossBattleCardUnlock, /*addToCharacterCards=*/false);
  // The card and the pages are granted before CompleteBattle so that they belong to the same save.
  player.increasePages(_rewardPages);
  player.CompleteBattle();
}

void UIVictoryScreen::PlayHeroine() {
  constexpr float kSecondsBetweenClips = 5.6666665f;
  orviaSkeleton->Clear();
  // Both front() and subspan(1) need at least one clip.
  if (_animationSequence.empty()) return;
  orviaSkeleton->Play(_animationSequence.front());
  for (const std::string& clip : std::span(_animationSequence).subspan(1)) {
    orviaSkeleton->Queue(clip, /*loop=*/true, kSecondsBetweenClips);
  }
}

void UIVictoryScreen::ShowGold() {
  constexpr int kFirstBattleWithGold = 2;
  _coinsTextTrans->Get<Label>()->text = fmt::format("<sprite name=coin> {}", Game::Player().goldThisQuest);
  // Even with the flag on, the wins at indices 0 and 1 show no gold.
  _coinsTextTrans->SetActive(_showVictoryGold && _battleWon >= kFirstBattleWithGold);
}

void UIVictoryScreen::ClearTheBattlefield() {
  if (const auto objectives = Game::getObjectiveController()) objectives->setFullScreen(true, true);
  if (const auto board = Game::Board()) board->destroyAll();
}

Routine UIVictoryScreen::AnimateRewards() {
  constexpr float kFadeSeconds = 0.5f;
  constexpr float kDimming = 80.f / 255;
  co_await Over(kFadeSeconds, [this](float t) {
    // With showBGinstantly the background's colour is left alone and only the group fades in.
    if (!showBGinstantly) fullScreenTap->color = Color::Black().WithAlpha(t * kDimming);
    cg->alpha = t;
  });
  if (Game::Player().hasCompletedObjective("tutorial_sets")) co_await Seconds(0.5f);
  // Set after the half-second fade, or after a full second once tutorial_sets is complete. From
  // here on TryDismiss accepts a tap.
  bannerUnravelled = true;
}

Routine UIVictoryScreen::EnableDismissButtonRoutine() {
  constexpr float kSecondsToAdmire = 2.5f;
  co_await Seconds(kSecondsToAdmire);
  // The flag is normally up well before the 2.5 seconds are over. Waiting for it as well keeps the
  // button from appearing while TryDismiss would still refuse.
  co_await Until([this] { return bannerUnravelled; });
  _continueDialog->Show();
}

void UIVictoryScreen::OnContinueClicked() {
  // The dialog closes only if the exit was accepted, so a refused tap can be repeated.
  if (TryDismiss()) _continueDialog->Dismiss();
}

bool UIVictoryScreen::TryDismiss() {
  if (!bannerUnravelled) return false;
  if (const auto music = Game::getMusicController()) music->FadeOut();
  ExitToMap();
  return true;
}

void UIVictoryScreen::ExitToMap() {
  if (TaskController::instance) TaskController::instance->setBattleTaskWasCompleted();
  const int battleWon = Game::Player().BattleIndex() - 1;
  const bool advert = ShouldShowInterstitial(battleWon);
  UILoadingScreen::instance->loadScene(SceneNames::kMap, /*enteringBattle=*/false, battleWon,
                                       advert ? LoadingHints::ObjectName(LoadingHints::kAds) : "",
                                       advert ? ShowInterstitial() : Action());
}

bool UIVictoryScreen::ShouldShowInterstitial(int battleIndex) const {
  // The tests run from left to right and stop at the first failure. With a minBattle of 5, winning
  // battle 4 shows no advert, and any entry in salesPurchases rules adverts out. The random draw
  // is made only for players who pass both, and a win that passes the draw still shows nothing if
  // no advert is loaded.
  return battleIndex >= _cachedAdConfig.minBattle && Game::Player().purchases.salesPurchases.empty() &&
         _randomService && _randomService->Evaluate(_cachedAdConfig.frequency) && _adsService &&
         _adsService->Interstitials()->IsAdLoaded(_winAdUnit);
}

// It runs after this screen has gone with its scene, so it keeps all that it needs.
Action UIVictoryScreen::ShowInterstitial() const {
  return [ads = _adsService, adUnit = _winAdUnit] {
    if (ads) ads->ShowInterstitialAd(adUnit, "Victory");
  };
}

}  // namespace Vantu
