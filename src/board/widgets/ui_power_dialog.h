// The bubble over a creature that describes its special power and offers to use it.
#pragma once

#include <string>
#include <vector>

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class Button;
class Image;
class Label;

class UIPowerDialog : public ListeningComponent {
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

  Action _confirmAction;
};
