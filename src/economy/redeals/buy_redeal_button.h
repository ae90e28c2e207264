// The two uses of a redeal button away from the deck.
#pragma once

#include "ui/listening_component.h"

class CurveOscillator;
class UIRedealButton;

// Counts the player's redeals, throbs when they run low, and opens the top-up dialog.
class BuyRedealButton final : public ListeningComponent {
 public:
  static bool IsAvailable();

  Ref<UIRedealButton> _button;
  Ref<CurveOscillator> _lowCountOscillator;
  Ref<CurveOscillator> _lowLabelOscillator;
  int _maxRedealsToWarn = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void OnSpentOnRedeal();
  Routine Celebrate();

  RoutineHandle _celebration;
};

// A picture of the button, for a hint.
class HintRedeal final : public Component {
 public:
  Ref<UIRedealButton> _redealButton;

 private:
  void OnEnable() override;
};
