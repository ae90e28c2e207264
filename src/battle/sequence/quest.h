// One battle: where it is fought, against whom, and with how much health and luck.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/sequence/quest_config_data.h"
#include "core/observables/observable.h"
#include "game/game_enums.h"
#include "platform/scene/component.h"

namespace Vantu {

class MarkerCombat;
class ObjectiveGroup;

class Quest : public Tracked {
 public:
  using Names = std::vector<std::string>;

  // A generated battle, which takes only the boss flag and the least redeals from its record.
  explicit Quest(QuestConfigData::Battle record);
  Quest(int index, Orvia::QuestTypes type, QuestConfigData::Battle record);

  // "battle0007"; empty for a generated battle.
  std::string uniqueIdentifier;
  std::string name;
  std::string location;
  int health = QuestConfigData::Battle::defaultHealth;
  int redeals = 0;
  BattleDifficultyTiers difficulty = BattleDifficultyTiers::None;
  Orvia::QuestTypes Type = Orvia::QuestTypes::Undefined;
  // A generated battle has none of these three.
  std::optional<float> minimumLuck;
  std::optional<float> dynamicLuck;
  std::optional<float> attemptsForBestMinimumLuck;
  std::string speechIntro;
  bool bossBattle = false;
  std::string forcedEnterHint;
  std::string forcedExitHint;
  int creatureCount = 0;
  // The encounter strings, one to a wave, in lower case.
  Names creatures;
  std::vector<Ref<MarkerCombat>> combatMarkers;

  const std::string& getUniqueIdentifier() const { return uniqueIdentifier; }
  const std::string& getName() const { return name; }
  std::string getQuestDescription() const;
  const QuestConfigData::Battle& ConfigData() const { return _configData; }
  int minRedeals() const { return _configData.minRedeals; }

  void AddCreature(std::string encounter) { creatures.push_back(std::move(encounter)); }
  // In order, with repeats, and without the speeches.
  Names getCreatureNames() const { return getCreatureNames(creatures); }
  static Names getCreatureNames(const Names& encounters);

  // In upper case; empty until there is one.
  std::string getLocation() const;
  // Leaves a location that is set.
  void generateRandomLocation();
  std::string getSceneName() const;
  std::string getDirectionAsString() const { return "FORWARDS"; }
  Node getCurrentEntrance() const;

  // Puts the enemies on the path, and tops up the player's redeals.
  void onLevelStart();
  void createSpeechObjective(Ref<ObjectiveGroup> group, std::string_view speechTag) const;
  Ref<MarkerCombat> getEmptyCombatMarker();

 private:
  QuestConfigData::Battle _configData;
};

using ObservableQuest = Framework::Observable<Ref<Quest>>;
using ObservableBattleDifficultyTiers = Framework::Observable<BattleDifficultyTiers>;

}  // namespace Vantu
