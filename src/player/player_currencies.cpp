/*
 * Keeps the player's gold, pages, keys, magic, boosts and lives. Gold and page gains are added
 * with saturation, while spending either checks the balance first or stops at zero. Pages can also
 * be held, then spent or returned later. Lives are not stored as a number: they follow from one
 * countdown to full lives, which SetSecondsUntilFullLives writes and getLives reads, and the
 * energy methods work on that same countdown.
 */
#include <algorithm>
#include <utility>

#include "economy/rules/countdowns.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "messaging/signals/app.h"
#include "messaging/signals/economy.h"
#include "platform/math/scalars.h"
#include "player/player.h"

namespace Vantu {

void Player::increaseGold(int amount) {
  if (amount == 0) return;
  gold = Math::SaturatingAdd(getGold(), amount);
  session.stats.map.goldEarned = Math::SaturatingAdd(session.stats.map.goldEarned, amount);
  stats.lifetime.goldEarned = Math::SaturatingAdd(stats.lifetime.goldEarned, amount);
  Hub::Publish(Signals::PlayerEarnedGold{amount});
  refreshCurrencyUI();
}

bool Player::spendGold(int amount) {
  if (!canSpendGold(amount)) return false;
  gold = getGold() - amount;
  refreshCurrencyUI();
  session.stats.map.goldSpent = Math::SaturatingAdd(session.stats.map.goldSpent, amount);
  stats.lifetime.goldSpent = Math::SaturatingAdd(stats.lifetime.goldSpent, amount);
  Hub::Publish(Signals::PlayerSpentGold{amount});
  return true;
}

// The quest's tally and the purse are separate. Once _battleBanked is set, gold collected also
// goes into the purse at once and is saved, so PlayerEarnedGold follows PlayerCollectedGold.
void Player::increaseGoldThisQuest(int amount) {
  if (amount == 0) return;
  goldThisQuest = Math::SaturatingAdd(goldThisQuest, amount);
  refreshCurrencyUI();
  Hub::Publish(Signals::PlayerCollectedGold{amount});
  if (_battleBanked) {
    increaseGold(amount);
    savePlayerData(true, "gold after the win");
  }
}

void Player::decreaseGoldThisQuest(int amount) {
  if (amount == 0) return;
  // Takes no more than the tally holds: 50 off 30 leaves 0.
  goldThisQuest -= std::min(goldThisQuest, amount);
  refreshCurrencyUI();
}

void Player::increasePages(int amount) {
  // A gain is taken off pagesSpent, which makes that figure a net one: 5 spent and then 3 gained
  // leaves 2.
  session.stats.map.pagesSpent = Math::SaturatingAdd(session.stats.map.pagesSpent, -amount);
  pages = Math::SaturatingAdd(pages, amount);
  refreshCurrencyUI();
}

bool Player::spendPages(int count) {
  if (pages < count) return false;
  pages -= count;
  session.stats.map.pagesSpent = Math::SaturatingAdd(session.stats.map.pagesSpent, count);
  refreshCurrencyUI();
  return true;
}

// Moves pages out of the purse without counting them as spent. Holds add up in _pagesHeld until
// SpendHeldPages or ReturnHeldPages settles them all together.
bool Player::HoldPages(int count) {
  if (pages < count) return false;
  pages -= count;
  _pagesHeld += count;
  refreshCurrencyUI();
  return true;
}

// The purse already shrank in HoldPages, so only the statistic changes here.
void Player::SpendHeldPages() {
  session.stats.map.pagesSpent = Math::SaturatingAdd(session.stats.map.pagesSpent, _pagesHeld);
  _pagesHeld = 0;
}

void Player::ReturnHeldPages() {
  if (_pagesHeld == 0) return;
  pages = Math::SaturatingAdd(pages, std::exchange(_pagesHeld, 0));
  refreshCurrencyUI();
}

void Player::SetRedeals(int count) { redeals = std::max(count, 0); }

void Player::increaseKeys() {
  constexpr int kKeysThatOpenAChest = 3;
  keys = Math::SaturatingAdd(keys, 1);
  if (keys >= kKeysThatOpenAChest) Log::Info("INSTANT OPEN CHEST");
}

void Player::spendMagic(int cost) {
  magic = std::max(magic - cost, 0);
  refreshCurrencyUI();
}

// Magic is the whole part of the charge: 3.7 plus 0.5 makes 4.2, which gives 4. The charge stays
// between 0 and 10.
void Player::increaseCardCharge(float time) {
  constexpr float kFullCharge = 10;
  cardCharge = Math::Clamp(cardCharge + time, 0, kFullCharge);
  magic = Math::TruncateToInt(cardCharge);
  refreshCurrencyUI();
}

bool Player::removeBoost(Name boost, int count) {
  int* owned = boosts.Find(boost);
  if (!owned || *owned < count) return false;
  *owned -= count;
  if (*owned == 0) boosts.Remove(boost);
  return true;
}

// ---- Lives

int Player::MaxLives() const { return Game::Config().Data().maxLives; }

int Player::SecondsPerLife() const { return std::max(Game::Config().Data().secondsPerLife, 1); }

int Player::getLives() const {
  return Countdowns::LivesLeft(getTimerSecondsRemaining(kLivesTimer), SecondsPerLife(), MaxLives());
}

void Player::SetSecondsUntilFullLives(std::int64_t seconds) {
  // With 5 lives of 1800 seconds each, the countdown runs from 9000 (no lives) down to 0 (full).
  // Widening before the multiplication keeps it from overflowing an int.
  const std::int64_t fromNone = std::int64_t{MaxLives()} * SecondsPerLife();
  const std::int64_t left = Math::Clamp(seconds, 0, fromNone);
  // Full lives keep no timer: a zero time of now would empty them if the clock were then put back.
  if (left > 0) return setTimerZeroTime(kLivesTimer, EpochTimestamp(WallClock::Local()).AddSeconds(left));
  removeTimer(kLivesTimer);
  // removeTimer publishes nothing, so the signal that setTimerZeroTime would have sent is sent
  // here.
  Hub::Publish(Signals::TimerSet{std::string(kLivesTimer)});
}

// Each life gained takes one life's seconds off the countdown. Lives beyond the maximum are lost,
// as the time left stops at 0.
void Player::increaseLives(int amount) {
  SetSecondsUntilFullLives(getTimerSecondsRemaining(kLivesTimer) - std::int64_t{amount} * SecondsPerLife());
}

void Player::decreaseLives() {
  if (areLivesEnabled()) SetSecondsUntilFullLives(getTimerSecondsRemaining(kLivesTimer) + SecondsPerLife());
}

void Player::IncreaseEnergy(int amount) {
  increaseLives(amount);
  savePlayerData(false);
  Hub::Publish(Signals::PlayerEarnedEnergy{amount});
}

// Does not check that the lives are there; TrySpendEnergy does so first.
void Player::SpendEnergy(int amount, EnergyUsages context) {
  for (int spent = 0; spent < amount; ++spent) decreaseLives();
  stats.lifetime.energySpent = Math::SaturatingAdd(stats.lifetime.energySpent, amount);
  Hub::Publish(Signals::PlayerSpentEnergy{amount, context});
}

bool Player::TrySpendEnergy(int amount, EnergyUsages context) {
  if (!HasEnergy(amount)) return false;
  SpendEnergy(amount, context);
  return true;
}

std::string Player::getTimeToNextLifeAsString() const {
  const std::int64_t seconds =
      Countdowns::SecondsToNextLife(getTimerSecondsRemaining(kLivesTimer), SecondsPerLife());
  // Zero seconds means that no life is on its way. Otherwise 125 gives "02:05", and minutes run
  // past the hour: 3700 gives "61:40".
  if (seconds == 0) return "Full";
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Fills the lives rather than emptying them: 0 seconds until full.
void Player::cheatResetLives() { SetSecondsUntilFullLives(0); }

}  // namespace Vantu
