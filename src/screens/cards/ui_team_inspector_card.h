// A creature as a tile, wherever it is shown outside the fight itself. UICardFactory makes them.
#pragma once

#include <string>

#include "platform/base/event.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Label;
class UIPlayableCharacterCardCharge;
class UISheenAnimator;
class UISheenPannerAnimator;
class UnlockableCharacterCardUIView;
namespace Signals {
struct CardCharged;
}

class UITeamInspectorCardNewBanner : public Component {
 public:
  void SetTint(Color tint);
  bool IsVisible() const { return _isVisible; }
  void SetIsVisible(bool visible);
  // These two set the flag and leave the object as it is.
  void Show() { _isVisible = true; }
  void Hide() { _isVisible = false; }
  Ref<UISheenPannerAnimator> SheenAnimator() const { return _sheenAnimator; }

  Ref<Image> _background;
  Ref<UISheenPannerAnimator> _sheenAnimator;

 private:
  bool _isVisible = false;
};

namespace Vantu {

class Card;

class UITeamInspectorCard : public Component {
 public:
  Node RectTransform() const { return Object(); }
  Ref<UISheenAnimator> Sheen() const { return _sheen; }
  Ref<UITeamInspectorCardNewBanner> NewBanner() const { return _newBanner; }
  bool ShowNewBanner() const { return _showNewBanner; }
  void SetShowNewBanner(bool show);
  void ToggleNewBanner() { SetShowNewBanner(!_showNewBanner); }
  void UpdateCharged();

  Ref<Card> card;
  std::string CardName;
  Ref<UnlockableCharacterCardUIView> LockUI;  // Only a locked creature has one.
  bool isCharged = false;
  Event<Ref<UITeamInspectorCard>> Pressed;

  Ref<UISheenAnimator> _sheen;
  Ref<UITeamInspectorCardNewBanner> _newBanner;
  Ref<Button> cardButton;
  Ref<Image> cardBack;  // The portrait.
  Ref<Image> cardStaticBG;
  Ref<Image> attackIconImage;
  Ref<Label> attackText;
  // These show while its power is charged. Any may be left out.
  Ref<Image> powerFrameImage;
  Ref<Image> powerIcon;
  Node creatureCardAnimated;
  Node powerCharge;
  Ref<UIPlayableCharacterCardCharge> _chargeImage;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnStart() override { UpdateCharged(); }
  void OnDisable() override;
  void OnCardCharged(const Signals::CardCharged& message);

  bool _showNewBanner = false;
};

}  // namespace Vantu
