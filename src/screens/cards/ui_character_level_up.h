// Raises a creature's level, with ceremony. The gold is paid already. Each tap hurries it on.
#pragma once

#include "platform/scene/component.h"

class Image;
class Label;

namespace Vantu {

class Card;
class CardStats;

// "Level 3", and the colour of what a new level brings.
std::string LevelLine(const CardStats& stats);
inline constexpr std::string_view kGainColourTag = "<#C9FB42FF>";

class UICharacterLevelUp : public Component {
 public:
  void show(Ref<Card> card);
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
  bool playerSkipped = false;
  Node _infoGroup;
  Ref<Label> currentLevel, APLevelUpText, HPLevelUpText;
  Ref<Image> flashEffect;
};

}  // namespace Vantu
