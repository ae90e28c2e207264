// A JSON file of assets/data/, read by dotted path: getInt("chests.basic.cards", 0).
//
// Only an absent path gives a call's default; a value of the wrong kind gives 0, false or "".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/tracked.h"
#include "platform/data/json.h"

namespace Vantu {

class GenericConfig : public Tracked {
 public:
  using Text = std::string_view;

  GenericConfig();
  virtual ~GenericConfig() = default;

  // Without folder or extension.
  std::string filename;

  // A copy in the data folder, "<filename>_server.json", is preferred when its "version" is higher.
  // Both throw when the text is not JSON.
  void loadFromFile();
  void loadFromString(Text text);

  const Json& getJSON() const { return json; }

  // Null when absent. A path that runs on below something that is no object stops there.
  const Json* traverseJSON(Text path) const;
  const Json* getObject(Text path) const;
  int getArrayLength(Text path) const;
  int getObjectLength(Text path) const;

  int getInt(Text path, int fallback = 0) const;
  float getFloat(Text path, float fallback = 0) const;
  bool getBool(Text path, bool fallback = false) const;
  std::string getString(Text path, Text fallback = {}) const;

  // An index outside the array reads the nearer end.
  int getIntFromArray(Text path, int index) const;
  std::string getStringFromArray(Text path, int index) const;

  // An object's keys in file order; empty for anything else.
  std::vector<std::string> getAllStrings(Text path) const;
  std::optional<std::string> getString_RandomKey(Text path) const;
  // Each key's value is its weight.
  std::optional<std::string> getString_RandomChance(Text path) const;

  // "creatures.<creature>.<key>", or else what the highest entry of its "levels" up to `level` says.
  // The creature goes by its full key, "creature_bat".
  const Json* getCreatureValue(Text creature, int level, Text key) const;
  const Json* getCreatureObject(Text creature, int level, Text key) const;
  std::string getCreatureString(Text creature, int level, Text key, Text fallback = {}) const;
  int getCreatureInt(Text creature, int level, Text key, int fallback = 0) const;
  int getCreatureRaw(Text creature, int level, Text key, int fallback = 0) const;
  bool getCreatureBool(Text creature, int level, Text key, bool fallback = false) const;
  float getCreatureFloat(Text creature, int level, Text key, float fallback = 0) const;
  std::optional<std::string> getCreatureString_RandomChance(Text creature, int level, Text key) const;

  // The same for "player.<key>", by the player's chapter.
  const Json* getPlayerValue(Text key) const;
  const Json* getPlayerObject(Text key) const;
  std::string getPlayerString(Text key, Text fallback = {}) const;
  int getPlayerInt(Text key, int fallback = 0) const;
  bool getPlayerBool(Text key, bool fallback = false) const;
  float getPlayerFloat(Text key, float fallback = 0) const;

 private:
  void PreferServerCopy();
  const Json* ValueAtLevel(Text owner, int level, Text key) const;

  Json json;
};

}  // namespace Vantu
