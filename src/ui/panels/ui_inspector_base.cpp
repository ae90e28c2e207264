/*
 * Fades a covering screen and, while its alpha is not 0, empties the main and map cameras' culling
 * masks, saving them first and giving them back at 0.
 */
#include "ui/panels/ui_inspector_base.h"

#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_group.h"

namespace Vantu {

void UIInspectorBase::OnStart() {
  TheCanvasGroup = Object()->Get<CanvasGroup>();
  if (const auto map = Game::getMapController()) mapObjectCamera = map->MapCamera;
}

void UIInspectorBase::setAlpha(float a) {
  const bool shown = a != 0;
  TheCanvasGroup->takesTouches = shown;
  TheCanvasGroup->alpha = a;
  // Going from 0.2 to 0.7 stops here, or the emptied masks would be saved over the real ones.
  if (shown == _blanked) return;

  _blanked = shown;
  if (shown) SaveMasks();
  if (const auto camera = Camera::Main()) camera->cullingMask = shown ? LayerMask{} : cameraCullingMask;
  if (mapObjectCamera) mapObjectCamera->cullingMask = shown ? LayerMask{} : mapObjectCullingMask;
}

void UIInspectorBase::SaveMasks() {
  if (const auto camera = Camera::Main()) cameraCullingMask = camera->cullingMask;
  if (mapObjectCamera) mapObjectCullingMask = mapObjectCamera->cullingMask;
}

}  // namespace Vantu
