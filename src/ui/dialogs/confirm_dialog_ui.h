// A plain question with one or two buttons, for a panel that does its own coming and going.
#pragma once

#include <string>

#include "core/observables/properties.h"
#include "ui/binding/binding_source.h"
#include "ui/listening_component.h"

class Button;
class Label;

namespace Orvia::UI::Elements {

class ConfirmDialogUI : public ListeningComponent, public ::UI::DataBinding::IBindableTarget {
 public:
  Node RootTransform() const { return _rootTransform; }
  void SetTitle(std::string text);
  void SetHeader(std::string text);
  void SetBody(std::string text);
  void SetConfirmText(std::string text);

  // "title", "header", "body" and "confirm".
  std::vector<::UI::DataBinding::BindableText> BindableTexts() override;

  Framework::BoolProperty isInteractable{true};
  Event<> Confirmed;
  Event<> Cancelled;

  Node _rootTransform;
  Ref<Label> _titleText;
  Ref<Label> _headerText;
  Ref<Label> _messageText;
  Ref<Label> _confirmButtonText;
  Ref<Button> _confirmButton;
  Ref<Button> _cancelButton;  // May be left out.

 private:
  void OnEnable() override;
};

}  // namespace Orvia::UI::Elements
