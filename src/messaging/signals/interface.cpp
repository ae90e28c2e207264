/*
 * Builds the button list of a native alert. The longer constructors delegate to the shorter ones
 * and then append, so the buttons stand in the order of the arguments, with the cancel button
 * last.
 */
#include "messaging/signals/interface.h"

namespace Signals {

ShowNativeDialogPrompt::ShowNativeDialogPrompt(std::string title, std::string message)
    : title(std::move(title)), message(std::move(message)) {}

ShowNativeDialogPrompt::ShowNativeDialogPrompt(std::string title, std::string message, std::string okButton,
                                               Action okAction)
    : ShowNativeDialogPrompt(std::move(title), std::move(message)) {
  _buttons.push_back({std::move(okButton), std::move(okAction)});
}

ShowNativeDialogPrompt::ShowNativeDialogPrompt(std::string title, std::string message, std::string okButton,
                                               Action okAction, std::string cancelButton, Action cancelAction)
    : ShowNativeDialogPrompt(std::move(title), std::move(message), std::move(okButton), std::move(okAction)) {
  AddCancelButton(std::move(cancelButton), std::move(cancelAction));
}

// Builds on the one-button form, not on the one with a cancel button, which would put cancel ahead
// of option2. The list ends as option1, option2, cancel.
ShowNativeDialogPrompt::ShowNativeDialogPrompt(std::string title, std::string message, std::string option1,
                                               Action option1Action, std::string option2,
                                               Action option2Action, std::string cancelButton,
                                               Action cancelAction)
    : ShowNativeDialogPrompt(std::move(title), std::move(message), std::move(option1),
                             std::move(option1Action)) {
  _buttons.push_back({std::move(option2), std::move(option2Action)});
  AddCancelButton(std::move(cancelButton), std::move(cancelAction));
}

void ShowNativeDialogPrompt::AddCancelButton(std::string label, Action action) {
  // Copied before the next line moves the action away, because the same action is needed twice: on
  // the button and for a dismissal without a choice.
  _cancelAction = action;
  _buttons.push_back({std::move(label), std::move(action)});
}

}  // namespace Signals
