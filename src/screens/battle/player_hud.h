// What lies over a battle: the ring that counts melded cards towards the multiplier, the pause bubble,
// and the way out.
#pragma once

#include "board/battle_hud.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class CanvasGroup;
class ISpriteAtlasLoader;
class Image;
class Label;
class SlidingHUD;
class UIPowerDialog;

namespace Vantu {

class AnimatedFX;
class Card;

class PlayerHUD : public Component, public IBattleHUD {
 public:
  static constexpr float kOpenBubbleHeight = 190;

  static inline Ref<PlayerHUD> instance;

  Ref<UIPowerDialog> PowerDialog() const { return _powerDialog; }
  const ISpriteAtlasLoader* SpriteAtlasLoader() const;

  // The ring counts its way there.
  void setMeldCardsTotal(int meldTotal) override;
  void playZapFX() override;
  void hideMultiplier() override;

  // As anchored positions in the board's canvas, for effects to fly to.
  Vec3 getHealthMeterAnchoredPosition3D();
  Vec3 getCharacterCardAnchoredPosition3D(Ref<Card> card);

  // The first switches the bubble's object, the second slides it.
  void setPauseButtonVisible(bool visible);
  void showPauseButton(bool show) override;
  void togglePauseBubble() { pauseBubbleEnabled = !pauseBubbleEnabled; }
  float bubbleWidth() const { return 48; }
  float bubbleHeight() const;

  // Asks first while a battle is being fought. There is no leaving the first battle this way.
  void exitGame();
  void PromptToReturnToMap();
  void ReturnToMap();

  Ref<UIPowerDialog> _powerDialog;
  Ref<Label> meldScore;
  Node powerClock;
  Ref<Image> meldWheel;
  Ref<Image> healthMeterFill;
  Ref<AnimatedFX> multiplierChargeFX;
  Ref<AnimatedFX> multiplierZapFX;
  Ref<CanvasGroup> bubbleCG;
  Ref<SlidingHUD> bubbleSlidingHUD;

 private:
  void OnWake() override;
  void OnUpdate() override;
  void CountMelds();
  void ShowMeldCount(int count);
  void FadePauseBubble();

  float currentMeldCount = 0;
  float targetMeldCount = 0;
  bool pauseBubbleEnabled = false;
  float pauseBubbleFactor = 0;
};

}  // namespace Vantu
