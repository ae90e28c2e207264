// The padlock over a creature that has not joined yet, with the battle in which it will.
#pragma once

#include "core/observables/properties.h"
#include "platform/math/color.h"
#include "platform/tween/tween.h"
#include "ui/listening_component.h"

class Image;
class Label;

class UnlockableCharacterCardUIView : public ListeningComponent {
 public:
  // A creature is released once some battle holds it.
  void Configure(bool released, int unlockIndex);
  void ShakeLock();
  void RefreshUI();
  Node RectTransform() const { return Object(); }

  Framework::ColorProperty lockTint;
  Framework::BoolProperty isReleased;
  Framework::IntProperty unlockBattleIndex;

  Ref<Image> _lockImage, _bannerImage, _frameImage;
  Ref<Label> _battleIndexLine;
  Node _releasedContentRoot, _unreleasedContentRoot;
  Color _unreleasedTint = Color::White();
  Color _releasedTint = Color::White();

 private:
  void OnEnable() override;

  Tween _lockShakeTween, _lockTintTween;
};
