// A line of text that the player can edit: pressing it starts, Enter or a touch elsewhere finishes,
// and the back key puts the old text back.
#pragma once

#include <optional>
#include <string>

#include "platform/input/text_entry.h"
#include "platform/widgets/controls/button.h"

class Label;

class InputField final : public Button {
 public:
  // The label shows the text; make it a child, with margins.
  explicit InputField(Ref<Label> label);

  const std::string& Text() const { return _text; }
  // Raises nothing.
  void SetText(std::string text);

  bool IsEditing() const { return _entry.has_value(); }
  void BeginEditing();

  Event<std::string> changed;    // At each keystroke.
  Event<std::string> submitted;  // On Enter.
  Event<std::string> finished;   // Whenever the player stops editing, however that is.
  int characterLimit = 0;        // 0: none.
  bool digitsOnly = false;

 private:
  void Act() override { BeginEditing(); }
  void OnDisable() override;
  void FollowInput();
  void TakeTyping();
  bool IsTouchedElsewhere() const;
  void PlaceCaret();
  void StopEditing();

  Ref<Label> _label;
  Node _caret;
  std::string _text;
  std::string _textBeforeEditing;
  std::optional<TextEntry> _entry;
};
