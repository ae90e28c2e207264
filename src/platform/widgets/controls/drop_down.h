// A button that shows one of several options in a label, and unfolds the list of them when pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/widgets/controls/button.h"

class Label;

class DropDown final : public Button {
 public:
  explicit DropDown(Ref<Label> caption) : _caption(caption) {}

  const std::vector<std::string>& Options() const { return _options; }
  // Selects the first.
  void SetOptions(std::vector<std::string> options);
  // -1 with no options.
  int Selected() const { return _selected; }
  // Raises nothing.
  void Select(int index);
  bool IsUnfolded() const { return static_cast<bool>(_list); }

  // Raised when the player chooses another option.
  Event<int> changed;

 private:
  void Act() override;
  void OnDisable() override;
  void AddOption(Node list, int index);
  void Choose(int index);
  void Fold();

  Ref<Label> _caption;
  std::vector<std::string> _options;
  int _selected = -1;
  Node _list;
};
