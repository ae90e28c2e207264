// The player's making, and the person behind the heroine. The other topics each have a source of their own.

#include "player/player.h"

#include "battle/sequence/quest_system.h"
#include "core/extensions/text.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "messaging/signals/app.h"
#include "messaging/signals/battle.h"
#include "messaging/signals/economy.h"
#include "online/notifications/notification_handler.h"
#include "platform/device/credentials.h"
#include "platform/math/scalars.h"
#include "screens/social_manager.h"
#include "tasks/tasks_service.h"
#include "team/team_slots.h"

namespace Vantu {
namespace {

constexpr int kHealthOutsideBattle = 100;
// Tokens are stored under this name, so a new one would no longer find those already kept.
constexpr std::string_view kFacebookTokenEntry = "linkedAccount.fbUserToken";

}  // namespace

// Reads the starting redeals from the configuration, which must therefore be available before a
// player is made.
Player::Player()
    : redeals(Game::Config().Data().player.startRedeals), teamSlots(std::make_unique<TeamSlots>()) {
  // Follows `redeals` by itself: true from 1 upwards, false at 0.
  hasRedeals.DataSource().Bind(redeals, [](int count) { return count > 0; });
  // Handed to Game before any subscription, so that a handler which asks Game for the player gets
  // this one.
  Game::setPlayer(*this);
  Game::QuestSystem().quest.Subscribe(this, &Player::OnCurrentQuestChanged, true);

  Hub::Subscribe(this, &Player::OnCardCharged);
  Hub::Subscribe<Signals::PlayerBattleBegin>(this, &Player::OnBattleBegin);
  Hub::Subscribe<Signals::PlayerBattleQuit>(this, &Player::OnBattleQuit);
  Hub::Subscribe<Signals::PlayerBattleEnd>(this, &Player::OnLevelEnded);
  Hub::Subscribe<Signals::PlayerBattleContinued>(this, &Player::OnBattleContinued);
  Hub::Subscribe<Signals::PlayerSpentOnRedeal>(this, &Player::OnPlayerSpent);
}

// Whatever it subscribed to goes quiet by itself.
Player::~Player() = default;

void Player::Initialise() {
  // Comes first, as it supplies the services used below, such as saveGameService.
  Framework::InjectServices(this);
  GiveStarterCard("orvia");
  createLockedCardsData();

  health = maxHealth = kHealthOutsideBattle;
  healthPercentStart = healthPercent = healthPercentTarget = 1;

  // Done before subscribing, so that filling in a missing name is not announced or saved as a
  // change of name.
  if (Extensions::IsBlank(DisplayName())) SetDisplayName(NameKeptOnDevice());
  _displayName.Subscribe(this, &Player::OnDisplayNameChanged);

  Game::SubscribeGameConfigUpdated({this, &Player::OnGameConfigChanged});
  saveGameService->Register({this, &Player::OnSave}, {this, &Player::OnLoad});
}

// Copies plain values into what others observe, so a change shows only at the next call.
void Player::Update() {
  observableBattleIndex = _battleIndex;
  energy = Energy();
}

void Player::OnGameConfigChanged(const GameConfig& config) {
  gold = config.Data().player.startGold;
  bonusTurns = config.getInt("player.startBonusTurns", 1);
  // Clamped, so a configured 1.4 counts as 1; 0.35 stands in when there is no such entry.
  healthCurveFactor = Math::Clamp01(config.getFloat("player.healthCurveFactor", 0.35f));
  levelCurveFactor = Math::Clamp01(config.getFloat("player.levelCurveFactor", 0));
  _cachedMaxChapters = config.getInt("player.maxLevel", 5);
}

void Player::savePlayerData(bool uploadToServer, std::string reason) {
  // Null until Initialise has injected it; a save asked for earlier is dropped.
  if (saveGameService) saveGameService->Save(uploadToServer, std::move(reason));
}

std::string Player::NameKeptOnDevice() { return SocialManager::LocalPlayerName(); }

std::string Player::SanitiseDisplayName(Name name) { return Extensions::Trim(name); }

void Player::SetDisplayName(Name name) {
  _displayName = SanitiseDisplayName(name);
  // Set here too, since Initialise calls this before OnDisplayNameChanged is subscribed.
  ScriptLocalization::SetKeyword("NAME", DisplayName());
}

void Player::OnDisplayNameChanged() {
  ScriptLocalization::SetKeyword("NAME", DisplayName());  // Before anyone hears of it.
  Hub::Publish(Signals::UserChangedPlayerName{DisplayName()});
  savePlayerData(true, "name change");
}

void Player::setStarRating(int value) {
  _starRating = value;
  savePlayerData(false);
}

void Player::AgreePrivacyPolicy() {
  // Keeps the version agreed to rather than a plain yes, so that a newer policy can be told apart.
  PrivacyPolicyOptInVersion = Game::Config().Data().privacyPolicy.latestVersion;
  savePlayerData(false, "privacy policy");
}

// An empty string stands for no token at all.
std::string Player::FacebookUserToken() const { return Credentials::Get(kFacebookTokenEntry).value_or(""); }

void Player::SetFacebookUserToken(Name token) {
  // Removes the entry instead of storing an empty one, in step with what the getter returns.
  if (token.empty()) {
    Credentials::Remove(kFacebookTokenEntry);
  } else {
    Credentials::Set(kFacebookTokenEntry, token);
  }
}

}  // namespace Vantu
