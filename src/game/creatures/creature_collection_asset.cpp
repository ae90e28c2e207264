/*
 * Builds two indexes over the same shared definitions, one by lower-case name and one by code. The
 * constructor is the only place that fills them, and lookups hand out plain pointers that the
 * catalogue keeps alive.
 */
#include "game/creatures/creature_collection_asset.h"

#include <stdexcept>

#include "core/extensions/text.h"
#include "platform/base/log.h"

CreatureCollectionAsset::CreatureCollectionAsset(std::vector<CreatureDefinition> definitions) {
  for (CreatureDefinition& given : definitions) {
    // A misspelt code is read as none, which saves would then keep as another creature's.
    if (given.code == CreatureCodes::None)
      throw std::invalid_argument(fmt::format("The creature \"{}\" has no code.", given.name));
    // Checked before the name, so an entry that repeats both code and name is logged and skipped,
    // not thrown.
    if (const CreatureDefinition* earlier = FindByCode(given.code)) {
      Log::Error("Duplicate creature definition in `{}`. Creature code `{}` already added for `{}`",
                 given.name, given.code, earlier->name);
      continue;
    }
    // The given entry is emptied by this move, so later steps read the name and code from
    // definition.
    const auto definition = std::make_shared<CreatureDefinition>(std::move(given));
    if (!definitionsByName.TryAdd(Extensions::ToLower(definition->name), definition)) {
      throw std::invalid_argument(fmt::format("Two creatures are named \"{}\".", definition->name));
    }
    definitionsByCode.emplace(definition->code, definition);
  }
}

std::vector<std::shared_ptr<CreatureDefinition>> CreatureCollectionAsset::CreatureDefinitions() const {
  std::vector<std::shared_ptr<CreatureDefinition>> definitions;
  // Walks the name index, as the one by code is sorted by code.
  for (const auto& [name, definition] : definitionsByName) definitions.push_back(definition);
  return definitions;
}

const CreatureDefinition* CreatureCollectionAsset::FindByName(std::string_view name) const {
  return definitionsByName.ValueOr(Extensions::ToLower(name), nullptr).get();
}

const CreatureDefinition* CreatureCollectionAsset::FindByCode(CreatureCodes code) const {
  const auto found = definitionsByCode.find(code);
  return found == definitionsByCode.end() ? nullptr : found->second.get();
}
