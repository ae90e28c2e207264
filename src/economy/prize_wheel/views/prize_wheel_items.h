// How a prize looks on its segment.
#pragma once

#include <string>
#include <vector>

#include "core/observables/properties.h"
#include "core/util/ranges.h"
#include "game/config/reward_categories.h"
#include "platform/render/sprite.h"
#include "ui/listening_component.h"

class CanvasGroup;
class Image;
class Label;
struct CreatureDefinition;

struct PrizeWheelItemAsset {
  struct Tiers {
    int amount = 0;
    Sprite icon;
  };

  Maths::RangeInt Range() const { return {_min, _max}; }
  const std::vector<Tiers>& Denominations() const { return _denominations; }
  // That of the largest tier that the amount reaches; none below them all.
  Sprite IconFor(int amount) const;

  int _min = 1;
  int _max = 1;  // The width of the range above _min.
  std::vector<Tiers> _denominations;
};

namespace PrizeWheel {

class PrizeWheelPrizeUIView : public ListeningComponent {
 public:
  void Set(Sprite icon, std::string text);

  Framework::BoolProperty isLocked;

  Ref<Label> _label;
  Ref<Image> _icon;
  Ref<CanvasGroup> _lockCanvasGroup;

 private:
  void OnWake() override;
  void OnEnable() override;
};

// As it is, it never changes: the star.
class PrizeWheelItem : public ListeningComponent {
 public:
  bool IsLocked() const { return _view->isLocked; }
  void SetIsLocked(bool locked) { _view->isLocked = locked; }
  int Min() const { return _metadata.Range().start; }
  int Max() const { return _metadata.Range().end(); }

  Framework::IntProperty amount;

  PrizeWheelItemAsset _metadata;
  Ref<PrizeWheelPrizeUIView> _view;
};

class PrizeWheelStandardItem : public PrizeWheelItem {
 public:
  std::string _prefix;

 private:
  void OnEnable() override;
};

namespace Prizes {

class PrizeWheelPowersItem : public PrizeWheelItem {
 public:
  Framework::Observable<const CreatureDefinition*> creature;

  float _bgRotateSpeed = 1;  // Degrees a second.
  Ref<Image> _image;
  Ref<Image> _bgImage;  // May be left out.

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;

  float _speedMultiplier = 1;
};

}  // namespace Prizes
}  // namespace PrizeWheel

class PrizeWheelRedeals : public PrizeWheel::PrizeWheelItem {
  void OnEnable() override;
};
