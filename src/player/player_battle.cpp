/*
 * Runs the player's side of a battle: onLevelStart readies team, stats and health, updateInGame
 * moves the display each frame, and CompleteBattle banks the gold and saves. Health is kept twice,
 * as the true number and as shares of the bar. Methods that change it set the number at once and
 * aim the bar at a target, which MoveHealthBar then approaches frame by frame.
 * OnCurrentQuestChanged has to set _questHealth before resetHealth takes it as the full amount.
 */
#include <algorithm>

#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "core/extensions/lists.h"
#include "core/logging/channel_logger.h"
#include "core/util/interpolate.h"
#include "fx/sprites/animated_fx.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "messaging/signals/battle.h"
#include "platform/math/scalars.h"
#include "platform/render/shaders.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

const Framework::ChannelLogger logger("Player", Color::Hex(0xFFEB04));

constexpr int kCardsAtLevelStart = 25;
constexpr float kSecondsToCrossHealthBar = 0.65f;
constexpr float kSecondsBetweenPowerFlashes = 2;

// A whole of 0 gives 0 rather than a division by zero, as when maxHealth is not set yet.
float Share(int part, int whole) {
  return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

// ---- From the start of a battle to its end

void Player::onLevelStart() {
  // Cleared before the quest's own onLevelStart, so anything it sets here lasts; cardCharge, magic
  // and itemsForCollection are cleared after it, so anything it put there would be lost.
  bossBattleCardUnlock.clear();
  forcedChestReward.clear();
  cardsThisQuest.clear();
  freeBonusTurns = Game::Config().getInt("player.freeBonusTurns", 1);
  cardsRemaining = kCardsAtLevelStart;
  goldThisQuest = 0;
  _battleBanked = false;
  clearLastChestRewardIndex();

  QuestSystem& battles = Game::QuestSystem();
  battles.calculateEnemyLevels();
  // Attempts add up over retries until CompleteBattle clears them, while currentBattleAttempt
  // starts afresh with each try.
  stats.currentBattle.attempts = Math::SaturatingAdd(stats.currentBattle.attempts, 1);
  stats.currentBattleAttempt = {};
  if (const Ref<Quest> quest = battles.getCurrentQuest()) {
    battles.setQuestInProgress(true);
    quest->onLevelStart();
  }
  savePlayerData(false, "level start");

  addCharacterCards();
  cardCharge = 0;
  magic = 0;
  itemsForCollection.clear();
  TakeUpBattleDisplay();
  resetHealth();
  if (Game::freeRoamController) Game::freeRoamController->onLevelStart();
}

void Player::updateInGame() {
  try {
    Shaders::Globals().SetFloat("_vrin_globalTime", 0);
    MoveHealthBar();
    UpdateCharacterCards();
  } catch (const std::exception& error) {
    logger.Error("Suppressing exception in updateInGame", error);
  }
}

void Player::UpdateCharacterCards() {
  // Decided once before the loop, so that all the team's cards flash in the same frame.
  const bool flashes = Time::Now() - lastPowerFlashTime > kSecondsBetweenPowerFlashes;
  if (flashes) lastPowerFlashTime = Time::Now();
  for (const Ref<Card> card : characterCards) {
    card->Update();
    if (flashes) card->updateSpecialPowerFlash();
  }
}

void Player::CompleteBattle() {
  increaseGold(goldThisQuest);
  _battleBanked = true;
  // Published before increaseBattleIndex, so the signal carries the index of the battle just won.
  // The save comes last, to include the gold, the cleared stats and the new index.
  Hub::Publish(Signals::PlayerBattleEnd(true, this, _battleIndex, Game::QuestSystem().CurrentQuest()));
  stats.currentBattle = {};
  stats.currentBattleAttempt = {};
  increaseBattleIndex();
  savePlayerData(true);
}

void Player::OnCurrentQuestChanged() {
  const Ref<Quest> quest = Game::QuestSystem().quest;
  // Only the full amount changes here; health and maxHealth follow at the next reset, revive or
  // refill.
  _questHealth = quest ? quest->health : QuestConfigData::Battle::defaultHealth;
}

void Player::OnCardCharged(const Signals::CardCharged& signal) {
  SessionStats::MapStats& map = session.stats.map;
  map.shardsEarned = Math::SaturatingAdd(map.shardsEarned, 1);
  if (signal.card->stats.hasPowerCharged()) map.specialsEarned = Math::SaturatingAdd(map.specialsEarned, 1);
}

void Player::setStartingTurns(int count) {
  turns = count;
  refreshCurrencyUI();
}

void Player::dealCardFromDeck() {
  if (turns + freeBonusTurns + bonusTurns != 0) Game::Board()->dealCardFromDeck();
}

void Player::addItemForCollection(Node item) {
  if (!Extensions::Contains(itemsForCollection, item)) itemsForCollection.push_back(item);
}

void Player::removeItemForCollection(Node item) { std::erase(itemsForCollection, item); }

// ---- Health

void Player::damageHealth(int damage, bool resetMultiplier) {
  // Takes no more than is left: 15 damage at 10 health removes 10 and ends at 0.
  health -= std::min(health, damage);
  AimHealthBar();
  if (resetMultiplier && Game::Board()) Game::Board()->resetMultiplier();
}

void Player::increaseHealth(int increase) {
  health = std::min(maxHealth, health + increase);
  AimHealthBar();
  if (const auto sparkle = healthUpFXRT ? healthUpFXRT->Get<AnimatedFX>() : nullptr)
    sparkle->replayAnimation();
}

void Player::resetHealth(bool animated) {
  health = maxHealth = _questHealth;
  // When animated, healthPercent stays where it was and MoveHealthBar carries it up to 1.
  if (!animated) healthPercent = 1;
  healthPercentStart = healthPercentTarget = 1;
  refreshCurrencyUI();
}

// A revive worth more than the battle's health only fills it.
void Player::reviveHealth(int value) {
  health = std::min(value, _questHealth);
  maxHealth = _questHealth;
  healthPercentStart = 0;
  // Uses the uncapped value, hence the clamp: 30 of 120 aims at 0.25, and 150 of 120 at 1 instead
  // of 1.25.
  healthPercentTarget = Math::Clamp01(Share(value, _questHealth));
  refreshCurrencyUI();
}

void Player::RefillHealth() {
  // Must be read before health is overwritten below: at 30 of 120 the bar climbs from 0.25 to 1.
  healthPercent = Share(health, _questHealth);
  healthPercentTarget = 1;
  health = maxHealth = _questHealth;
  refreshCurrencyUI();
}

float Player::luckFactorBasedOnHealth() const {
  return Interpolate::easeInOutQuad(1, 0.5f, Math::Clamp01(Share(health, maxHealth)));
}

// ---- The battle's display

void Player::ShowHealthOn(const HealthBar& display) {
  healthBar = display.bar;
  healthBarImage = display.fill;
  heartIcon = display.heart;
  healthValue = display.value;
  healthValueRT = display.value ? display.value->Object() : Node{};
  healthUpFXRT = display.healed;
}

void Player::TakeUpBattleDisplay() {
  const Ref<GameBoard> board = Game::Board();
  dealButton = board ? board->dealCardButton : Node{};
  if (healthUpFXRT) healthUpFXRT->SetActive(false);
}

void Player::showHUD() {
  for (const Node part : {healthBar, heartIcon, cardsIcon, dealButton}) {
    if (part) part->SetActive(true);
  }
  for (const Ref<Card> card : characterCards) {
    if (card->cardImage) card->cardImage->SetActive(true);
  }
}

void Player::refreshCurrencyUI() {
  if (Game::getMapController()) return refreshCurrencyUI_Map();
  if (!healthValue) return;

  ShowHealth(ShownHealth());
  if (healthUpFXRT) {
    healthUpFXRT->SetAnchors({applyHealthCurve(healthPercentStart), 0.5f},
                             {applyHealthCurve(healthPercentTarget), 0.5f});
  }
}

void Player::AimHealthBar() {
  // Starts from where the bar stands, even in mid-move, so a second hit carries on without a jump.
  // Call it after health has changed.
  healthPercentStart = healthPercent;
  healthPercentTarget = Share(health, maxHealth);
  refreshCurrencyUI();
}

// A wound empties the bar at once while the number counts down; healing raises both together.
void Player::MoveHealthBar() {
  if (healthPercent != healthPercentTarget) {
    // A full bar takes 0.65 seconds to cross. After a wound from 1 to 0.4 the fill drops to 0.4 at
    // once, as the smaller of the two, while healthPercent needs about 0.39 seconds to get there.
    healthPercent =
        Math::MoveTowards(healthPercent, healthPercentTarget, Time::Delta() / kSecondsToCrossHealthBar);
    if (healthBarImage)
      healthBarImage->fillAmount = applyHealthCurve(std::min(healthPercent, healthPercentTarget));
  }
  ShowHealth(ShownHealth());
}

// A wound counts down from where the bar stood, so the number never shows the end of it first.
int Player::ShownHealth() const {
  // Wounded from 100 to 40 of 100, with the bar at 0.75, this gives 75, and 40 at the end. After
  // healing, health is the larger and shows at once.
  return std::max(health, Math::TruncateToInt(healthPercent * static_cast<float>(_questHealth)));
}

void Player::ShowHealth(int shown) const {
  if (healthValue) healthValue->text = fmt::format("<sprite name=shield>{} / {}", shown, _questHealth);
}

float Player::applyHealthCurve(float percent) const {
  const float share = Math::Clamp01(percent);
  // A factor of 0 leaves the share as it is and 1 gives the full ease; an empty or full bar stays
  // so at either.
  return Math::Lerp(share, Interpolate::easeOutSine(0, 1, share), healthCurveFactor);
}

float Player::applyLevelCurve(float percent) const {
  const float share = Math::Clamp01(percent);
  return Math::Lerp(share, Interpolate::easeOutQuad(0, 1, share), levelCurveFactor);
}

}  // namespace Vantu
