// The board's ties to its scene, to the signals and to the displays round it.

#include "battle/encounter/objective_controller.h"
#include "board/battle_hud.h"
#include "board/cards/card_service.h"
#include "board/game_board.h"
#include "board/widgets/ui_deal_card.h"
#include "board/widgets/ui_redeal_button.h"
#include "core/util/interpolate.h"
#include "game/config/game_config.h"
#include "game/gold_meter.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "messaging/signals/interface.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/panels/sliding_hud.h"

namespace Vantu {

// Ties the board to its surroundings for as long as it lives. Waking creates the pins and sets the
// first look, and starting finds outside objects, hands the pins to the gold meter and launches
// the routine that plays the battle. Enabling and disabling add and drop the battle signals, and
// destroying undoes what is left. The battle's display is shown and hidden through one pair of
// methods, which work on a pin and on the sliding enemy meter.
void GameBoard::OnWake() {
  Framework::InjectServices(this);
  instance = this;
  Game::SetGameBoard(this);
  _remoteConfigService->Subscribe({this, &GameBoard::OnConfigChanged});

  attackButtonEnabled = dealButtonEnabled = true;
  // The pins have to exist before HideBattleHud is called below, as it uses the HUD pin without a
  // test.
  _redealPin = std::make_shared<Pin>("Redeal");
  _iapPin = std::make_shared<Pin>("IAP");
  _hudPin = std::make_shared<Pin>("HUD");

  turnsCounterLargeCanvasGroup->alpha = 0;
  chooseCardsText->text.clear();
  inactivityShimmerDelay = Game::Config().Data().player.inactivityShimmerDelay;
  DrawStartingLuck();
  PrepareHat();

  _selectedCardsInHandCount.Subscribe(this, &GameBoard::OnCardsInHandCountChanged, true);
  HideBattleHud();
  // OnEnable does not make this subscription, so it has to be made here, and OnDisable has to
  // restore it after clearing the others.
  Hub::Subscribe(this, &GameBoard::OnToggleFullscreenMode);
}

void GameBoard::PrepareHat() {
  discardButton->SetActive(false);
  discardButton->SetAnchoredPosition3D({0, Game::lowerSafeArea(), 0});
  discardHatMini->SetActive(false);
  hatImage->sprite = hatBoring;
  hatBackImage->sprite = hatBackBoring;
}

void GameBoard::OnStart() {
  FindOutsideTheScene();
  // Only from now on does hiding the battle's display slide the enemy meter out.
  _enemyMeterSlidingUI = EnemyMeter->Get<SlidingHUD>();
  cardMeldDisplay->SetActive(false);
  meldHintDisplay->SetActive(false);
  turnsCounterLargeCanvasGroup->Object()->SetActive(false);

  // The deck is the first of four cards abreast.
  constexpr float kSlot = Game::cardLayout_pixelWidth;
  // Places are measured from the middle. With a canvas 1000 wide and a slot of 100, the hidden
  // deck waits at -600, a whole slot beyond the left edge.
  dealButtonOffScreenPos = {-0.5f * CardCanvasRT->Size().x - kSlot, kChoiceRowHeight, 1};
  // Four slots abreast have their centres at -1.5, -0.5, 0.5 and 1.5 slots, and the deck takes the
  // leftmost.
  dealButtonOnScreenPos = {-1.5f * kSlot, kChoiceRowHeight, 1};
  dealCardButton->SetLocalScale(Game::cardLayout_canvasScale);

  jokersInPack = {kFirstJoker, kSecondJoker};
  _dealCardController->Init(Player().Redeals());
  if (!multiplierEnabled() && _hud) _hud->hideMultiplier();
  updateLightGlowStatus();
  for (const auto& pin : {_redealPin, _iapPin, _hudPin}) {
    // The meter receives bare pointers while the board owns the pins, which is why OnDestroy takes
    // them off again.
    if (Game::GoldMeter) Game::GoldMeter->AddPin(pin.get());
  }
  // Started last, because the battle slides the deal button between the two places worked out
  // above.
  StartRoutine(card_logic_script());
}

void GameBoard::FindOutsideTheScene() {
  GoldMeter = FindObject("GoldMeter");
  // A layer that cannot be found by name falls back to the default layer, so both fields hold a
  // usable value either way.
  OverDrawLayer = Layers::Find("2D_over_draw").value_or(Layers::kDefault);
  Cards3DLayer = Layers::Find("UI_CARDS_3D").value_or(Layers::kDefault);
}

void GameBoard::OnEnable() {
  Hub::Subscribe(this, &GameBoard::OnTeamSelected, &GameBoard::OnBattleEnded);
  Hub::Subscribe<Signals::PlayerBeginTurn>(this, &GameBoard::OnPlayerBeginTurn);
  Hub::Subscribe<Signals::PlayerBattleContinued>(this, &GameBoard::OnBattleContinued);
  Hub::Subscribe<Signals::PlayerTryUseRedeal>(this, &GameBoard::OnPlayerTriedToRedeal);
  Hub::Subscribe<Signals::PlayerUsedRedeal>(this, &GameBoard::OnPlayerUsedRedeal);
  Hub::Subscribe<Signals::PlayerSpentOnRedeal>(this, &GameBoard::OnPlayerBoughtRedeals);
  Hub::Subscribe<Signals::RedealTopUpDialogPresenting>(this, &GameBoard::OnShowRedealTopUpDialog);
  Hub::Subscribe<Signals::RedealTopUpDialogDismissed>(this, &GameBoard::OnHideRedealTopUpDialog);
  Hub::Subscribe<Signals::PlayerUsedSpecial>(this, &GameBoard::OnPlayerUsedSpecial);
  Hub::Subscribe<Signals::ShowIAPPanel>(this, &GameBoard::OnShowIapDialog);
  Hub::Subscribe<Signals::HideIAPPanel>(this, &GameBoard::OnHideIapDialog);

  // From here until OnDisable unbinds them, the number on the button and its visibility follow the
  // player's redeals.
  _dealCard->RedealButton()->count.DataSource().Bind(Player().redeals);
  _dealCard->RedealButton()->visible.DataSource().Bind(Player().hasRedeals);
}

void GameBoard::OnDisable() {
  _dealCard->RedealButton()->count.DataSource().Unbind();
  _dealCard->RedealButton()->visible.DataSource().Unbind();

  // Only the change of view is followed for as long as the board exists.
  Hub::UnsubscribeAll(this);
  // The line above drops this subscription with the rest. If it were not put back, a board enabled
  // again would no longer hear of the change of view.
  Hub::Subscribe(this, &GameBoard::OnToggleFullscreenMode);
  HideBattleHud();
}

void GameBoard::OnDestroy() {
  for (const auto& pin : {_redealPin, _iapPin, _hudPin}) {
    // The meter is tested for each pin, so the board can also be destroyed when there is no meter.
    if (Game::GoldMeter) Game::GoldMeter->RemovePin(pin.get());
  }
  if (_remoteConfigService) _remoteConfigService->Unsubscribe({this, &GameBoard::OnConfigChanged});
  // This also ends the subscription that OnDisable restored.
  Hub::UnsubscribeAll(this);
  // Marks of use that were never committed are dropped here, and no shards are taken for them.
  ClearConsumedSpecials();
}

Player& GameBoard::Player() const { return Game::Player(); }

Ref<ObjectiveGroup> GameBoard::CurrentObjective() const {
  const auto objectives = Game::getObjectiveController();
  // Null means either that there is no controller or that it has no group at present. The turn
  // loop waits on this value between groups.
  return objectives ? objectives->currentObjective : nullptr;
}

Ref<Services::ISaveGameService> GameBoard::SaveGameService() const { return Game::SaveGame(); }

void GameBoard::decreaseCreaturesRemainingCount() {
  // The count stops at zero: 1 becomes 0, and 0 stays 0.
  creaturesRemaining = std::max(creaturesRemaining - 1, 0);
}

void GameBoard::Refuse(std::string_view term) {
  // The argument is a key for the localisation table, not the text to be shown.
  Hub::Publish(
      Signals::ShowNotificationPopup{.message = ScriptLocalization::Get(term), .stayDurationSec = 1});
}

void GameBoard::OnToggleFullscreenMode(const Signals::FullscreenModeToggled& message) {
  if (message.enabled) {
    HideBattleHud();
  } else {
    RevealBattleHUD();
  }
}

void GameBoard::HideBattleHud() {
  _hudPin->SetEnabled(false);
  if (_enemyMeterSlidingUI) _enemyMeterSlidingUI->SetVisible(false);
}

void GameBoard::RevealBattleHUD() {
  constexpr int kFirstBattleWithHud = 2;
  // In battles 0 and 1 this returns before it changes anything, so leaving the fullscreen view
  // there brings no display back.
  if (Player().BattleIndex() < kFirstBattleWithHud) return;
  // Revealing does not force the gold meter into view, since ShowGoldMeter still has the last
  // word.
  _hudPin->SetEnabled(ShowGoldMeter());
  if (_enemyMeterSlidingUI) _enemyMeterSlidingUI->SetVisible(true);
  if (_hud) _hud->showPauseButton(true);
}

void GameBoard::ShowLivesMeter(bool visible) { _livesMeterSlidingUI->SetVisible(visible); }

void GameBoard::showPlayerHealth(bool show) { StartRoutine(animatePlayerHealth(show)); }

Routine GameBoard::animatePlayerHealth(bool show) {
  const Node value = Player().healthValueRT;
  const auto label = value->Get<Label>();
  // Clearing the label comes before the test, so hiding takes effect at once and showing starts
  // from nothing.
  label->color = Color::White().WithAlpha(0);
  if (!show) co_return;

  co_await Over(0.25f, [=](float t) {
    // Size and opacity run on the same curve. Halfway through, a cubic ease-in has covered an
    // eighth of the way, so the scale is about 0.56 and the opacity about 0.13.
    value->SetLocalScale(Interpolate::easeInCubic(0.5f, 1, t));
    label->SetAlpha(Interpolate::easeInCubic(0, 1, t));
  });
}

void GameBoard::setEvolutionCameraEnabled(bool enabled) {
  const auto main = Camera::Main();
  const Node twin = evolutionCamera->Object();
  // The twin takes over the main camera's view on each call and before it is switched, so it comes
  // on with the same picture. It does not follow later moves of the main camera until the next
  // call.
  twin->SetPosition(main->Object()->Position());
  twin->SetRotation(main->Object()->Rotation());
  twin->SetLocalScale(main->Object()->LocalScale());
  evolutionCamera->fieldOfView = main->fieldOfView;
  evolutionCamera->viewport = main->viewport;
  twin->SetActive(enabled);
}

}  // namespace Vantu
