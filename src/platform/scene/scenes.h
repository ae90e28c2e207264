// The loaded scenes, and look-ups across them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

enum class SceneMode {
  // Destroys every loaded scene first, and becomes the active scene.
  Single,
  Additive,
};

// A load or an unload under way. They are carried out in turn, each early in a later frame.
struct SceneOperation {
  float progress = 0;
  bool done = false;
  // After the new scene has woken and before it starts. Never raised inside the call that began it.
  Event<> completed;
};

namespace Scenes {

// The builder's root is not part of the scene: its children are the scene's top objects.
void Register(std::string name, Builder build);
bool Exists(std::string_view name);

// Takes a few frames. Null, and noted as missing, for an unknown scene.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);
// The same, at the start of the next frame.
std::shared_ptr<SceneOperation> Load(std::string_view name, SceneMode mode = SceneMode::Single);
// Null for a scene that is not loaded.
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

bool IsLoaded(std::string_view name);
bool IsBusy();
// Game seconds since a scene was last loaded in place of the others.
float SecondsSinceLoad();

// The scene that new top objects go into; before the first load it has no name.
const std::string& ActiveName();
bool SetActive(std::string_view name);
// The top objects of a loaded scene.
std::vector<Node> Roots(std::string_view name);

// Raised with the scene's name once it has woken, and once it has gone.
Event<const std::string&>& Loaded();
Event<const std::string&>& Unloaded();

// For the engine. Each scene's top objects hang from a hidden holder, as do those kept across scenes.
std::vector<Node> Holders();
Node ActiveHolder();
Node PersistentHolder();
void AdvanceOperations();
void DestroyAll();

}  // namespace Scenes

// These walk every scene, oldest first, and see only what is active. Keep what they find.

// By name at any depth, or by "name/child/path".
Node FindObject(std::string_view path);
Node FindTagged(std::string_view tag);

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
  for (const Node holder : Scenes::Holders()) {
    if (const auto found = holder->GetInChildren<T>(inactive)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> all;
  for (const Node holder : Scenes::Holders()) {
    const auto found = holder->GetAllInChildren<T>(inactive);
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}
