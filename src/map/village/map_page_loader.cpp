/*
 * Loads and unloads map pages through the scene service, giving each caller a promise of its own.
 * The page being loaded or unloaded is noted before the request, and _loadedPage changes only when
 * the service reports success; Progress and WaitForLoad go by that state.
 */
#include "map/village/map_page_loader.h"

using Framework::Async::IPromise;
using Framework::Async::Promise;
using Framework::Async::Rejection;

void MapPageLoader::OnWake() { Framework::InjectServices(this, Framework::Injection::Lenient); }

void MapPageLoader::OnStart() {
  if (_defaultPage) Load(_defaultPage);
}

void MapPageLoader::OnDestroy() {
  if (_sceneService) Unload(_loadedPage);
}

IPromise<> MapPageLoader::Load(const SceneRef& sceneRef) {
  Promise<> loaded;
  _loadingPage = sceneRef;
  _sceneService->Load(sceneRef)
      .Then(this,
            [this, loaded, sceneRef] {
              _loadingPage = {};
              // The state is set before the promise resolves, so whoever waits on it already finds
              // IsLoaded true.
              _loadedPage = sceneRef;
              loaded.Resolve();
            })
      .Else(this, [this, loaded](const Rejection& why) {
        _loadingPage = {};
        loaded.Reject(why);
      });
  return loaded;
}

IPromise<> MapPageLoader::Unload(const SceneRef& sceneRef) {
  Promise<> unloaded;
  _unloadingPage = sceneRef;
  _sceneService->Unload(sceneRef)
      .Then(this,
            [this, unloaded] {
              _unloadingPage = _loadedPage = {};
              unloaded.Resolve();
            })
      .Else(this, [this, unloaded](const Rejection& why) {
        _unloadingPage = {};
        unloaded.Reject(why);
      });
  return unloaded;
}

void MapPageLoader::TransitionToScene(const SceneRef& sceneRef) {
  // Asking for the page already loaded does nothing. The new page is requested only if the
  // unloading succeeds; a rejection leaves the old one recorded as loaded.
  if (_loadedPage != sceneRef) Unload(_loadedPage).Then(this, [this, sceneRef] { Load(sceneRef); });
}

float MapPageLoader::Progress() const {
  if (_loadingPage) return _sceneService->GetProgress(_loadingPage);
  return IsLoaded() ? 1 : 0;
}
