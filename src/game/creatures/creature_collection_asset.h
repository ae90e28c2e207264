// The catalogue of creatures.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/creatures/creature_definition.h"
#include "platform/data/ordered_map.h"

class CreatureCollectionAsset {
 public:
  // A second definition of a code is logged and left out; a second of a name, or one without a code, throws.
  explicit CreatureCollectionAsset(std::vector<CreatureDefinition> definitions);

  // In the order they were given.
  std::vector<std::shared_ptr<CreatureDefinition>> CreatureDefinitions() const;

  // Null when there is none. Names match in any letter case.
  const CreatureDefinition* FindByName(std::string_view name) const;
  const CreatureDefinition* FindByCode(CreatureCodes code) const;
  bool Contains(std::string_view name) const { return FindByName(name) != nullptr; }

 private:
  OrderedMap<std::string, std::shared_ptr<CreatureDefinition>> definitionsByName;
  std::map<CreatureCodes, std::shared_ptr<CreatureDefinition>> definitionsByCode;
};
