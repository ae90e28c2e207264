/*
 * Makes the purse's two coins jump and its wobble play each time a burst of gold has been
 * credited. The controller hears GoldCollected while it is enabled and passes it to the visuals,
 * which it shows or hides by the battle only at the moment it is enabled.
 */
#include "economy/gold/gold_purse.h"

#include "economy/gold/coin_collector.h"
#include "messaging/hub.h"
#include "messaging/signals/economy.h"
#include "platform/random/random.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "ui/animation/ui_wobble.h"

namespace {

float AnyDuration() { return Random::Cosmetic().Range(0.4f, 0.8f); }

Tweens::Swing AnySwing() { return {.elasticity = Random::Cosmetic().Range(2.f, 4.f)}; }

}  // namespace

void CoinPurseVisuals::OnWake() {
  // Taken before any punch has moved the coins, since Collect returns them to these places.
  std::ranges::transform(_coins, _rests.begin(),
                         [](Node coin) { return Rest{coin->AnchoredPosition(), coin->LocalRotation()}; });
}

void CoinPurseVisuals::Collect() {
  constexpr Vec3 kTwist{0, 0, 50};
  constexpr Vec3 kHop{4, 2, 0};
  for (std::size_t i = 0; i < _coins.size(); ++i) {
    const Node coin = _coins[i];
    // Bursts can land faster than a swing ends. Without the kill and the reset, a new punch would
    // start from wherever the last had left the coin.
    Tweens::Kill(coin);
    coin->SetLocalRotation(_rests[i].rotation);
    coin->SetAnchoredPosition(_rests[i].position);
    Tweens::PunchRotation(coin, kTwist, AnyDuration(), AnySwing());
    Tweens::PunchPosition(coin, kHop, AnyDuration(), AnySwing());
  }
  _wobble->PlayOnce();
}

bool GoldPurseController::IsAvailable() { return CoinCollector::IsAvailable(); }

void GoldPurseController::OnEnable() {
  _visualsRoot->Object()->SetActive(IsAvailable());
  Hub::Subscribe<Signals::GoldCollected>(this, [this] { _visualsRoot->Collect(); });
}

void GoldPurseController::OnDisable() { Hub::UnsubscribeAll(this); }
