// A save, in four parts. Copies of a SaveGameData share their parts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/storage/version.h"
#include "game/save/task_save_data.h"
#include "game/save/unknown_keys.h"
#include "player/save_version.h"
#include "player/user_stats.h"

namespace Orvia {

struct PlayerSaveData {
  struct Card {
    std::string name;
    int currentLevel = 0;
    int xp = 0;
    int shards = 0;

    bool operator==(const Card&) const = default;
  };

  struct Boost {
    std::string name;
    int value = 0;
  };

  struct ChestReward {
    int location = 0;
    std::string chestType;
  };

  struct Timer {
    std::string id;
    std::int64_t epochEndTime = 0;
  };

  // The most a timer may have left, however the clock is set.
  struct TimerLength {
    std::string id;
    std::int64_t seconds = 0;
  };

  struct TimerNotification {
    std::string id;
    std::string message;

    bool operator==(const TimerNotification&) const = default;
  };

  struct CreatureBattleScore {
    std::string creature;
    int score = 0;
  };

  struct CreatureUsage {
    std::string creature;
    int usageCount = 0;
  };

  struct LinkedAccount {
    std::string fbUserToken;  // Read from old saves, and never written.
  };

  struct ClaimedReward {
    std::string type;
    std::int64_t timestamp = 0;  // UTC
    std::string contents;
  };

  // Which copy of the game a save is, and the copies that it carried on from, newest first, so that one
  // made after another knows it. A save from before copies were named has no id, and is known by what it
  // holds.
  struct SaveHistory {
    std::optional<std::uint64_t> id;
    std::vector<std::uint64_t> past;

    bool operator==(const SaveHistory&) const = default;
  };

  // What earlier versions kept in place of the history; read and written back as it was, and weighed by
  // nothing.
  struct SaveLine {
    std::int64_t began = 0;  // 0 for a save without one
    int saves = 0;
    std::int64_t branchedFromLine = 0;
    int branchedFromSave = 0;

    bool operator==(const SaveLine&) const = default;
  };

  Modules::Versioning::Version firstClientVersion;
  BattleStats currentBattle;
  int saveVersion = kSaveVersion;
  int playerLevel = 0;  // the chapter
  int magic = 0;
  int gold = 0;
  int keys = 0;
  int pages = 0;
  int redeals = 0;
  int bonusTurns = 0;
  int chestSequence = 0;
  int battleIndex = 0;
  std::string displayName;
  UserPurchases purchases;
  UserEngagementLog engagementLog;
  std::vector<std::string> activeObjectives;
  std::vector<std::string> completedObjectives;
  std::vector<std::string> completedQuests;
  Vec3 rpgMapPosition;
  std::vector<Card> cards;
  std::vector<std::string> team;  // "" for a free slot
  std::vector<Boost> boosts;
  std::vector<ChestReward> chestRewards;
  std::vector<Timer> timers;
  std::vector<TimerNotification> timerNotifications;
  std::vector<TimerLength> timerLengths;
  std::vector<CreatureBattleScore> creatureBattleScores;
  std::vector<CreatureBattleScore> creatureBossBattleScore;
  LifetimeStats lifetimeStats;
  std::vector<CreatureUsage> creatureUsages;
  bool pushNotificationPromptServed = false;
  float iapEngagementSecsAcc = 0;
  int privacyPolicyOptInVersion = 0;
  std::int64_t lastPrizeWheelClaimUnixTime = 0;
  int starRating = 0;
  LinkedAccount linkedAccount;
  std::vector<std::string> surveyIds;
  std::vector<ClaimedReward> claimedRewards;
  SaveLine saveLine;
  SaveHistory saveHistory;  // Kept by the save service.
  UnknownKeys unknownKeys;
};
BOOST_DESCRIBE_STRUCT(PlayerSaveData::Card, (), (name, currentLevel, xp, shards))

struct MapSaveData {
  float cameraDistance = 0;
  Vec3 cameraFocus;
  UnknownKeys unknownKeys;
};

struct BinaryBlob {
  int version = 0;
  std::vector<std::uint8_t> data;

  static BinaryBlob Create(int version, std::vector<std::uint8_t> data) { return {version, std::move(data)}; }
};

struct QuestSaveData {
  int seed = 0;  // of the generated battles
  std::optional<BinaryBlob> battleLog;
  UnknownKeys unknownKeys;
};

struct SaveGameData {
  std::shared_ptr<PlayerSaveData> player;
  std::shared_ptr<TaskSaveData> task;
  std::shared_ptr<MapSaveData> map;
  std::shared_ptr<QuestSaveData> quest;

  // With four new parts.
  static SaveGameData Create() {
    return {std::make_shared<PlayerSaveData>(), std::make_shared<TaskSaveData>(),
            std::make_shared<MapSaveData>(), std::make_shared<QuestSaveData>()};
  }

  // The very same parts.
  bool operator==(const SaveGameData&) const = default;
};

}  // namespace Orvia
