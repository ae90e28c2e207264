// Loads and unloads scenes beside the current one, such as the pages of the map.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/async/promise.h"
#include "core/services/service.h"
#include "platform/scene/component.h"

struct SceneOperation;

struct SceneRef {
  std::string relativePath;  // the scene's name; empty for no scene

  explicit operator bool() const { return !relativePath.empty(); }
  auto operator<=>(const SceneRef&) const = default;
};

namespace Orvia {

class SceneRefLoader : public std::enable_shared_from_this<SceneRefLoader> {
 public:
  enum class Phases { Unloaded, Loading, Loaded, Unloading };

  Phases Phase() const { return phase; }
  bool IsBusy() const { return phase != Phases::Unloaded; }
  bool IsLoading() const { return phase == Phases::Loading; }
  // How much of the scene is there, from 0 to 1.
  float Progress() const;

  // The loader must be held in a shared_ptr; it then outlives the operation.
  Framework::Async::IPromise<> Load(const SceneRef& scene);
  Framework::Async::IPromise<> Unload();

 private:
  Framework::Async::IPromise<> EnterWhenDone(Phases next);

  SceneRef sceneRef;
  Phases phase = Phases::Unloaded;
  std::shared_ptr<SceneOperation> AsyncOperation;
};

namespace Services {

class ISceneService {
 public:
  virtual ~ISceneService() = default;

  virtual float GetProgress(const SceneRef& sceneRef) const = 0;
  // Rejected while that scene is already on its way.
  virtual Framework::Async::IPromise<> Load(const SceneRef& sceneRef) = 0;
  // Rejected for a scene that this service did not load.
  virtual Framework::Async::IPromise<> Unload(const SceneRef& sceneRef) = 0;
};

class SceneService : public Component, public ISceneService {
 public:
  using Provides = Framework::ServiceProvider<SceneService, ISceneService>;

  float GetProgress(const SceneRef& sceneRef) const override;
  Framework::Async::IPromise<> Load(const SceneRef& sceneRef) override;
  Framework::Async::IPromise<> Unload(const SceneRef& sceneRef) override;

 private:
  std::map<SceneRef, std::shared_ptr<SceneRefLoader>> loadedScenes;
};

}  // namespace Services
}  // namespace Orvia
