/*
 * Keeps one loader for each scene in the map and lets the loader follow its operation.
 * SceneService picks or makes the loader, the loader starts the operation, and EnterWhenDone moves
 * the phase on and resolves the caller's promise when it completes.
 */
#include "game/scenes/scene_service.h"

#include "platform/scene/scenes.h"

namespace Orvia {
namespace {

using Framework::Async::IPromise;
using Framework::Async::Promise;

IPromise<> Resolved() { return Promise<>::Resolved(); }
IPromise<> Refused() { return Promise<>::Rejected(Framework::Async::UnknownRejection()); }

}  // namespace

float SceneRefLoader::Progress() const {
  if (phase == Phases::Loaded) return 1;
  if (!AsyncOperation) return 0;
  // An unloading scene counts down: with a quarter of the work done, 0.75 of it is left.
  return IsLoading() ? AsyncOperation->progress : 1 - AsyncOperation->progress;
}

IPromise<> SceneRefLoader::Load(const SceneRef& scene) {
  if (IsBusy()) return Refused();
  sceneRef = scene;
  phase = Phases::Loading;
  AsyncOperation = Scenes::LoadAsync(scene.relativePath, SceneMode::Additive);
  return AsyncOperation ? EnterWhenDone(Phases::Loaded) : Promise<>();
}

IPromise<> SceneRefLoader::Unload() {
  AsyncOperation = Scenes::UnloadAsync(sceneRef.relativePath);
  // With no operation there is nothing to wait for, so the loader is Unloaded at once.
  phase = AsyncOperation ? Phases::Unloading : Phases::Unloaded;
  return AsyncOperation ? EnterWhenDone(Phases::Unloaded) : Resolved();
}

IPromise<> SceneRefLoader::EnterWhenDone(Phases next) {
  Promise<> promise;
  // The captured pointer keeps the loader alive after the map has let it go. Loader and operation
  // hold each other until the reset below.
  AsyncOperation->completed += [self = shared_from_this(), promise, next]() {
    self->AsyncOperation.reset();
    self->phase = next;
    // Comes last, so that whoever waits on the promise finds the new phase already set.
    promise.Resolve();
  };
  return promise;
}

namespace Services {

float SceneService::GetProgress(const SceneRef& sceneRef) const {
  const auto found = loadedScenes.find(sceneRef);
  return found == loadedScenes.end() ? 0 : found->second->Progress();
}

IPromise<> SceneService::Load(const SceneRef& sceneRef) {
  if (Scenes::IsLoaded(sceneRef.relativePath)) return Resolved();

  // A change of scene takes the scenes beside it along, whatever their loaders believe.
  auto& loader = loadedScenes[sceneRef];
  // A loader that is Loaded still counts as busy and would refuse, hence the new one. One that is
  // still Loading stays, and its refusal reaches the caller.
  if (!loader || loader->Phase() == SceneRefLoader::Phases::Loaded)
    loader = std::make_shared<SceneRefLoader>();
  return loader->Load(sceneRef);
}

IPromise<> SceneService::Unload(const SceneRef& sceneRef) {
  if (!sceneRef) return Resolved();
  // Taken out before the unloading ends, so GetProgress gives 0 from here on and a second Unload
  // is refused.
  const auto entry = loadedScenes.extract(sceneRef);
  return entry ? entry.mapped()->Unload() : Refused();
}

}  // namespace Services
}  // namespace Orvia
