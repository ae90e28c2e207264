// The dialog that asks whether to leave the game, and its view.
#pragma once

#include <string>

#include "ui/listening_component.h"

class Label;
class ModalDialog;
class UICanvasPanel;
class UICloseButton;
class UILabelButton;

struct QuitDialogConfig {
  std::string title;
  std::string body;
  std::string confirm;
  Action onConfirm;
  Action onCancel;
};

class UIQuitDialog : public ListeningComponent {
 public:
  Node RectTransform() const { return _rectTransform; }
  void Configure(std::string title, std::string body, std::string submit);

  Event<> Submitted;
  Event<> Cancelled;

  Node _rectTransform;
  Ref<Label> _titleText;
  Ref<Label> _bodyText;
  Ref<UILabelButton> _submitButton;
  Ref<UICloseButton> _closeButton;

 private:
  void OnEnable() override;
};

class UIModalQuitDialog : public ListeningComponent {
 public:
  // Each of its actions runs once at most.
  void Config(const QuitDialogConfig& config);
  void Show();
  void Hide();

  Ref<UICanvasPanel> _canvasPanel;
  Ref<UIQuitDialog> _dialog;  // By default, the one on this object.
  Ref<ModalDialog> _modalDialog;

 private:
  void OnEnable() override;
  void Answer(Action& action);

  Action _onSubmit;
  Action _onCancel;
};
