// What a chest holds is drawn at the moment that it is opened.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/chests/contents_map.h"
#include "game/config/game_config_data.h"
#include "messaging/records/chest_contents.h"

namespace Vantu::ScriptHelpers {

// A kind that the balance file lacks is drawn as a basic chest.
ContentsMap generateChestContents(std::string_view chestType);
ContentsMap generateChestContents(const GameConfigData::ChestInfo& config);
// The richer the player, the lower the gold leans.
ContentsMap generateChestContents(const GameConfigData::ChestInfo& config, int startingGold);
ChestContents GenerateChestContents(const GameConfigData::ChestInfo& config);
ChestContents GenerateChestContents(const GameConfigData::ChestInfo& config, int startingGold);

ContentsMap ToDictionary(const ChestContents& contents);

// Those of that rarity whom the player has befriended, or beaten as a boss.
std::vector<std::string> buildPrizeForCardRarity(const std::vector<std::string>& potentialGachas,
                                                 std::string_view rarity);
// Leans low.
int GenerateGoldContent(int min, int max);
std::optional<std::string> getRandomKeyFromDictionary(const ContentsMap& dict);

// "common", "rare", "epic" or "legendary"; empty for what is no creature.
std::string RarityOf(std::string_view creature);
// A number of a kind's record in the balance file; 0 when there is none, so that a kind with no record
// (the developer's "magical") waits for nothing and opens at once.
int ChestSetting(std::string_view chestType, std::string_view field);

}  // namespace Vantu::ScriptHelpers
