// The battle file, assets/data/quests.json, as records whose fields are named as its keys.
#pragma once

#include <string>
#include <vector>

#include "battle/sequence/battle_difficulty_tiers.h"
#include "core/util/ranges.h"

struct QuestConfigData {
  struct Battle {
    static constexpr int defaultHealth = 130;
    static constexpr int defaultRedeals = 0;
    static constexpr float defaultMinimumLuck = 0.25f;
    static constexpr float defaultDynamicLuck = 0.5f;
    static constexpr float defaultAttemptsForBestMinimumLuck = 3;

    // Its place in the file or, in a remote override, the battle that it replaces.
    int index = -1;
    int difficulty = 0;
    int health = defaultHealth;  // the heroine's
    int redeals = defaultRedeals;
    bool bossBattle = false;
    std::string location;
    // One encounter string to a wave: creature names and "speech:TAG", with spaces between.
    std::vector<std::string> enemies;
    std::string forcedEnterHint;
    std::string forcedExitHint;
    std::string speechIntro;
    int minRedeals = 0;
    float km = defaultMinimumLuck;
    float kd = defaultDynamicLuck;
    float ks = defaultAttemptsForBestMinimumLuck;

    Vantu::BattleDifficultyTiers Difficulty() const { return Vantu::BattleDifficultyTiers{difficulty}; }
    std::vector<std::string> creatures() const;
  };

  struct BattleList {
    std::vector<Battle> battles;
  };

  // Health here is always a creature's base health.
  struct Generator {
    int seed = 0;
    IntRange idealCombinedEnemiesHealth;
    IntRange idealCombinedBossBattleEnemyHealth;
    IntRange maxWaveHealth;
    IntRange maxBossWaveHealth;
    IntRange bossWaveHealthMultiplier;
    int bossBattleInterval = 0;
    int doubleTeamProbability = 0;  // per cent
    int twinsProbability = 0;       // the per cent chance that twins are REFUSED
    int maxCreatureAppearancesPerBattle = 0;
  };

  struct Chapter {
    struct Task {
      std::string id;
      int pages = 0;
      std::string reward;
    };

    std::string id;
    std::vector<Task> tasks;
  };

  int version = 0;
  int forceRandomBattlesAfterIndex = 0;
  Generator generator;
  std::vector<Battle> Battles;
  std::vector<Chapter> chapters;
  // What all the tasks of all the chapters cost.
  int TotalPages = 0;
};

BOOST_DESCRIBE_STRUCT(QuestConfigData::Battle, (),
                      (index, difficulty, health, redeals, bossBattle, location, enemies, forcedEnterHint,
                       forcedExitHint, speechIntro, minRedeals, km, kd, ks))
BOOST_DESCRIBE_STRUCT(QuestConfigData::BattleList, (), (battles))
BOOST_DESCRIBE_STRUCT(QuestConfigData::Generator, (),
                      (seed, idealCombinedEnemiesHealth, idealCombinedBossBattleEnemyHealth, maxWaveHealth,
                       maxBossWaveHealth, bossWaveHealthMultiplier, bossBattleInterval, doubleTeamProbability,
                       twinsProbability, maxCreatureAppearancesPerBattle))
BOOST_DESCRIBE_STRUCT(QuestConfigData, (), (version, forceRandomBattlesAfterIndex, generator, Battles))
