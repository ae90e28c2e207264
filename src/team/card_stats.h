// A creature's numbers at its level, read once from the balance file. Team cards and enemies both have them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/rules/suits.h"
#include "platform/math/color.h"
#include "platform/math/scalars.h"
#include "team/rules/levels.h"

namespace Vantu {

class CardStats {
 public:
  enum CardAlignment {
    ALIGNMENT_DIAMONDS = 1,
    ALIGNMENT_CLUBS = 2,
    ALIGNMENT_HEARTS = 4,
    ALIGNMENT_SPADES = 8
  };

  struct SpecialMove {
    std::string name;
    int multiplier = 0;
    int goldCost = 0;
    int magicCost = 4;
    int unlockLevel = 0;
    int valueBase = 0;
    int damageBase = 0;
    int healBase = 0;
    bool modifiesCards = false;
  };

  struct EnemyAttack {
    const CardStats* stats = nullptr;
    std::string name;
    int level = 0;  // from which the creature can make it
    int turns = 0;
    std::string animation = "attack";
    bool showHealthMeter = false;

    bool canPerformAttack() const { return stats->currentLevel >= level; }
  };

  // What to do about a creature that the balance file lacks.
  enum class IfUnknown { Throw, UseDefaults };

  explicit CardStats(std::string creatureName, IfUnknown ifUnknown = IfUnknown::Throw);
  // Its attacks point back at it.
  CardStats(const CardStats&) = delete;
  CardStats& operator=(const CardStats&) = delete;

  int attackBase = 0;
  int enemyAttackBase = 0;
  float attackMultiplier = 1;
  int healthBase = 0;
  int health = 0;
  int currentLevel = 1;
  int maxLevel = 10;
  std::string specialIcon;
  int xp = 0;
  int evolutionLevel = 1;
  int powerShardsCollected = 0;
  bool consumed = false;
  int magic = 0;
  int weaknessTurns = 0;
  int alignment = 0;  // CardAlignment bits
  int unlockLevel = 1;
  std::string rarity;
  std::string name;       // "creature_bat"
  std::string shortName;  // "bat"
  std::string affinity;
  int summonCost = 0;
  std::vector<EnemyAttack> enemyAttacks;
  std::vector<SpecialMove> specialMoves;

  // ---- Values, which grow by a tenth with each level

  int exponentialLevelValue(int startValue, int levelIncrease = 0) const;
  int getAttackValue() const;
  int getEnemyAttackValue() const;
  int getHealthValue() const { return exponentialLevelValue(healthBase); }
  int getAttackValueNextLevel() const { return exponentialLevelValue(attackBase, 1); }
  int getHealthValueNextLevel() const { return exponentialLevelValue(healthBase, 1); }
  int getSpecialMoveValue() const { return exponentialLevelValue(SpecialPower().valueBase); }

  void firstUpdate() { health = getHealthValue(); }
  void increaseHealth(int amount);

  // ---- Levelling up

  int getXPToNextLevelValue() const;
  int getUpgradeCost() const;
  void addXP(int amount) { xp = Math::SaturatingAdd(xp, amount); }
  bool canLevelUp() const;
  void increaseLevel();

  // ---- Weakness halves the attack

  void setWeaknessTurns(int turns);
  void setWeaknessStatus();
  void clearWeaknessStatus();
  void updateForOneTurn();

  // ---- Powers and attacks

  static int powerShardsMax();
  bool hasPowerCharged() const { return !consumed && powerShardsCollected >= powerShardsMax(); }
  void ChargePower();
  int getMaxMagic() const;
  void increaseMagic(int amount);
  // These two throw when there is no such move.
  const SpecialMove& getSpecialMoveAtIndex(int index) const { return specialMoves.at(index); }
  const SpecialMove& SpecialPower() const { return getSpecialMoveAtIndex(0); }
  int getSpecialMoveCount() const { return static_cast<int>(specialMoves.size()); }
  // Null when its level allows none.
  const EnemyAttack* getRandomAttack() const;

  // ---- What kind of creature it is

  // The bits of every suit that the text names.
  static int AlignmentFrom(std::string_view text);
  Suits getSuit() const;
  std::string getAlignmentAsString() const;
  std::string getAlignmentAsCapitalisedString() const;
  Color getAlignmentAsColor() const;
  int getRarityAsInt() const;
  int getAffinityAsInt() const;
  std::string getTranslatedRarityString() const;
  std::string getTranslatedAffinityString() const;

 private:
  Levels::Progress LevelProgress() const { return {.level = currentLevel, .maxLevel = maxLevel, .xp = xp}; }
};

}  // namespace Vantu
