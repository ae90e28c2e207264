/*
 * Pushes the text and interactable properties into the widgets, and raises Pressed for clicks.
 */
#include "ui/buttons/ui_label_button.h"

#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/label.h"

Ref<Image> UILabelButton::Image() const { return _button->face; }

void UILabelButton::OnEnable() {
  Follow(text, [this](const std::string& words) { _label->text = words; });
  Follow(interactable, [this](bool on) { _button->interactable = on; });
  Listen(_button, &Button::clicked, [this] {
    // Checked here too, so no click is passed on while the property is false, whatever the button
    // lets through.
    if (interactable) Pressed(this);
  });
}
