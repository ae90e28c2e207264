/*
 * Shows and hides a panel's parts and runs its pop: a show rewinds the progress, and the updates
 * that follow carry the scale from 0.6 to 1 over half a second. The HUD background, if the scene
 * has one, is switched the opposite way to the panel.
 */
#include "ui/panels/ui_panel.h"

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

constexpr float kPopFromScale = 0.6f;
constexpr float kPopSeconds = 0.5f;

}  // namespace

void UIPanel::OnStart() {
  mapHUDHack = FindObject("HUDBG");
  Object()->SetLocalPosition({});
  transitioning = false;
  panel = Object()->Find("Panel");
  darkBG = Object()->Find("DarkBG");
  ShowParts(false);
}

void UIPanel::show(std::string_view slide_direction) {
  ShowParts(true);
  if (mapHUDHack) mapHUDHack->SetActive(false);
  if (slide_direction == "left") Object()->SetLocalPosition({});
  if (slide_direction == "down") Object()->SetLocalPosition({0, hidden_top, 0});
  transition();
  // Set at once, so that the panel is not seen at its old scale before the next update.
  panel->SetLocalScale(kPopFromScale);
  onFirstShow();
}

void UIPanel::hide(std::string_view) {
  ShowParts(false);
  if (mapHUDHack) mapHUDHack->SetActive(true);
}

void UIPanel::transition(Vec3) {
  transitionAmount = 0;
  transitioning = true;
}

void UIPanel::OnUpdate() {
  if (!transitioning) return;
  transitionAmount = Math::Clamp01(transitionAmount + Time::Delta() / kPopSeconds);
  // The scale is still set below on the update that reaches 1, so the pop ends at full size.
  transitioning = transitionAmount < 1;
  panel->SetLocalScale(Interpolate::easeOutBack(kPopFromScale, 1, transitionAmount));
}

void UIPanel::ShowParts(bool shown) {
  if (darkBG) darkBG->SetActive(shown);
  panel->SetActive(shown);
}

}  // namespace Vantu
