// Everything the one player has and has done. Reached as Game::Player().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/rules/suits.h"
#include "core/services/injection.h"
#include "core/storage/version.h"
#include "messaging/records/energy_usages.h"
#include "platform/data/ordered_map.h"
#include "platform/math/scalars.h"
#include "player/save_version.h"
#include "player/user_stats.h"

class Image;
class Label;
class MapHud;
class PlayerGiftChest;
class TeamSlots;
enum class CreatureCodes;
struct RewardContents;
struct TeamMember;

namespace Orvia {
struct PlayerSaveData;
struct SaveGameData;
struct UnknownKeys;
namespace Services::Tasks {
class ITasksService;
}
}  // namespace Orvia

namespace Services {
class ISaveGameService;
namespace Notification {
class INotificationHandler;
}
}  // namespace Services

namespace Signals {
struct CardCharged;
}

namespace Vantu {

class Card;
class DragDropCard;
class GameConfig;
class Quest;
class UIChestSlot;

class Player : public Tracked {
 public:
  using Cards = std::vector<Ref<Card>>;
  using CardTest = std::function<bool(const Card&)>;
  using Names = std::vector<std::string>;
  using Name = std::string_view;

  static constexpr int maxTeamMembers = 4;
  static constexpr int kChestSlots = 4;
  // The timer whose zero time is the moment that the lives are full again.
  static constexpr const char* kLivesTimer = "lives";
  static constexpr Modules::Versioning::Version DefaultClientVersion{1, 0, 0};

  Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;
  ~Player();

  // Once, when the services are up and before the save is loaded.
  void Initialise();
  // Once a frame, wherever the player is.
  void Update();

  // ---- Gold, pages and the lesser currencies. Spending what one has not got changes nothing and is false.

  Framework::IntProperty gold;
  Framework::IntProperty redeals;
  Framework::BoolProperty hasRedeals;
  int pages = 0;
  int keys = 0;
  int magic = 0;
  float cardCharge = 0;
  // Picked up in this battle, and banked only by winning it.
  int goldThisQuest = 0;

  Framework::IntProperty& Gold() { return gold; }
  int getGold() const { return gold; }
  bool canSpendGold(int amount) const { return getGold() >= amount; }
  void increaseGold(int amount);
  bool spendGold(int amount);

  int getGoldThisQuest() const { return goldThisQuest; }
  // Coins that land once the battle is won, as the last enemy's may, go straight into the purse, and are
  // saved.
  void increaseGoldThisQuest(int amount);
  void decreaseGoldThisQuest(int amount);

  // The pages in the purse, less any held by a building whose look is still being chosen.
  int getPages() const { return pages; }
  int Pages() const { return pages; }
  void increasePages(int amount = 1);
  bool spendPages(int count);
  // Pages paid for a new building leave the purse on screen at once, but every save counts them as the
  // player's until the building's task is done, in the save that records it: a game closed while its look
  // is being chosen finds them back. Holding more than the purse has holds nothing and is false.
  bool HoldPages(int count);
  void SpendHeldPages();
  // Into the purse again, once.
  void ReturnHeldPages();

  int Redeals() const { return redeals; }
  // Never below 0.
  void SetRedeals(int count);

  int getKeys() const { return keys; }
  void resetKeys() { keys = 0; }
  void increaseKeys();

  int getMagic() const { return magic; }
  bool canSpendMagic(int cost) const { return magic >= cost; }
  void spendMagic(int cost);
  float getCardCharge() const { return cardCharge; }
  void increaseCardCharge(float time);
  void spendCardCharge(float amount) { cardCharge -= amount; }
  void increaseMagicForCard(Ref<DragDropCard> card);

  int getBoostCount(Name boost) const { return boosts.ValueOr(boost, 0); }
  void addBoost(const std::string& boost, int count = 1) {
    int& owned = boosts[boost];
    owned = Math::SaturatingAdd(owned, count);
  }
  bool removeBoost(Name boost, int count = 1);

  // ---- Lives, also called energy. No count is kept: it follows from the time until they are full again.

  // Energy(), as of this frame.
  Framework::IntProperty energy;

  int MaxLives() const;
  int MaxEnergy() const { return MaxLives(); }
  int SecondsPerLife() const;
  int getLives() const;
  int Energy() const { return getLives(); }
  bool HasEnergy(int amount) const { return Energy() >= amount; }
  // The first two battles are free.
  bool areLivesEnabled() const { return _battleIndex > 1; }
  void increaseLives(int amount = 1);
  void decreaseLives();
  void IncreaseEnergy(int amount);
  void SpendEnergy(int amount, EnergyUsages context);
  bool TrySpendEnergy(int amount, EnergyUsages context);
  // "29:59", or "Full".
  std::string getTimeToNextLifeAsString() const;
  void cheatResetLives();

  // ---- In battle

  int health = 0;
  int maxHealth = 0;
  bool canTouchBoard = true;
  int turns = 3;
  int freeBonusTurns = 0;
  int bonusTurns = 0;
  int cardsRemaining = 20;
  // Loot that lies on the path.
  std::vector<Node> itemsForCollection;

  int getHealth() const { return health; }
  int Health() const { return health; }
  // What the current battle starts the player with.
  int getTotalHealthValue() const { return _questHealth; }
  void damageHealth(int damage, bool resetMultiplier = true);
  void increaseHealth(int increase);
  void resetHealth(bool animated = false);
  void reviveHealth(int value);
  // 1 at no health, easing to 0.5 at full health.
  float luckFactorBasedOnHealth() const;

  int getTurns() const { return turns; }
  void setStartingTurns(int count);
  int getFreeBonusTurns() const { return freeBonusTurns; }
  int getBonusTurns() const { return bonusTurns; }
  int getCardsRemaining() const { return cardsRemaining; }
  void prepareEverythingForNewBattle(int startTurns) { cardsRemaining = startTurns; }
  void dealCardFromDeck();

  void addItemForCollection(Node item);
  void removeItemForCollection(Node item);

  void onLevelStart();
  // Once a frame. Nothing that goes wrong in it leaves it.
  void updateInGame();
  // The battle is won: banks its gold, moves on to the next and saves.
  void CompleteBattle();

  // ---- The displays of the battle and of the map

  void refreshCurrencyUI();
  void refreshCurrencyUI_Map();
  void showHUD();
  float applyHealthCurve(float percent) const;
  float applyLevelCurve(float percent) const;

  // On the map only.
  Ref<::MapHud> MapHud() const;
  Node getPageIcon() const;
  Node getLivesIcon() const;
  Ref<UIChestSlot> getUIChestSlotAtIndex(int index) const;

  // The battle's health bar, handed over by its builder; `healed` is stretched over the part just healed.
  struct HealthBar {
    Node bar;
    Ref<Image> fill;
    Node heart;
    Ref<Label> value;
    Node healed;
  };
  void ShowHealthOn(const HealthBar& display);

  // The battle's display, handed over as it is built. There is no cards icon in this game's battle.
  Node healthBar;
  Node heartIcon;
  Node cardsIcon;
  Node dealButton;
  Node healthValueRT;

  // ---- Creature cards. Every card stays alive for the whole run, and names match in any letter case.

  const std::unique_ptr<TeamSlots> teamSlots;
  // The team as it fights in this battle, in slot order.
  Cards characterCards;
  Names cardsThisQuest;

  // The card also takes a free slot of the team.
  Ref<Card> unlockCard(Name name, bool addToCharacterCards = false);
  bool isCardLocked(Name name) const { return !hasUnlockedCard(name); }
  bool hasUnlockedCard(Name name) const { return static_cast<bool>(getUnlockedCardWithName(name)); }
  Ref<Card> getUnlockedCardWithName(Name name) const;
  Ref<Card> getLockedCardWithName(Name name) const;
  Ref<Card> getCardWithName(Name name) const;
  Ref<Card> FindUnlockedCard(const CardTest& test) const;
  Ref<Card> LookupUnlockedCreature(Name creatureName) const { return getUnlockedCardWithName(creatureName); }
  Ref<Card> LookupUnlockedCreature(CreatureCodes code) const;
  bool IsCreatureUnlocked(Name creatureName) const { return hasUnlockedCard(creatureName); }
  bool IsCreatureUnlocked(CreatureCodes code) const {
    return static_cast<bool>(LookupUnlockedCreature(code));
  }
  bool IsCardCharged(Name cardName) const;
  Names GetLockedCardsAtChapter(int chapter) const;
  int getUpgradableCardCount() const;
  int UnlockedCardCount() const { return static_cast<int>(unlockedCards.size()); }

  // The unlocked ones first.
  Cards AllCards() const;
  const Cards& UnlockedCards() const { return unlockedCards; }
  Cards UnlockedCards(const CardTest& test) const;
  Cards UnlockedCards(Suits suit) const;
  const Cards& LockedCards() const { return lockedCards; }
  Cards LockedCards(const CardTest& test) const;
  Cards LockedCards(Suits suit) const;
  Names UnlockedCreatureNames() const;
  void addCardThisQuest(std::string name) { cardsThisQuest.push_back(std::move(name)); }

  void setTeamMember(int slotID, const TeamMember& member);
  // Puts the team's creatures on the board.
  void addCharacterCards();
  // One more joins in mid-battle, which also refills the player's health.
  void addCharacterCard(Ref<Card> cardToAdd, float delay = 0);
  static void ResetCharacterCards(const Cards& cards);
  const Cards& CharacterCards() const { return characterCards; }
  int characterCardCount() const { return static_cast<int>(characterCards.size()); }
  // Empty outside the list.
  Ref<Card> getCharacterCardAtIndex(int index) const;
  // Any of them when all are weakened.
  Ref<Card> getRandomCharacterUnaffectedByWeakness() const;

  // How often each enemy was defeated, by its exact name.
  int getCreatureBattleScore(Name creature) const { return creatureBattleScore.ValueOr(creature, 0); }
  int getCreatureBossBattleScore(Name creature) const { return creatureBossBattleScore.ValueOr(creature, 0); }
  void increaseCreatureBattleScore(const std::string& creature) {
    int& score = creatureBattleScore[creature];
    score = Math::SaturatingAdd(score, 1);
  }
  void increaseCreatureBossBattleScore(const std::string& creature) {
    int& score = creatureBossBattleScore[creature];
    score = Math::SaturatingAdd(score, 1);
  }
  bool encounteringNewCreature(const Names& creatures) const;
  // Throws for an empty list.
  std::string getCreatureWithLowestScore(const Names& creatures) const;

  // The creature that winning this battle unlocks; empty for none.
  std::string bossBattleCardUnlock;
  void addBossBattleCardUnlock(Name creatureName);
  const std::string& getBossBattleCardUnlock() const { return bossBattleCardUnlock; }

  // ---- Progress. The battle index counts battles won; chapters count from 1.

  Framework::IntProperty chapterIndex;
  // BattleIndex(), as of this frame.
  Framework::IntProperty observableBattleIndex;
  Vec3 rpgMapPosition{-103, 0, 571.5f};
  std::string lastLocationPlayed;

  int BattleIndex() const { return _battleIndex; }
  int getBattleIndex() const { return _battleIndex; }
  void increaseBattleIndex() { _battleIndex = Math::SaturatingAdd(_battleIndex, 1); }
  void ForceBattleIndex(int index) { _battleIndex = index; }
  // Nothing is saved from here on.
  void setBattleIndex_DebuggingOnly(int index);
  bool completedBattleAtIndex(int index) const { return _battleIndex >= index; }
  int MaxBattleIndex() const;
  int RemainingBattleCount() const { return MaxBattleIndex() - _battleIndex; }
  bool HasMoreBattles() const;
  bool IsOnBoarded() const;

  int CurrentChapter() const { return _currentChapter; }
  void SetCurrentChapter(int chapter);
  int CurrentChapterIndex() const { return chapterIndex; }
  int MaxChapters() const { return _cachedMaxChapters; }
  bool HasFinishedChapters() const { return _currentChapter >= MaxChapters(); }
  int RemainingChapterCount() const;
  void IncreaseChapter();
  bool isRegionUnlocked(Name regionName) const;
  int getPlayerWonderForCurrentLevel() const;

  bool isActiveObjective(Name name) const;
  void addObjective(Name name);
  bool hasCompletedObjective(Name name) const;
  void setObjectiveComplete(Name name);
  bool hasCompletedQuest(Name name) const;
  void setQuestComplete(Name name);

  void setRPGMapPosition(Vec3 position) { rpgMapPosition = position; }
  Vec3 getRPGMapPosition() const { return rpgMapPosition; }
  void setLastLocationPlayed(std::string location) { lastLocationPlayed = std::move(location); }
  const std::string& getLastLocationPlayed() const { return lastLocationPlayed; }

  // ---- Real-time timers, in seconds since 1970 on the LOCAL clock, before it too: a clock may say 1969.
  //
  // Each also keeps its length, the most it may have left. A clock put back would otherwise stretch a
  // countdown by as much: reading one brings its zero time in to no more than its length from now, and
  // it runs on from there.

  const OrderedMap<std::string, std::int64_t>& Timers() const;
  bool hasTimer(Name key) const { return realTimers.Contains(key); }
  EpochTimestamp getTimerZeroTime(Name key) const;
  std::int64_t getTimerSecondsRemaining(Name key) const;
  bool HasTimerExpired(Name key) const { return getTimerSecondsRemaining(key) == 0; }
  // Its length is what is left of it now, unless the owner says how long it may run.
  void setTimerZeroTime(std::string key, EpochTimestamp timestamp,
                        std::optional<std::int64_t> longestSeconds = std::nullopt);
  // The message is shown as a notification if the timer runs out while the game is suspended.
  void setTimerZeroTime(std::string key, std::int64_t seconds, std::string msg);
  void removeTimer(Name key);

  void SchedulePersistedNotifications();
  void ClearLocalNotifications();

  // ---- Chests and rewards

  struct ClaimedReward {
    std::string type;
    UtcTime timestamp;
    std::string contents;
  };

  // When not empty, the kind of the next chest.
  std::string forcedChestReward;

  std::optional<std::string> getChestReward(int location) const;
  void setChestReward(int location, std::string chestType) {
    chestRewards.Set(location, std::move(chestType));
  }
  void removeChestReward(int location);
  // -1 when all are taken.
  int getFirstAvailableChestSlot() const;
  bool hasAvailableChestSlot() const { return getFirstAvailableChestSlot() >= 0; }
  bool isCurrentlyUnlockingChest() const;
  std::string getNextChestInSequence() const;
  void advanceChestSequence();
  void addChestReward();
  int getLastChestRewardIndex() const { return lastChestRewardIndex; }
  void clearLastChestRewardIndex() { lastChestRewardIndex = -1; }

  void ClaimReward(const RewardContents& reward, std::string type);
  const std::vector<ClaimedReward>& ClaimedRewards() const { return _claimedRewards; }
  void ClaimFreeGifts(const PlayerGiftChest& gift);

  // ---- The person behind the heroine

  struct UserSurveys {
    Names servedIds;  // each once
  };

  UserStats stats;
  UserSession session;
  UserPurchases purchases;
  UserSurveys surveys;
  int PrivacyPolicyOptInVersion = 0;
  std::int64_t lastPrizeWheelClaimUnixTime = 0;
  bool ABTEST_AdsEnabled = true;

  const std::string& DisplayName() const { return _displayName; }
  void SetDisplayName(Name name);
  static std::string SanitiseDisplayName(Name name);
  // 0 until the player has rated the game.
  int StarRating() const { return _starRating; }
  void setStarRating(int value);
  void AgreePrivacyPolicy();
  const Modules::Versioning::Version& FirstClientVersion() const { return _firstClientVersion; }

  // Kept with the device's credentials, and never in a save.
  std::string FacebookUserToken() const;
  void SetFacebookUserToken(Name token);

  // ---- The save

  // Does nothing before Initialise.
  void savePlayerData(bool uploadToServer, std::string reason = "unknown");
  Orvia::PlayerSaveData GenerateSaveData(bool isNewUser) const;
  void ApplySaveData(const Orvia::PlayerSaveData& file);

 private:
  using Scores = OrderedMap<std::string, int>;

  void OnGameConfigChanged(const GameConfig& config);
  static std::string NameKeptOnDevice();
  void OnDisplayNameChanged();
  void OnCurrentQuestChanged();
  void OnCardCharged(const Signals::CardCharged& signal);
  void OnBattleBegin() { session.IsBattling = true; }
  void OnBattleContinued() { session.IsBattling = true; }
  void OnBattleQuit() { session.IsBattling = false; }
  void OnLevelEnded() { session.IsBattling = false; }
  void OnPlayerSpent() { savePlayerData(true); }

  void SetSecondsUntilFullLives(std::int64_t seconds);
  std::int64_t WithinLength(Name key, std::int64_t zeroTime, std::int64_t now) const;
  // The longest that one of the player's own timers can run, which a save cannot lengthen.
  std::optional<std::int64_t> LongestTimer(Name key) const;
  static std::int64_t Now();

  void TakeUpBattleDisplay();
  void RefillHealth();
  void AimHealthBar();
  void MoveHealthBar();
  void ShowHealth(int shown) const;
  int ShownHealth() const;
  void UpdateCharacterCards();

  Ref<Card> MakeCard(Name name);
  void GiveStarterCard(Name name);
  void PutInSlot(int slot, std::string creature);
  void createLockedCardsData();

  void OnSave(Orvia::SaveGameData& data, bool isNewUser);
  void OnLoad(const Orvia::SaveGameData& data);
  void ApplyCards(const Orvia::PlayerSaveData& file);
  void ApplyTimers(const Orvia::PlayerSaveData& file);
  void ApplyHistory(const Orvia::PlayerSaveData& file);

  Ref<Services::ISaveGameService> saveGameService;
  Ref<Services::Notification::INotificationHandler> _notificationService;
  Ref<Orvia::Services::Tasks::ITasksService> _taskService;
  INJECTED_SERVICES(saveGameService, _notificationService, _taskService)

  Framework::StringProperty _displayName;
  Modules::Versioning::Version _firstClientVersion = DefaultClientVersion;
  // From the win's save to the next battle's start: what is picked up now is banked as it lands.
  bool _battleBanked = false;
  int saveGameVersion = Orvia::kSaveVersion;  // as the save loaded says, which may be newer
  // Out of `pages` for a building still being chosen, and in every save's pages.
  int _pagesHeld = 0;
  // What a newer version kept in the player's part of the save, to be written back as it was.
  std::shared_ptr<const Orvia::UnknownKeys> _unknownSaveKeys;
  int _starRating = 0;

  int _battleIndex = 0;
  int _currentChapter = 1;
  int _cachedMaxChapters = 1;
  Names activeObjectives;
  Names completedObjectives;
  Names completedQuests;

  // A load may drop a card from both lists while a screen still shows it, so the lists own nothing.
  std::vector<std::shared_ptr<Card>> _everyCardMade;
  Cards unlockedCards;
  Cards lockedCards;
  Scores boosts;
  Scores creatureBattleScore;
  Scores creatureBossBattleScore;

  // Brought in as they are read, so mutable.
  mutable OrderedMap<std::string, std::int64_t> realTimers;
  mutable OrderedMap<std::string, std::int64_t> realTimerLengths;
  OrderedMap<std::string, std::string> realTimerNotifications;
  OrderedMap<int, std::string> chestRewards;
  int chestSequence = 0;
  int lastChestRewardIndex = -1;
  std::vector<ClaimedReward> _claimedRewards;

  int _questHealth = 0;
  // Shares of the health bar: where its last change began, where it stands, and where it is going.
  float healthPercentStart = 0;
  float healthPercent = 0;
  float healthPercentTarget = 0;
  float healthCurveFactor = 0;
  float levelCurveFactor = 0;
  float lastPowerFlashTime = 0;
  Ref<Image> healthBarImage;
  Ref<Label> healthValue;
  Node healthUpFXRT;
};

}  // namespace Vantu
