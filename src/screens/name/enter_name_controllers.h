// What stands round the name dialog: the rule for a name, the screen that carries it in and out, and the
// patience of the game with a player who types nothing.
#pragma once

#include <string>

#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class UICanvasPanel;
class UIEnterNameDialog;
namespace Signals {
struct OpenPlayerNameDialog;
}

// Checks each name, and gives the player the one that is accepted.
class UIEnterNameDialogController : public ListeningComponent {
 public:
  enum class InvalidNameTypes { None = 0, Missing = 2, TooShort = 4, TooLong = 8 };

  static constexpr int minLength = 1;
  static constexpr int maxLength = 16;

  static InvalidNameTypes ValidateName(std::string_view name);
  // Tells the player what is wrong with a name that fails.
  static bool ValidationCriteria(const std::string& text);

  Ref<UIEnterNameDialog> _dialog;

 private:
  void OnEnable() override;
  void OnDisable() override;
  static void OnNameChanged(Ref<UIEnterNameDialog> dialog);
  static void OnDialogOpened(Ref<UIEnterNameDialog> dialog);
  void OnRequestOpenDialog(const Signals::OpenPlayerNameDialog& message);
};

class UIEnterNameScreen : public Component {
 public:
  void SetIsVisible(bool visible);

  Ref<UICanvasPanel> _canvasPanel;
  Ref<UIEnterNameDialog> _dialog;
  Vec2 _dialogOnScreenPosition, _dialogOffScreenPosition;
  int _jumpCount = 1;
  float _jumpStrength = 0;
  float _jumpDuration = 0.4f;

 private:
  void OnStart() override;
  void OnDisable() override;
};

// Shows the screen while the dialog is open, and closes both on an answer.
class UIEnterNameScreenController : public ListeningComponent {
 public:
  void Show() { _screen->SetIsVisible(true); }

  Ref<UIEnterNameScreen> _screen;
  Ref<UIEnterNameDialog> _dialog;

 private:
  void OnEnable() override;
};

namespace Orvia {

// If nothing is ever typed the keyboard may be broken: it reports that, and names the player itself.
class EnterNameDialogTimeout : public ListeningComponent {
 public:
  float _timeoutSec = 120;
  Ref<UIEnterNameDialog> _dialog;

 private:
  void OnWake() override;
  void OnEnable() override;
  Routine TimeoutRoutine();

  std::string _cachedDefaultUsername;
  RoutineHandle _waiting;
};

}  // namespace Orvia
