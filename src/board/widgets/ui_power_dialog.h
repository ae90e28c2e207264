// The bubble over a creature that describes its special power and offers to use it.
#pragma once

#include <string>
#include <vector>

#include "core/observables/properties.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Label;

class UIPowerDialog : public Component {
 public:
  struct Config {
    bool isCharged = false;
    // The suit of the creature that it points at.
    int notch = 0;
    std::string message;
    std::string confirmMessage;
    Action confirmAction;
  };

  virtual void Configure(const Config& config);

  Framework::IntProperty notchIndex;

  // In the order of the suits.
  std::vector<Ref<Image>> _cornerNotches;
  Ref<Label> _messageTextbox;
  Ref<Label> _confirmTextBox;
  Ref<Button> _okButton;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowNotch();
  void Confirm() { _confirmAction(); }

  Action _confirmAction;
};
