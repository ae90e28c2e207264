/*
 * Follows the promises of the scene service from request to outcome, over two registered scenes
 * that each hold one object: a test starts a request, then steps frames through Settle until no
 * scene work is left, and reads the promise's state.
 */
#include "game/scenes/scene_service.h"

#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "support/frames.h"

namespace {

using Framework::Async::PromiseStates;

struct SceneServiceTest : testing::Test {
  SceneServiceTest() {
    for (const char* name : {"Page", "Elsewhere"})
      Scenes::Register(name, [](Node root) { root->AddChild("Tree"); });
    // The second test loads Elsewhere and then asks the same service for Page again, so its object
    // has to outlive that change of scene.
    service->Object()->KeepAcrossScenes();
  }

  static void Settle() {
    ASSERT_TRUE(StepUntil([] { return !Scenes::IsBusy(); }));
  }

  const Ref<Orvia::Services::SceneService> service =
      SceneObject::Create("Scenes")->Add<Orvia::Services::SceneService>();
  const SceneRef page{"Page"};
};

TEST_F(SceneServiceTest, LoadsOnceAndUnloadsWhatItLoaded) {
  EXPECT_EQ(service->Unload(page).State(), PromiseStates::Rejected);
  EXPECT_EQ(service->Unload({}).State(), PromiseStates::Resolved);

  const auto loading = service->Load(page);
  EXPECT_TRUE(loading.Pending());
  // While the first load is pending a second is rejected; once the scene is there, another load
  // resolves at once.
  EXPECT_EQ(service->Load(page).State(), PromiseStates::Rejected);
  Settle();
  EXPECT_EQ(loading.State(), PromiseStates::Resolved);
  EXPECT_EQ(service->GetProgress(page), 1);
  EXPECT_EQ(service->Load(page).State(), PromiseStates::Resolved);

  const auto unloading = service->Unload(page);
  Settle();
  EXPECT_EQ(unloading.State(), PromiseStates::Resolved);
  EXPECT_FALSE(Scenes::IsLoaded("Page"));
}

TEST_F(SceneServiceTest, LoadsAgainWhatAChangeOfSceneTookAway) {
  service->Load(page);
  Scenes::LoadAsync("Elsewhere");
  Settle();
  service->Load(page);
  Settle();
  EXPECT_TRUE(Scenes::IsLoaded("Page"));
}

}  // namespace
