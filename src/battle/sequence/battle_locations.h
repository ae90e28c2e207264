// Where in the woods a battle can be fought: each location is an area of one wood, and the wood is chosen
// by which list holds it. The bake reads these lists to refuse a battle set in no area, so this includes
// nothing of the game.
#pragma once

#include <array>
#include <string_view>

namespace Vantu::Locations {

// The scenes of the two woods, whose plans are data/woods/NAME.json in lower case.
inline constexpr std::string_view kGloomwood = "Gloomwood";
inline constexpr std::string_view kUnderwood = "Underwood";

// In Gloomwood; every other location is in Underwood.
inline constexpr std::array<std::string_view, 4> kInGloomwood{"GRAVEYARD", "VINES_PATH", "CHESHIRES_TREE",
                                                              "TOMB"};
// For a battle that names none.
inline constexpr std::array<std::string_view, 3> kForGeneratedBattles{"TICKTOCKTRAIL", "TOADSTOOLCHASE",
                                                                      "TULGEYWOOD"};

// The wood of a location, given in upper case.
constexpr std::string_view WoodOf(std::string_view location) {
  for (const std::string_view gloomy : kInGloomwood) {
    if (gloomy == location) return kGloomwood;
  }
  return kUnderwood;
}

}  // namespace Vantu::Locations
