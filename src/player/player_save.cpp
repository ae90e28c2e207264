/*
 * Turns the player into a PlayerSaveData record and back. OnSave stores what GenerateSaveData
 * builds; OnLoad hands the record to ApplySaveData, which sets the plain fields and then has
 * ApplyCards, ApplyTimers and ApplyHistory do the rest. A field that is to survive a restart has
 * to be handled in both directions, and the order of several steps matters, above all where timers
 * are concerned.
 */
#include <algorithm>

#include "core/storage/client_version.h"
#include "game/save/save_game_data.h"
#include "player/player.h"
#include "team/card.h"
#include "team/team_slots.h"

namespace Vantu {
namespace {

using Orvia::PlayerSaveData;

// Appends without clearing, so it expects a list that is still empty, as those of a new record
// are.
template <class Record>
void CopyPairs(const auto& map, std::vector<Record>& records) {
  for (const auto& [key, value] : map) records.push_back({key, value});
}

// Clears first, so that entries absent from the save do not live on from the state before the
// load.
void Refill(OrderedMap<std::string, int>& map, const auto& records) {
  map.clear();
  for (const auto& [key, value] : records) map.Set(key, value);
}

// A file may claim any time, and milliseconds hold fewer years than seconds do.
UtcTime InstantOf(std::int64_t seconds) {
  // Seconds are multiplied by 1000 on the way to milliseconds; within this limit, about 9.2e15
  // either way, the product still fits in 64 bits.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / 1000;
  return UtcTime(std::chrono::seconds(std::clamp(seconds, -kLimit, kLimit)));
}

}  // namespace

void Player::OnSave(Orvia::SaveGameData& data, bool isNewUser) {
  data.player = std::make_shared<PlayerSaveData>(GenerateSaveData(isNewUser));
}

// Needs data.player to be set. Although data is const, the record it points to is not, and a
// missing name is filled in there before ApplySaveData reads it.
void Player::OnLoad(const Orvia::SaveGameData& data) {
  if (data.player->displayName.empty()) data.player->displayName = NameKeptOnDevice();
  ApplySaveData(*data.player);

  // The first two battles give these, and the later ones cannot be won without them.
  if (_battleIndex > 1) {
    // Has to come after ApplySaveData, which empties unlockedCards and sets the _battleIndex
    // tested above.
    GiveStarterCard("beetle");
    GiveStarterCard("bat");
  }
  // SetCurrentChapter already refreshed the UI during the load, but before gold and pages were
  // set; this shows the final values.
  refreshCurrencyUI();
}

// Held pages are saved as part of the purse: 7 left and 3 held are written as 10. If the game ends
// before the hold is settled, the next load gives them back. A new user gets the running client's
// version as the first one; others keep the one they loaded.
PlayerSaveData Player::GenerateSaveData(bool isNewUser) const {
  PlayerSaveData file{
      .firstClientVersion = isNewUser ? ClientVersion::current().Version.version : _firstClientVersion,
      .currentBattle = stats.currentBattle,
      .saveVersion = saveGameVersion,
      .playerLevel = _currentChapter,
      .magic = magic,
      .gold = gold,
      .keys = keys,
      .pages = Math::SaturatingAdd(pages, _pagesHeld),
      .redeals = redeals,
      .bonusTurns = bonusTurns,
      .chestSequence = chestSequence,
      .battleIndex = _battleIndex,
      .displayName = DisplayName(),
      .purchases = purchases,
      .engagementLog = stats.engagementLog,
      .activeObjectives = activeObjectives,
      .completedObjectives = completedObjectives,
      .completedQuests = completedQuests,
      .rpgMapPosition = rpgMapPosition,
      .lifetimeStats = stats.lifetime,
      .pushNotificationPromptServed = stats.pushNotificationPromptServed,
      .iapEngagementSecsAcc = stats.IapAccumEngagementSecsSincePurchase(),
      .privacyPolicyOptInVersion = PrivacyPolicyOptInVersion,
      .lastPrizeWheelClaimUnixTime = lastPrizeWheelClaimUnixTime,
      .starRating = _starRating,
      .surveyIds = surveys.servedIds,
  };

  for (const Ref<Card> card : unlockedCards) {
    file.cards.push_back(
        {card->name, card->stats.currentLevel, card->stats.xp, card->stats.powerShardsCollected});
  }
  // An empty slot gets an entry too, so that a position in the list is the slot number ApplyCards
  // reads back.
  for (int slot = 0; slot < maxTeamMembers; ++slot) {
    const TeamSlot& place = (*teamSlots)[slot];
    file.team.push_back(place.IsOccupied() ? place.Member().character : "");
  }
  CopyPairs(boosts, file.boosts);
  CopyPairs(chestRewards, file.chestRewards);
  // Timers() brings each zero time within its length and may update realTimerLengths as it does
  // so. The lengths are therefore copied after this line, to match the times saved.
  CopyPairs(Timers(), file.timers);
  CopyPairs(realTimerNotifications, file.timerNotifications);
  CopyPairs(realTimerLengths, file.timerLengths);
  CopyPairs(creatureBattleScore, file.creatureBattleScores);
  CopyPairs(creatureBossBattleScore, file.creatureBossBattleScore);
  for (const std::string& creature : stats.creatureUsages) {
    file.creatureUsages.push_back({creature, stats.creatureUsages[creature]});
  }
  for (const auto& [type, timestamp, contents] : _claimedRewards) {
    file.claimedRewards.push_back({type, EpochTimestamp(timestamp), contents});
  }
  // Gives back the unknown keys that ApplySaveData kept, so that loading and saving does not drop
  // them. The pointer is null until a save has been applied.
  if (_unknownSaveKeys) file.unknownKeys = *_unknownSaveKeys;
  return file;
}

// Overwrites the current state with the save's. Chest rewards go in before ApplyTimers, because
// LongestTimer looks up the chest in a slot to limit its timer; with the slot still empty that
// limit would be 0.
void Player::ApplySaveData(const PlayerSaveData& file) {
  _firstClientVersion = file.firstClientVersion;
  saveGameVersion = file.saveVersion;
  _unknownSaveKeys = std::make_shared<const Orvia::UnknownKeys>(file.unknownKeys);
  SetCurrentChapter(file.playerLevel);
  magic = file.magic;
  gold = file.gold;
  keys = file.keys;
  // The save's pages are the whole purse, any held when it was written among them.
  pages = file.pages;
  // A hold left standing would be added to the purse a second time by the next save or by
  // ReturnHeldPages.
  _pagesHeld = 0;
  SetRedeals(file.redeals);
  bonusTurns = file.bonusTurns;
  chestSequence = file.chestSequence;
  _battleIndex = file.battleIndex;
  _starRating = file.starRating;
  SetDisplayName(file.displayName);

  if (const std::string& token = file.linkedAccount.fbUserToken; !token.empty()) SetFacebookUserToken(token);
  stats.currentBattle = file.currentBattle;
  purchases = file.purchases;
  stats.engagementLog = file.engagementLog;
  activeObjectives = file.activeObjectives;
  completedObjectives = file.completedObjectives;
  completedQuests = file.completedQuests;
  rpgMapPosition = file.rpgMapPosition;

  ApplyCards(file);
  Refill(boosts, file.boosts);
  for (const auto& [slot, kind] : file.chestRewards) setChestReward(slot, kind);
  ApplyTimers(file);
  ApplyHistory(file);
}

void Player::ApplyCards(const PlayerSaveData& file) {
  unlockedCards.clear();
  for (const PlayerSaveData::Card& saved : file.cards) {
    CardStats& card = unlockCard(saved.name)->stats;
    // A saved level above the card's maximum is cut to it: 12 with a maximum of 10 loads as 10.
    card.currentLevel = std::min(saved.currentLevel, card.maxLevel);
    card.xp = saved.xp;
    card.powerShardsCollected = saved.shards;
  }
  // Stops at the shorter of the two, so a save with fewer team entries leaves the remaining slots
  // untouched.
  for (int slot = 0; slot < maxTeamMembers && slot < std::ssize(file.team); ++slot) {
    PutInSlot(slot, file.team[slot]);
  }
}

// A save from before timers kept their lengths gives each what it has left. Neither that nor a saved length
// makes one of the player's own timers run longer than it can: a chest of an hour is never a century away.
void Player::ApplyTimers(const PlayerSaveData& file) {
  const auto& notifications = file.timerNotifications;
  for (const auto& [id, endTime] : file.timers) {
    const auto notification = std::ranges::find(notifications, id, &PlayerSaveData::TimerNotification::id);
    if (notification == notifications.end()) {
      setTimerZeroTime(id, endTime);
    } else {
      setTimerZeroTime(id, endTime, notification->message);
    }
    // setTimerZeroTime has just set this length to the time left. A saved length replaces it, with
    // negatives raised to 0, and then the limit applies: 90000 saved for a chest that unlocks in
    // 3600 becomes 3600. Timers for which LongestTimer gives nothing keep theirs.
    std::int64_t* length = realTimerLengths.Find(id);
    if (!length) continue;
    const auto saved = std::ranges::find(file.timerLengths, id, &PlayerSaveData::TimerLength::id);
    if (saved != file.timerLengths.end()) *length = std::max<std::int64_t>(saved->seconds, 0);
    if (const std::optional<std::int64_t> longest = LongestTimer(id)) *length = std::min(*length, *longest);
  }
}

void Player::ApplyHistory(const PlayerSaveData& file) {
  Refill(creatureBattleScore, file.creatureBattleScores);
  Refill(creatureBossBattleScore, file.creatureBossBattleScore);
  stats.creatureUsages.Clear();
  for (const auto& [creature, count] : file.creatureUsages) stats.creatureUsages.Set(creature, count);

  stats.lifetime = file.lifetimeStats;
  stats.pushNotificationPromptServed = file.pushNotificationPromptServed;
  stats.iapAccumEngagementSecsSincePurchase = file.iapEngagementSecsAcc;
  PrivacyPolicyOptInVersion = file.privacyPolicyOptInVersion;
  lastPrizeWheelClaimUnixTime = file.lastPrizeWheelClaimUnixTime;
  surveys.servedIds = file.surveyIds;

  _claimedRewards.clear();
  for (const auto& [type, timestamp, contents] : file.claimedRewards) {
    _claimedRewards.push_back({type, InstantOf(timestamp), contents});
  }
}

}  // namespace Vantu
