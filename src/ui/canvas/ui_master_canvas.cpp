/*
 * Builds the lasting canvas layers on waking, from templates in list order. Each instance gets its
 * camera, plane distance and sorting order, and goes into the container that FindCanvas searches
 * later.
 */
#include "ui/canvas/ui_master_canvas.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"

void UICanvasContainer::RemoveCanvas(Ref<Canvas> canvas) {
  canvas->Object()->SetParent({});
  std::erase(_canvases, canvas);
}

void UIMasterCanvas::OnWake() {
  Object()->KeepAcrossScenes();
  _container = Object()->GetOrAdd<UICanvasContainer>();

  int sortingOrder = _firstSortOrder;
  // Holds sortingOrder by reference, so each layer sees the value the loop has reached: 10, 11, 12
  // with the default settings.
  const auto stack = [&](Node layer) {
    const auto canvas = layer->Get<Canvas>();
    canvas->planeDistance = _defaultPlaneDistance;
    canvas->camera = _camera;
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    _container->AddCanvas(canvas);
  };
  for (const Template& layer : _layerTemplate.Templates) {
    layer.Instantiate({.prepare = stack})->KeepAcrossScenes();
    sortingOrder += _sortOrderIncrements;
  }
}

Ref<Canvas> UIMasterCanvas::FindCanvas(const std::function<bool(Ref<Canvas>)>& predicate) const {
  const auto& canvases = _container->Canvases();
  // Empty entries are passed over before the predicate can see them, and the search runs in the
  // order the canvases were added.
  const auto found =
      std::ranges::find_if(canvases, [&](Ref<Canvas> canvas) { return canvas && predicate(canvas); });
  return found == canvases.end() ? nullptr : *found;
}
