/*
 * Joins the coin collector to the meter's looks: loot is credited by the base class, and the coin,
 * sheen and glow answer each burst that lands. The pins set the visibility every frame, and the
 * number is bound to the player's gold only while this is enabled.
 */
#include "economy/gold/ui_gold_meter_controller.h"

#include "economy/gold/ui_gold_meter.h"
#include "economy/sales/sale_widgets.h"
#include "economy/sales/sales_service.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "player/player.h"
#include "ui/panels/sliding_hud.h"

using namespace Vantu;

bool UIGoldMeterController::IsVisible() const { return _goldMeterSlidingUI->visible; }

void UIGoldMeterController::ShowTip(bool shown) { _ui->showTip = shown; }

void UIGoldMeterController::SetVisible(bool visible) {
  _goldMeterSlidingUI->SetVisible(visible);
  // Touches stop as soon as the meter is told to leave, without waiting for the slide.
  _canvasGroup->takesTouches = visible;
}

void UIGoldMeterController::OnWake() { Game::GoldMeter = this; }

void UIGoldMeterController::OnEnable() {
  // The base class subscribes to the loot here; without this call no pickup would be collected.
  CoinCollector::OnEnable();
  _ui->Amount.DataSource().Bind(Game::Player().gold);
  Listen(_meterButton, &Button::clicked, [this] { OpenShop(); });
  Listen(_saleSign, &UIHangingSaleSign::Pressed, [this] { OpenShop(); });
}

void UIGoldMeterController::OnDisable() {
  CoinCollector::OnDisable();
  if (_ui) _ui->Amount.DataSource().Unbind();
}

void UIGoldMeterController::OnUpdate() {
  SetVisible(IsAnyPinLocked());
  _saleSign->isVisible = MayHangSaleSign(IsVisible());
}

void UIGoldMeterController::OpenShop() { Game::showIAPPanel(this, true, "Tap Gold Meter"); }

void UIGoldMeterController::OnGoldCollected(int goldAmount) {
  constexpr Vec3 kShake{10, 10, 10};
  constexpr float kSeconds = 0.5f;
  // Comes before the test, so that the gold is credited even when the meter does not animate.
  CoinCollector::OnGoldCollected(goldAmount);
  if (!AnimateMeter) return;
  _ui->PlaySheen();
  _ui->PunchIcon(kShake, kSeconds);
  _ui->Glow(_glowTint, kSeconds);
}
