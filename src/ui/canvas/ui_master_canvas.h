// The canvases that last for the whole run, one to a layer, above those of any scene.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

class Camera;
class Canvas;

struct UILayerTemplate {
  // Lowest first. Each has a canvas on its root.
  std::vector<Template> Templates;
};

class UICanvasContainer : public Component {
 public:
  const std::vector<Ref<Canvas>>& Canvases() const { return _canvases; }
  void AddCanvas(Ref<Canvas> canvas) { _canvases.push_back(canvas); }
  // Also takes it from its parent.
  void RemoveCanvas(Ref<Canvas> canvas);

 private:
  std::vector<Ref<Canvas>> _canvases;
};

class UIMasterCanvas : public Component {
 public:
  // The lowest layer that fits; empty when none does.
  Ref<Canvas> FindCanvas(const std::function<bool(Ref<Canvas>)>& predicate) const;

  Ref<Camera> _camera;
  UILayerTemplate _layerTemplate;
  float _defaultPlaneDistance = 10;
  int _firstSortOrder = 10;
  int _sortOrderIncrements = 1;

 private:
  void OnWake() override;

  Ref<UICanvasContainer> _container;
};
