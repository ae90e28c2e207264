/*
 * Formats a creature's lower-case name with its release state.
 */
#include "game/creatures/creature_definition.h"

#include "core/extensions/text.h"

std::string CreatureDefinition::ToString() const {
  return fmt::format("{} ({})", Extensions::ToLower(name), IsReleased ? "Released" : "Unreleased");
}
