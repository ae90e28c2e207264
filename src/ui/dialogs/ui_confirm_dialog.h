// The yes-or-no dialog that hops in. The back key is left to its owner, through ModalDialog()->Dismissed.
#pragma once

#include <optional>
#include <string>

#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class Button;
class Label;
class ModalDialog;
class UICanvasPanel;

// A text that is left out stays as it is.
struct ConfirmDialogProperties {
  std::optional<std::string> titleText;
  std::optional<std::string> headerText;
  std::optional<std::string> messageText;
  std::optional<std::string> confirmText;
  Action confirmAction;
  Action cancelAction;
};

class UIConfirmDialog : public ListeningComponent {
 public:
  Ref<::ModalDialog> ModalDialog() const { return _modalDialog; }
  bool IsOpen() const;
  void Show();
  void Hide();
  // The actions join those of earlier calls.
  void Setup(const ConfirmDialogProperties& data);
  // Drops all that code has added to the buttons. Confirmed and Cancelled fall silent too, until the
  // dialog is next enabled.
  void Restore();

  Event<> Confirmed;
  Event<> Cancelled;

  Ref<::ModalDialog> _modalDialog;
  Node _rootTransform;
  Ref<UICanvasPanel> _canvas;
  Ref<Label> _titleText;
  Ref<Label> _messageText;
  Ref<Label> _buttonText;
  Ref<Button> _cancelButton;
  Ref<Button> _confirmButton;
  // Local positions of the body.
  Vec3 _offscreenPosition;
  Vec3 _onscreenPosition;

 private:
  void OnEnable() override;
};
