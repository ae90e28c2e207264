/*
 * Fades the backdrop with the panel's phase and passes button clicks on as Dismissed; it doesn't
 * close the panel itself.
 */
#include "ui/panels/panel_backdrop_ui.h"

#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/controls/button.h"
#include "ui/panels/fullscreen_panel.h"

namespace UI::Elements {

void PanelBackdropUI::OnWake() { _backgroundCanvasGroup->alpha = 0; }

void PanelBackdropUI::OnEnable() {
  using Phases = Vantu::UI::FullscreenPanel::Phases;
  Follow(_panel->Phase(), [this](Phases phase) {
    const bool raised = phase == Phases::Entering || phase == Phases::Entered;
    Tweens::Fade(_backgroundCanvasGroup, raised ? 1 : 0, 1);
    // Touches switch as a move begins, not when the one-second fade ends, so a leaving panel's
    // backdrop stops taking them at once.
    _backgroundCanvasGroup->takesTouches = raised;
  });
  if (_dismissButton) Listen(_dismissButton, &Button::clicked, [this] { Dismissed(); });
}

}  // namespace UI::Elements
