/*
 * Splits each pickup's gold into bursts, flies coins for each, and pays a burst when its coins
 * land. OnItemCollecting leads through CollectGold to SendBursts, which starts a
 * PlayGoldTransition for each burst without waiting for it, so flights overlap. Both the animated
 * and the plain way end in OnGoldCollected, whose Credit raises the player's gold and publishes
 * GoldCollected.
 */
#include "economy/gold/coin_collector.h"

#include "battle/loot/item.h"
#include "game/run.h"
#include "game/scene.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/particles/particle_system.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "platform/widgets/canvas.h"
#include "player/player.h"

using namespace Vantu;

namespace {

constexpr int kGoldPerBurst = 5;
constexpr float kSecondsBetweenBursts = 0.1f;
constexpr float kLongestGapBetweenCoins = 0.05f;
constexpr float kCreditDelay = 0.1f;

// Needs a dividend of zero or more and a positive divisor: 14 over 5 becomes 18 / 5, which is 3.
int DivideRoundingUp(int dividend, int divisor) { return (dividend + divisor - 1) / divisor; }

AudioClip AnyOf(const std::vector<AudioClip>& clips) {
  return clips.empty() ? AudioClip() : Random::Cosmetic().Pick(clips);
}

}  // namespace

void ParticleAttractor::OnUpdate() {
  if (ps->Particles().empty()) return;
  // Particles are moved in the system's own space, so the target is converted first. At a speed of
  // 5, a frame of 0.02 seconds closes a tenth of the remaining gap.
  const Vec3 goal = ps->Object()->ToLocal(target->Position());
  for (Particle& particle : ps->Particles()) {
    particle.position = Math::Lerp(particle.position, goal, speed * Time::Delta());
  }
}

bool CoinCollector::IsAvailable() { return Game::Player().BattleIndex() > 1; }

std::vector<int> CoinCollector::SplitIntoBursts(int quantity) {
  if (quantity <= 0) return {};
  const int count = DivideRoundingUp(quantity, kGoldPerBurst);
  // Fourteen gold makes three bursts of 4, and the remainder of 2 joins the last: 4, 4, 6. The sum
  // stays equal to the quantity.
  std::vector<int> bursts(count, quantity / count);
  bursts.back() += quantity % count;
  return bursts;
}

void CoinCollector::OnEnable() { Hub::Subscribe(this, &CoinCollector::OnItemCollecting); }

void CoinCollector::OnDisable() {
  ListeningComponent::OnDisable();
  Hub::UnsubscribeAll(this);
  StopAllRoutines();
}

void CoinCollector::OnItemCollecting(const Signals::ItemCollecting& message) {
  if (IsAvailable()) CollectGold(PositionOf(message.item->RectTransform()), message.goldReward);
}

// The loot is on another camera's canvas, but every screen canvas has the same middle and the same units.
Vec2 CoinCollector::PositionOf(Node point) const {
  const auto canvas = Canvas::Of(point);
  return canvas ? Vec2(canvas->Root()->Object()->ToLocal(point->Position())) : point->AnchoredPosition();
}

void CoinCollector::CollectGold(Vec2 position, int quantity) {
  if (quantity <= 0) return;
  _coinAttractor->Object()->SetAnchoredPosition(position);
  StartRoutine(SendBursts(quantity));
}

Routine CoinCollector::SendBursts(int quantity) {
  const std::vector<int> bursts = SplitIntoBursts(quantity);
  // The coins are only for show: 14 gold in three bursts flies 5 coins in each, though the bursts
  // pay 4, 4 and 6.
  const int coins = DivideRoundingUp(quantity, static_cast<int>(bursts.size()));
  for (const int gold : bursts) {
    if (AnimateCollection) {
      StartRoutine(PlayGoldTransition(coins, gold));
    } else {
      OnGoldCollected(gold);
    }
    co_await Seconds(kSecondsBetweenBursts);
  }
}

Routine CoinCollector::PlayGoldTransition(int coins, int gold) {
  _audioSource->pitch = Random::Cosmetic().Range(0.9f, 1.2f);
  _audioSource->clip = AnyOf(_pickupSfx);
  _audioSource->Play();

  // Timed from before the first coin leaves, so the gaps between coins count towards the flight
  // and do not put off the payment.
  const double arrival = Time::PreciseNow() + _coinAttractor->ps->settings.duration;
  for (int coin = 0; coin < coins; ++coin) {
    _collectVfx->Play();
    _coinAttractor->ps->Emit();
    co_await Seconds(Random::Cosmetic().Range(0.f, kLongestGapBetweenCoins));
  }
  co_await Until([arrival] { return Time::PreciseNow() >= arrival; });
  OnGoldCollected(gold);
}

void CoinCollector::OnGoldCollected(int goldAmount) {
  Game::playAudio(AnyOf(_depositSfx));
  StartRoutine(Credit(goldAmount));
}

Routine CoinCollector::Credit(int gold) {
  co_await Seconds(kCreditDelay);
  Game::Player().increaseGoldThisQuest(gold);
  Hub::Publish(Signals::GoldCollected{});
}
