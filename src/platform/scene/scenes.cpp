/*
 * Loads and unloads scenes through a queue of jobs, and searches the objects of those that are
 * loaded. Load, LoadAsync and UnloadAsync only add a job; AdvanceOperations counts frames for the
 * one at the front and does its work in the last of them. Each scene is a holder owned by the one
 * Stage, next to a persistent holder that loading leaves alone. The calls share that state without
 * a lock.
 */
#include "platform/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/scene/life_cycle.h"
#include "platform/scene/resources.h"
#include "platform/time/time.h"

namespace {

// The frames only pace the progress, which reads 1/3, 2/3 and 1; the whole build happens in the
// third.
constexpr int kFramesToLoad = 3;

struct Scene {
  Builder build;
};

struct Job {
  std::shared_ptr<SceneOperation> operation;
  std::function<void()> work;
  int frames;
  int framesDone = 0;
};

struct Stage {
  std::unique_ptr<SceneObject> persistent = LifeCycle::MakeHolder("(kept)");
  std::vector<std::unique_ptr<SceneObject>> scenes;
  Node active;
  double loadedAt = 0;
  std::deque<Job> jobs;
  Event<const std::string&> loaded;
  Event<const std::string&> unloaded;
};

// Made on first use and never destructed, so at exit no object is taken apart by static
// destruction. DestroyAll is what empties it.
Stage& TheStage() {
  [[clang::no_destroy]] static Stage stage;
  return stage;
}

// Of several scenes with one name the oldest is found. One that is already condemned no longer
// counts as loaded.
Node FindHolder(std::string_view name) {
  for (const auto& holder : TheStage().scenes) {
    if (holder->Name() == name && !holder->IsCondemned()) return holder.get();
  }
  return {};
}

Node AddHolder(std::string name) {
  return TheStage().scenes.emplace_back(LifeCycle::MakeHolder(std::move(name))).get();
}

// A copy, because hooks and handlers may add or remove scenes while the caller walks it.
std::vector<Node> SceneHolders() {
  std::vector<Node> holders;
  for (const auto& holder : TheStage().scenes) holders.emplace_back(holder.get());
  return holders;
}

void UnloadNow(const std::vector<Node>& holders) {
  for (const Node holder : holders) Destroy(holder);
  LifeCycle::DestroyCondemned();

  for (const Node holder : holders) {
    // Handlers of unloaded run between the turns, so a later holder may be gone by now.
    if (!holder) continue;
    // Copied, since the erase below destroys the holder and its name with it.
    const std::string name = holder->Name();
    std::erase_if(TheStage().scenes, [holder](const auto& scene) { return holder == scene.get(); });
    TheStage().unloaded.RaiseGuarded(name);
  }
}

void LoadNow(const std::string& name, const Scene& scene, SceneMode mode) {
  // Again and again, for what the last hooks of a scene create on their way out.
  while (mode == SceneMode::Single && !TheStage().scenes.empty()) UnloadNow(SceneHolders());

  const Node holder = AddHolder(name);
  if (mode == SceneMode::Single) {
    // Set before the build, so that whatever the builder creates at the top of the active scene
    // lands in this one. An additive scene leaves both the active scene and the load time as they
    // were.
    TheStage().active = holder;
    TheStage().loadedAt = Time::PreciseNow();
  }
  // Held while the builder fills it, so that no component wakes in a half-built scene. Loaded is
  // raised after the release, when they have woken.
  LifeCycle::Hold(*holder);
  Log::Guard([&] { scene.build(holder); });
  LifeCycle::Release(*holder);
  TheStage().loaded.RaiseGuarded(name);
}

// The job and the caller share the operation, so the caller may drop it and the work still goes
// ahead.
std::shared_ptr<SceneOperation> Queue(int frames, std::function<void()> work) {
  return TheStage().jobs.emplace_back(std::make_shared<SceneOperation>(), std::move(work), frames).operation;
}

std::shared_ptr<SceneOperation> QueueLoad(std::string_view name, SceneMode mode, int frames) {
  const auto scene = Resources::Load<Scene>(name);
  if (!scene) return nullptr;
  // The job outlives this call, so it takes its own copy of the name and a share in the scene's
  // builder.
  return Queue(frames, [name = std::string(name), scene, mode] { LoadNow(name, *scene, mode); });
}

template <class Match>
Node FindActive(const SceneObject& parent, const Match& match) {
  for (const auto& child : parent.ChildrenInPlace()) {
    // The object's own flag is enough here: the walk comes down from the holder and never enters a
    // branch that is switched off.
    if (!child->IsActive()) continue;
    if (const Node found = match(*child)) return found;
    if (const Node found = FindActive(*child, match)) return found;
  }
  return {};
}

template <class Match>
Node FindActiveAnywhere(const Match& match) {
  for (const Node holder : Scenes::Holders()) {
    if (const Node found = FindActive(*holder, match)) return found;
  }
  return {};
}

}  // namespace

namespace Scenes {

void Register(std::string name, Builder build) {
  Resources::Register<Scene>(std::move(name),
                             [build = std::move(build)] { return std::make_shared<Scene>(build); });
}

bool Exists(std::string_view name) { return Resources::Find<Scene>(name) != nullptr; }

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, SceneMode mode) {
  return QueueLoad(name, mode, kFramesToLoad);
}

std::shared_ptr<SceneOperation> Load(std::string_view name, SceneMode mode) {
  return QueueLoad(name, mode, 1);
}

std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name) {
  const Node holder = FindHolder(name);
  // The holder is picked now and not when the job runs, so a scene of the same name loaded in
  // between is not unloaded in its place.
  return holder ? Queue(1, [holder] { UnloadNow({holder}); }) : nullptr;
}

bool IsLoaded(std::string_view name) { return static_cast<bool>(FindHolder(name)); }
bool IsBusy() { return !TheStage().jobs.empty(); }

const std::string& ActiveName() { return ActiveHolder()->Name(); }

bool SetActive(std::string_view name) {
  const Node holder = FindHolder(name);
  if (holder) TheStage().active = holder;
  return static_cast<bool>(holder);
}

std::vector<Node> Roots(std::string_view name) {
  const Node holder = FindHolder(name);
  return holder ? holder->Children() : std::vector<Node>{};
}

float SecondsSinceLoad() { return static_cast<float>(Time::PreciseNow() - TheStage().loadedAt); }

Event<const std::string&>& Loaded() { return TheStage().loaded; }
Event<const std::string&>& Unloaded() { return TheStage().unloaded; }

std::vector<Node> Holders() {
  auto holders = SceneHolders();
  // Kept objects come first in each search across scenes.
  holders.insert(holders.begin(), PersistentHolder());
  return holders;
}

Node ActiveHolder() {
  auto& stage = TheStage();
  // Falls back to the oldest scene once the active one has gone, or to a new unnamed holder when
  // there is none, so callers get a holder even before the first load.
  if (!stage.active) stage.active = stage.scenes.empty() ? AddHolder("") : Node(stage.scenes.front().get());
  return stage.active;
}

Node PersistentHolder() { return TheStage().persistent.get(); }

// Works on at most one job per call; the next one starts counting in the following call.
void AdvanceOperations() {
  auto& jobs = TheStage().jobs;
  if (jobs.empty()) return;

  Job& next = jobs.front();
  next.operation->progress = static_cast<float>(++next.framesDone) / static_cast<float>(next.frames);
  if (next.framesDone < next.frames) return;

  // Taken off the queue before it runs, because the work or a handler may queue more jobs or clear
  // them all. The reference to the front is dead after the pop.
  const Job job = std::move(next);
  jobs.pop_front();
  job.work();
  job.operation->done = true;
  job.operation->completed.RaiseGuarded();
}

void DestroyAll() {
  // Dropped first, so that no waiting load can bring a scene back.
  TheStage().jobs.clear();
  // Scenes go first: their last hooks still call on the services that are kept across scenes.
  UnloadNow(SceneHolders());
  for (const Node kept : PersistentHolder()->Children()) Destroy(kept);
  LifeCycle::DestroyCondemned();
}

}  // namespace Scenes

Node FindObject(std::string_view path) {
  const auto slash = path.find('/');
  return FindActiveAnywhere([&](SceneObject& object) -> Node {
    if (object.Name() != path.substr(0, slash)) return {};
    if (slash == std::string_view::npos) return &object;
    const Node below = object.Find(path.substr(slash + 1));
    // Find also sees inactive objects, hence the check. When "Canvas/Hand" is inactive under one
    // "Canvas", the search goes on to the next active object of that name.
    return below && below->IsActiveInHierarchy() ? below : Node{};
  });
}

Node FindTagged(std::string_view tag) {
  return FindActiveAnywhere(
      [&](SceneObject& object) -> Node { return object.Tag() == tag ? &object : nullptr; });
}
