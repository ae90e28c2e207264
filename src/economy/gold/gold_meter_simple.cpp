/*
 * Shows the player's gold and opens the shop when the meter or its sale sign is pressed. The pins
 * decide each frame whether the HUD is wanted, and the canvas is switched off while the HUD is
 * offscreen. A change of gold starts a routine that plays both sheens and then writes the number.
 */
#include "economy/gold/gold_meter_simple.h"

#include "economy/sales/sale_widgets.h"
#include "economy/sales/sales_service.h"
#include "fx/sprites/animated_fx.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "platform/routines/waits.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "ui/animation/ui_sheen.h"
#include "ui/panels/sliding_hud.h"

using namespace Vantu;

bool GoldMeterSimple::IsVisible() const { return _slidingHud->visible; }

void GoldMeterSimple::OnWake() {
  _canvas->planeDistance = 2;
  Game::GoldMeter = this;
}

void GoldMeterSimple::OnEnable() {
  Listen(_button, &Button::clicked, [this] { OpenShop(); });
  Listen(_saleSign, &UIHangingSaleSign::Pressed, [this] { OpenShop(); });
  Follow(_slidingHud->isOffscreen, [this](bool offscreen) { _canvas->SetEnabled(!offscreen); });
  Follow(Game::Player().gold, [this](int gold) { StartRoutine(ShowGold(gold)); });
}

void GoldMeterSimple::OnUpdate() {
  // The pins are read first, so that the sale sign is judged by this frame's visibility and not
  // the last one's.
  _slidingHud->visible = IsAnyPinLocked();
  _saleSign->isVisible = MayHangSaleSign(IsVisible());
}

void GoldMeterSimple::OpenShop() { Game::showIAPPanel(this, true, ""); }

// The number changes under the gleam.
Routine GoldMeterSimple::ShowGold(int gold) {
  constexpr float kGoldSheenDelay = 0.1f;
  _coinSheenAnimator->Play();
  _valueSheenAnimator->replayAnimation();
  co_await Seconds(kGoldSheenDelay);
  _counterLabel->text = std::to_string(gold);
}
