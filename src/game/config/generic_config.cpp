/*
 * Holds one parsed JSON document and answers typed questions about it. Loading replaces the whole
 * document, first with the shipped text and then, if it is newer, with the downloaded copy.
 * Lookups go through traverseJSON, which yields a pointer into the document or null, and small
 * helpers turn that pointer into a value or the caller's default. Creature and player lookups
 * first search the entries by level and then fall back to the plain path. Pointers to values
 * inside the document last only until the next load.
 */
#include "game/config/generic_config.h"

#include <algorithm>
#include <stdexcept>

#include "game/run.h"
#include "platform/device/content_folder.h"
#include "platform/device/data_folder.h"
#include "platform/random/random.h"
#include "player/player.h"

namespace Vantu {
namespace {

using Text = GenericConfig::Text;

// Only a null pointer selects the fallback here and in the three helpers below, so a 0, false or
// empty string written in the file wins over a default.
int IntOr(const Json* value, int fallback) { return value ? value->AsInt() : fallback; }
float FloatOr(const Json* value, float fallback) { return value ? value->AsFloat() : fallback; }
bool BoolOr(const Json* value, bool fallback) { return value ? value->AsBool() : fallback; }
std::string StringOr(const Json* value, Text fallback) {
  return value ? value->AsString() : std::string(fallback);
}
const Json* ObjectOrNull(const Json* value) { return value && value->IsObject() ? value : nullptr; }

// Clamps the index to the array: with three items, -1 reads item 0 and 7 reads item 2. The empty
// case has to leave first, because the upper bound would be -1, below the lower one, which
// std::clamp does not allow.
const Json* NearestItem(const Json* array, int index) {
  if (!array || array->Items().empty()) return nullptr;
  const Json::Array& items = array->Items();
  return &items[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(items) - 1)];
}

// Draws a key in proportion to its weight by walking a running sum. With weights a: 1 and b: 3 the
// total is 4; a draw of 0 gives a, and 1 to 3 give b. A key of weight 0 does not raise the sum and
// so is not picked.
std::optional<std::string> PickByWeight(const Json* weights) {
  if (!weights) return std::nullopt;
  int total = 0;
  for (const auto& [key, weight] : weights->Members()) total += weight.AsInt();

  // Without a positive total no range is drawn. If all weights are 0 the draw stays 0, no sum
  // exceeds it, and the result is empty.
  const int draw = total > 0 ? Random::Range(0, total) : 0;
  int reached = 0;
  for (const auto& [key, weight] : weights->Members()) {
    reached += weight.AsInt();
    if (draw < reached) return key;
  }
  return std::nullopt;
}

}  // namespace

GenericConfig::GenericConfig() { Log::Info("Creating config of some sort"); }

// The filename must be set before this call. The shipped file is required even when a downloaded
// copy exists, and it is loaded first because PreferServerCopy compares versions against it.
void GenericConfig::loadFromFile() {
  const std::string name = fmt::format("data/{}.json", filename);
  const std::optional<std::string> text = ContentFolder::Read(name);
  if (!text) throw std::runtime_error(fmt::format("The game's content lacks {}.", name));
  loadFromString(*text);
  PreferServerCopy();
}

// Parses into a local value, so text that fails to parse throws and leaves the earlier document in
// place.
void GenericConfig::loadFromString(Text text) {
  std::string error;
  std::optional<Json> parsed = Json::Parse(text, &error);
  if (!parsed)
    throw std::runtime_error(fmt::format("The configuration \"{}\" is not JSON: {}", filename, error));
  json = std::move(*parsed);
}

// A copy that is missing or does not parse is passed over silently, and the shipped document
// stays.
void GenericConfig::PreferServerCopy() {
  const std::optional<std::string> text = Files::Read(DataFolder::Path() / (filename + "_server.json"));
  std::optional<Json> copy = text ? Json::Parse(*text) : std::nullopt;
  if (!copy) return;

  const Json& theirs = (*copy)["version"];
  const Json& ours = json["version"];
  // Both versions must be numbers and the copy's strictly higher: against a shipped 12, a copy
  // with 12 is ignored and one with 13 is used.
  if (!theirs.IsNumber() || !ours.IsNumber() || theirs.AsInt() <= ours.AsInt()) return;
  json = std::move(*copy);
  Log::Info("Using downloaded version from server!");
}

// Takes one key off the path per round: "chests.basic.cards" looks up chests, then basic, then
// cards. An empty path gives the root, and empty keys are skipped, so "a..b" reads like "a.b". A
// key that itself contains a dot cannot be reached.
const Json* GenericConfig::traverseJSON(Text path) const {
  const Json* value = &json;
  while (value && value->IsObject() && !path.empty()) {
    const Text key = path.substr(0, path.find('.'));
    // The last key has no dot after it, so the prefix is capped at what is left of the path;
    // removing more would be undefined.
    path.remove_prefix(std::min(key.size() + 1, path.size()));
    if (!key.empty()) value = value->Find(key);
  }
  return value;
}

const Json* GenericConfig::getObject(Text path) const { return ObjectOrNull(traverseJSON(path)); }

int GenericConfig::getArrayLength(Text path) const {
  const Json* array = traverseJSON(path);
  return array ? static_cast<int>(array->Items().size()) : 0;
}

int GenericConfig::getObjectLength(Text path) const {
  const Json* object = getObject(path);
  return object ? static_cast<int>(object->Size()) : 0;
}

int GenericConfig::getInt(Text path, int fallback) const { return IntOr(traverseJSON(path), fallback); }

float GenericConfig::getFloat(Text path, float fallback) const {
  return FloatOr(traverseJSON(path), fallback);
}

bool GenericConfig::getBool(Text path, bool fallback) const { return BoolOr(traverseJSON(path), fallback); }

std::string GenericConfig::getString(Text path, Text fallback) const {
  return StringOr(traverseJSON(path), fallback);
}

int GenericConfig::getIntFromArray(Text path, int index) const {
  return IntOr(NearestItem(traverseJSON(path), index), 0);
}

std::string GenericConfig::getStringFromArray(Text path, int index) const {
  return StringOr(NearestItem(traverseJSON(path), index), "");
}

std::vector<std::string> GenericConfig::getAllStrings(Text path) const {
  const Json* object = getObject(path);
  return object ? object->Members().Keys() : std::vector<std::string>();
}

// Only the keys matter here; the values are not looked at, unlike in getString_RandomChance.
std::optional<std::string> GenericConfig::getString_RandomKey(Text path) const {
  const std::vector<std::string> keys = getAllStrings(path);
  if (keys.empty()) return std::nullopt;
  return Random::Pick(keys);
}

std::optional<std::string> GenericConfig::getString_RandomChance(Text path) const {
  return PickByWeight(getObject(path));
}

// Walks down from the given level and takes the first entry that has the key, so an entry need
// only list what changes at its level. At level 5, with the key in 001 and 003, the value of 003
// is used. A level below 1 skips the search and reads the owner's own value.
const Json* GenericConfig::ValueAtLevel(Text owner, int level, Text key) const {
  if (const Json* levels = getObject(fmt::format("{}.levels", owner))) {
    constexpr int kHighestLevel = 9999;  // A level comes from a save, which may claim anything.
    for (int n = std::min(level, kHighestLevel); n >= 1; --n) {
      // Entry names are padded to three digits, "007" for level 7; from 1000 on they are simply
      // longer.
      if (const Json* value = (*levels)[fmt::format("{:03}", n)].Find(key)) return value;
    }
  }
  return traverseJSON(fmt::format("{}.{}", owner, key));
}

// The creature's name becomes part of a dotted path, so a dot in it would be read as a further
// step.
const Json* GenericConfig::getCreatureValue(Text creature, int level, Text key) const {
  return ValueAtLevel(fmt::format("creatures.{}", creature), level, key);
}

const Json* GenericConfig::getCreatureObject(Text creature, int level, Text key) const {
  return ObjectOrNull(getCreatureValue(creature, level, key));
}

std::string GenericConfig::getCreatureString(Text creature, int level, Text key, Text fallback) const {
  return StringOr(getCreatureValue(creature, level, key), fallback);
}

int GenericConfig::getCreatureInt(Text creature, int level, Text key, int fallback) const {
  return IntOr(getCreatureValue(creature, level, key), fallback);
}

int GenericConfig::getCreatureRaw(Text creature, int level, Text key, int fallback) const {
  return getCreatureInt(creature, level, key, fallback);
}

bool GenericConfig::getCreatureBool(Text creature, int level, Text key, bool fallback) const {
  return BoolOr(getCreatureValue(creature, level, key), fallback);
}

float GenericConfig::getCreatureFloat(Text creature, int level, Text key, float fallback) const {
  return FloatOr(getCreatureValue(creature, level, key), fallback);
}

std::optional<std::string> GenericConfig::getCreatureString_RandomChance(Text creature, int level,
                                                                         Text key) const {
  return PickByWeight(getCreatureObject(creature, level, key));
}

// The chapter is read anew at each call, so the answer can change as the player advances.
const Json* GenericConfig::getPlayerValue(Text key) const {
  return ValueAtLevel("player", Game::Player().CurrentChapter(), key);
}

const Json* GenericConfig::getPlayerObject(Text key) const { return ObjectOrNull(getPlayerValue(key)); }

std::string GenericConfig::getPlayerString(Text key, Text fallback) const {
  return StringOr(getPlayerValue(key), fallback);
}

int GenericConfig::getPlayerInt(Text key, int fallback) const { return IntOr(getPlayerValue(key), fallback); }

bool GenericConfig::getPlayerBool(Text key, bool fallback) const {
  return BoolOr(getPlayerValue(key), fallback);
}

float GenericConfig::getPlayerFloat(Text key, float fallback) const {
  return FloatOr(getPlayerValue(key), fallback);
}

}  // namespace Vantu
