// A creature's new level, shown with ceremony. It is paid for and given before the ceremony begins, so that
// a game closed in the middle of it keeps both. Each tap hurries it on.
#pragma once

#include <optional>

#include "platform/scene/component.h"

class Image;
class Label;

namespace Vantu {

class Card;
class CardStats;

// "Level 3", and the colour of what a new level brings.
std::string LevelLine(int level);
std::string LevelLine(const CardStats& stats);
inline constexpr std::string_view kGainColourTag = "<#C9FB42FF>";

// What a creature had before its new level, for the ceremony to count up from.
struct LevelBefore {
  int level = 1;
  int xpNeeded = 0;
  int attack = 0;
  int health = 0;
};

// Pays for the creature's next level and raises it, and saves the two together. Nothing, and none,
// when it cannot level up or the player cannot pay.
std::optional<LevelBefore> BuyLevelUp(Card& card);

class UICharacterLevelUp : public Component {
 public:
  void show(Ref<Card> card, LevelBefore before);
  void onPlayerSkip() { playerSkipped = true; }
  void setAlpha(float a);
  void dismissInspector() { setAlpha(0); }

 private:
  void OnWake() override;
  void ShowFigure();
  void ShowGains(bool shown);
  Routine upgradeCharacter();
  Routine DrainMeter();
  Routine Flash(bool rising);
  Routine CountUp(Ref<Label> label, int from, int to);
  // Both end at once after a tap.
  Routine Hurried(float seconds, std::function<void(float)> step);
  Routine Pause(float seconds);

  Ref<Card> characterCard;
  LevelBefore _before;
  bool playerSkipped = false;
  Node _infoGroup;
  Ref<Label> currentLevel, APLevelUpText, HPLevelUpText;
  Ref<Image> flashEffect;
};

}  // namespace Vantu
