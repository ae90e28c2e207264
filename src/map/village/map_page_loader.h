// Loads the page of the map that the player is on, as a scene beside the map's own.
#pragma once

#include <vector>

#include "core/services/injection.h"
#include "game/scenes/scene_service.h"

struct MapPageAsset {
  SceneRef _sceneObject;
};

class MapPageLoader : public Component {
 public:
  // Until a page is loaded, or the loader is gone.
  class WaitForLoad final : public Wait {
   public:
    explicit WaitForLoad(Ref<MapPageLoader> loader) : _loader(loader) {}
    bool IsOverAtOnce() override { return IsOver(); }
    bool IsOver() override { return !_loader || _loader->IsLoaded(); }

   private:
    Ref<MapPageLoader> _loader;
  };

  Framework::Async::IPromise<> Load(const SceneRef& sceneRef);
  Framework::Async::IPromise<> Unload(const SceneRef& sceneRef);
  // The old page goes before the new one comes.
  void Transition(int pageIndex) { TransitionToScene(_pages.at(static_cast<std::size_t>(pageIndex))); }

  bool IsLoaded() const { return static_cast<bool>(_loadedPage); }
  // Of the page being loaded: 1 once it is, and 0 with none.
  float Progress() const;
  const SceneRef& DefaultPage() const { return _defaultPage; }
  WaitForLoad waitForLoad() { return WaitForLoad(this); }

  SceneRef _defaultPage;
  std::vector<SceneRef> _pages;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void TransitionToScene(const SceneRef& sceneRef);

  SceneRef _loadedPage;
  SceneRef _loadingPage;
  SceneRef _unloadingPage;
  Ref<Orvia::Services::ISceneService> _sceneService;
  INJECTED_SERVICES(_sceneService)
};
