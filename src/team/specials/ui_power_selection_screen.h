// Stages a special power. The avatar shakes and leaps to the middle, the creature poses under the power's
// title while its charge routine plays, the stage clears for its effect routine, and the avatar slides back.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "team/card_stats.h"

class Image;
class Label;
class Pin;

namespace Vantu {

class AnimatedFX;
class Card;

class UIPowerSelectionScreen final : public Component {
 public:
  static inline Ref<UIPowerSelectionScreen> instance;

  UIPowerSelectionScreen();
  ~UIPowerSelectionScreen() override;

  // Whether there is a screen, and a special on it.
  static bool isVisible() { return instance && instance->specialPowerInProgress(); }
  // The first part of that, until the stage clears for the special's effect.
  static bool hidesEnemyMeters() { return instance && instance->_hidingEnemyMeters; }

  void show(Ref<Card> card);
  bool specialPowerInProgress() const { return !specialCardQueue.empty(); }
  Ref<Card> nextCardInSpecialQueue() const;
  bool isPerformingSpecialMove(Ref<Card> card) const;

  // ---- For the specials' routines. An animation that does not exist gives an empty Node.

  Node insertForegroundAnimation(std::string_view name) const;
  Node insertBackgroundAnimation(std::string_view name) const;
  Node insertMidgroundAnimation(std::string_view name) const;
  // Hides the posed creature.
  void hideAvatar() const;

  // Set during the charge routine, it clears the stage at once, with no slide-out.
  bool skipped = false;
  // The effect routine waits until this is gone.
  Ref<AnimatedFX> theFX;

  // ---- Set by the scene

  Node hitBox;
  Ref<AnimatedFX> specialFlashFX;
  // The backdrop. Its image's material takes "_MainTex", "_MaskTex", "_AlphaCutOff" and "_ReverseAlpha".
  Node animeBlur;
  TexturePtr heartsBG, clubsBG, spadesBG, diamondsBG;
  TexturePtr heartsMask, clubsMask, spadesMask, diamondsMask;
  Ref<Label> specialText;

 private:
  static constexpr float xHidden = -850;
  static constexpr float xVisible = 0;
  static constexpr float xHidden2 = -850;

  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

  void pushCardToSpecialQueue(Ref<Card> card);
  void popCardFromSpecialQueue(Ref<Card> card);
  void createCreatureInstance();
  // False when the card refuses.
  bool performSpecialMove(int index);

  Routine LeapIn(Ref<Card> card);
  Routine Present();
  Routine SlideCreatureIn();
  Routine SlideCreatureOut();
  void ClearStageAtOnce();
  void RaiseBackdrop();
  void ReverseBackdrop(float cutOff);
  void ShowTitle();
  void MoveCreatureTo(float x) const;
  void HideEnemyMeters(bool hide);
  void Finish();

  Ref<Card> specialActivatedCard;
  Ref<Card> currentCard;
  // The posed creature.
  Node specialCard;
  // The first is the one being presented.
  std::vector<Ref<Card>> specialCardQueue;
  CardStats::SpecialMove specialMove;

  bool _hidingEnemyMeters = false;
  Ref<Image> _backdrop;
  bool updateAnime = false;
  bool reverseAlpha = false;
  float animeFactor = 0;

  std::shared_ptr<Pin> _goldMeterPin;
};

}  // namespace Vantu
