/*
 * Turns one battle record into a playable battle and answers what a level asks of it: creature
 * names, scene, speeches and combat markers. The constructors copy fields out of the record into
 * public ones, while the record itself stays in _configData and goes on supplying minRedeals.
 * Encounter strings are lowered as they are stored and are split into names only when
 * getCreatureNames is called. When the record gives no location, generateRandomLocation has to run
 * before getSceneName, which works from that field.
 */
#include "battle/sequence/quest.h"

#include <algorithm>
#include <array>

#include "battle/encounter/objective_group.h"
#include "battle/encounter/objective_speech.h"
#include "battle/sequence/battle_locations.h"
#include "core/extensions/text.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "map/areas/level_area_controller.h"
#include "map/areas/marker_combat.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/scene/scenes.h"
#include "player/player.h"

namespace Vantu {
namespace {

constexpr int kMostSpeechVariants = 9;
constexpr int kMostSpeechLines = 19;

// Empty past the last one.
std::string SpeechLine(std::string_view tag, int variant, int line) {
  const std::string term = fmt::format("{}_{}_{:03}", tag, variant, line);
  return ScriptLocalization::Contains(term) ? ScriptLocalization::Get(term) : "";
}

}  // namespace

Quest::Quest(QuestConfigData::Battle record)
    : difficulty(record.bossBattle ? BattleDifficultyTiers::Boss : BattleDifficultyTiers::None),
      bossBattle(record.bossBattle),
      _configData(std::move(record)) {}

// The delegated constructor has already moved the record into _configData, so the body must read
// from there; the strings of the parameter are spent.
Quest::Quest(int index, Orvia::QuestTypes type, QuestConfigData::Battle record) : Quest(std::move(record)) {
  Type = type;
  uniqueIdentifier = name = fmt::format("battle{:04}", index);
  location = _configData.location;
  forcedEnterHint = _configData.forcedEnterHint;
  forcedExitHint = _configData.forcedExitHint;
  speechIntro = _configData.speechIntro;
  // A tier of None leaves the one that came from the boss flag, so a boss battle that states no
  // difficulty stays Boss.
  if (_configData.Difficulty() != BattleDifficultyTiers::None) difficulty = _configData.Difficulty();
  health = _configData.health;
  redeals = _configData.redeals;
  minimumLuck = _configData.km;
  dynamicLuck = _configData.kd;
  attemptsForBestMinimumLuck = _configData.ks;

  // Counts encounter strings, one to a wave, and not creatures: "wolf wolf" and "speech:hello
  // bear" make 2.
  creatureCount = static_cast<int>(_configData.enemies.size());
  for (const std::string& encounter : _configData.enemies) AddCreature(Extensions::ToLower(encounter));
}

std::string Quest::getQuestDescription() const {
  return ScriptLocalization::Get("QUEST_" + Extensions::ToUpper(uniqueIdentifier));
}

Quest::Names Quest::getCreatureNames(const Names& encounters) {
  Names names;
  for (const std::string& encounter : encounters) {
    for (const std::string& token : Extensions::Words(encounter)) {
      // Only the part before a colon is the name: "speech:hello wolf:2 bear" yields "wolf" and
      // "bear".
      const Names parts = Extensions::Words(token, ':');
      const bool isSpeech = parts.size() == 2 && parts[0] == "speech";
      if (!parts.empty() && !isSpeech) names.push_back(parts[0]);
    }
  }
  return names;
}

std::string Quest::getLocation() const { return Extensions::ToUpper(location); }

void Quest::generateRandomLocation() {
  if (!location.empty()) return;
  // The pick is stored, so a second call returns early and the battle keeps its place.
  location = Random::Pick(Locations::kForGeneratedBattles);
  Log::Info("RANDOM LOCATION : {}", location);
}

std::string Quest::getSceneName() const { return std::string(Locations::WoodOf(getLocation())); }

Node Quest::getCurrentEntrance() const { return FindObject(getDirectionAsString()); }

void Quest::onLevelStart() {
  if (LevelAreaController::instance) LevelAreaController::instance->addCreaturesToCombatMarkers(creatures);

  Player& player = Game::Player();
  // Only ever raises the count: with a minimum of 3, a player with 1 goes to 3 and one with 5
  // keeps 5.
  if (player.Redeals() < minRedeals()) player.SetRedeals(minRedeals());
}

void Quest::createSpeechObjective(Ref<ObjectiveGroup> group, std::string_view speechTag) const {
  const Ref<ObjectiveSpeech> speech = group->addSpeech("ObjectiveSpeech");
  if (!speech) return;

  // Each new attempt at the battle hears the next variant, while there is one.
  int variants = kMostSpeechVariants;
  while (variants > 1 && SpeechLine(speechTag, variants, 1).empty()) --variants;
  // With three variants, attempt 0 hears 1, attempt 2 hears 2 and attempt 7 stays on 3. The count
  // never drops below 1, so a tag without any text still gets here and simply adds no dialogue.
  const int variant = Math::Clamp(Game::Player().stats.currentBattle.attempts, 1, variants);

  for (int line = 1; line <= kMostSpeechLines; ++line) {
    std::string text = SpeechLine(speechTag, variant, line);
    // The first missing line ends the speech, so a gap in the numbering cuts off whatever follows
    // it.
    if (text.empty()) break;
    speech->addDialogue(std::move(text));
  }
}

Ref<MarkerCombat> Quest::getEmptyCombatMarker() {
  if (combatMarkers.empty()) return {};
  std::ranges::stable_sort(combatMarkers, {}, [](Ref<MarkerCombat> marker) { return marker->enemyCount(); });
  return Random::Pick(combatMarkers);
}

}  // namespace Vantu
