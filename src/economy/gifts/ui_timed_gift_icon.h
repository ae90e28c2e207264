// Views of the gifts that are saved up: one icon that counts them, and a panel with an icon for each.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Image;
class Label;
class UINotificationBadge;
class UITimedIcon;
class UIWobble;

class UITimedGiftIcon : public ListeningComponent {
 public:
  // Lets the controller set the badge's count, visibility and bounce, none of which the icon
  // touches itself.
  Ref<UINotificationBadge> Badge() const { return _badge; }
  void Wobble();

  Framework::BoolProperty isVisible{true};
  Framework::IntProperty availableCount;
  Framework::IntProperty remainingTimeSeconds;
  Framework::BoolProperty isInteractable{true};
  // Shows or hides the countdown to the next gift, not the number of gifts, which is
  // _availableCounter.
  Framework::BoolProperty showCounter{true};
  Event<Ref<UITimedGiftIcon>> Pressed;

  Ref<CanvasGroup> _canvasGroup;
  Ref<UINotificationBadge> _badge;
  Ref<UIWobble> _iconWobble;
  Ref<UITimedIcon> _timerUI;
  Ref<Label> _availableCounter;
  Ref<Image> _timedIcon;
  // Both by the number of gifts.
  std::vector<Sprite> _sprites;
  // Needs at least as many entries as there are sprites, since the index is limited by the sprites
  // alone.
  std::vector<Color> _tints;

 private:
  void OnEnable() override;
  void ShowCount(int count);
};

class UITimedGiftPanel : public ListeningComponent {
 public:
  void SetCountdownText(std::string text);
  void Show();
  void Hide();

  // A number above that of the icons simply enables them all.
  Framework::IntProperty availableGiftCount;
  // Tells that a claim was asked for, even if it is then refused.
  Event<Ref<UITimedGiftPanel>> Claimed;

  Ref<CanvasGroup> _canvasGroup;
  // Enabled from the front, so their order decides which icon lights first.
  std::vector<Ref<UITimedGiftIcon>> _elements;
  Ref<Label> _countdownText;

 private:
  void OnEnable() override;
  void OnStart() override;
  void Claim();
  void SetShown(bool shown);
};
