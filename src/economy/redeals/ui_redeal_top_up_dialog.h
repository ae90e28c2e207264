// The offers of redeals, which fly in over the battle.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/tween/ease.h"
#include "ui/listening_component.h"

class Button;
class Canvas;
class Image;
class ModalDialog;
class UIBanner;
class UIRedealTopUpCard;

class UIRedealTopUpDialog final : public ListeningComponent {
 public:
  static constexpr std::string_view ScreenId = "RedealShop";

  // One phase holds at a time, in the order Intro, Presented, Outro, Dismissed. A new Present can
  // cut an Outro short, but a Dismiss cannot cut an Intro.
  enum class Phases { Undefined = 0, Intro = 2, Presented = 4, Outro = 8, Dismissed = 16 };

  // A card with the two ends of its flight. The same duration and ease serve both ways; the noise
  // is added on the way in alone.
  struct Option {
    Ref<UIRedealTopUpCard> optionCard;
    Vec3 offscreenPosition;
    Vec3 restingPosition;
    Vec3 offscreenScale{1};
    float restingScale = 1;
    float revealDurationSecs = 0;
    Ease ease = Ease::OutQuad;
  };

  struct Config {
    struct Item {
      int quantity = 0;
      int cost = 0;
      Action onChosen;
    };

    std::vector<Item> items;
  };

  // False while the cards are still arriving, even though the dialog can already be seen.
  bool IsPresenting() const { return _phase == Phases::Presented; }
  bool IsTransitioning() const { return _phase == Phases::Intro || _phase == Phases::Outro; }
  Ref<::Canvas> Canvas() const { return _canvas; }
  // In the order of the offers given to Configure, so an index here picks the offer at the same
  // index.
  const std::vector<Option>& Options() const { return _options; }

  void Configure(const std::vector<Config::Item>& items);
  void Present();
  // Refused while the cards are arriving.
  void Dismiss(float delay = 0);
  // Leaves without the pause that a purchase gets, as there is no chosen card to watch.
  void OnBackgroundPressed() { Dismiss(); }
  void OnDismiss() { Dismiss(); }

  Ref<ModalDialog> _modalDialog;
  Ref<UIBanner> _titleBanner;
  Ref<::Canvas> _canvas;
  Ref<Image> _bgImage;
  Ref<Image> _bgShadowImage;
  Ref<Button> _bgButton;
  std::vector<Option> _options;
  float _rotationShake = 10;
  float _noise = 0;  // The most by which a card is early or late.
  float _bgVisibleAlpha = 1;
  // Long enough that a finger still tapping the deck buys nothing.
  float _presentLockDelaySec = 1;

 private:
  void OnWake() override;
  void OnEnable() override;

  void Run(Routine transition);
  Routine PresentRoutine();
  Routine DismissRoutine(float delay);
  void FadeBackdrop(bool shown);
  void FlyIn(const Option& option) const;
  static void FlyOut(const Option& option);

  // Starts as Dismissed, so a Dismiss before the first Present is accepted and sends the cards to
  // their offscreen places.
  Phases _phase = Phases::Dismissed;
  RoutineHandle _transitionRoutine;
};
