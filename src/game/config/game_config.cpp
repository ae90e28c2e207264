/*
 * Loads the balance document and turns it into typed records. The constructor registers the
 * object, reads the file and fills the cache, in that order. Creatures take a path of their own,
 * because their names are member names in the document and not fields.
 */
#include "game/config/game_config.h"

#include <stdexcept>

#include "core/extensions/text.h"
#include "game/config/game_config_fields.h"
#include "game/run.h"

namespace Vantu {
namespace {

std::string CreatureKey(std::string memberName) {
  constexpr std::string_view kPrefix = "creature_";
  // Each search resumes where the last prefix was cut. The match comes before the lower-casing and
  // is case-sensitive: "creature_Owl " becomes "owl".
  for (size_t at = memberName.find(kPrefix); at != std::string::npos; at = memberName.find(kPrefix, at)) {
    memberName.erase(at, kPrefix.size());
  }
  return Extensions::Trim(Extensions::ToLower(memberName));
}

}  // namespace

GameConfig::GameConfig() {
  instance = this;
  Game::setConfig(*this);
  // Has to be set before loadFromFile, and the cache can be filled only after that.
  filename = "balance";
  loadFromFile();
  CacheConfigData();
}

void GameConfig::CacheConfigData() {
  ReadJson(getJSON(), _cachedData);
  // Replaces the whole creature map. If this throws, the other records have already been updated.
  _cachedData.creatures = ParseCreatures(getJSON());
}

GameConfigData::Creatures GameConfig::ParseCreatures(const Json& document) {
  GameConfigData::Creatures creatures;
  for (const auto& [memberName, entry] : document["creatures"].Members()) {
    auto creature = FromJson<GameConfigData::Creature>(entry);
    creature.name = CreatureKey(memberName);
    for (const auto& [type, attack] : entry["attacks"].Members())
      creature.attack = {type, attack["turns"].AsInt()};

    // Compares cleaned names, so "creature_Owl" and "owl" clash.
    if (!creatures.TryAdd(creature.name, creature)) {
      throw std::runtime_error(
          fmt::format("The balance file has two creatures named \"{}\".", creature.name));
    }
  }
  return creatures;
}

}  // namespace Vantu
