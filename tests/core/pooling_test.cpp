/*
 * Checks pools that hand out copies of a template and take them back. A pool asset yields a typed
 * or untyped handle for a template, the handle spawns, and copies return through Recycle or
 * Despawn. Destruction and prewarming are settled across frames, so several tests step one frame
 * before looking at the result.
 */
#include <gmock/gmock.h>

#include "core/pooling/template_pooling.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace {

struct Coin : Component {};

class Pooling : public testing::Test {
 protected:
  Template coinTemplate{"Coin", [](Node root) { root->Add<Coin>(); }};
  std::shared_ptr<TemplatePool> asset = std::make_shared<TemplatePool>("Items");
};

TEST_F(Pooling, GrowsByBlocksPastItsNominalCapacity) {
  const auto coins = asset->Get<Coin>(coinTemplate);
  for (int spawned = 1; spawned <= 21; ++spawned) {
    coins.Spawn();
    // Rounds up to whole blocks of ten: 1 to 10 copies give 10, the 11th gives 20 and the 21st
    // gives 30.
    EXPECT_EQ(coins.Pool().Capacity(), (spawned + 9) / 10 * 10);
  }
}

TEST_F(Pooling, ACopyIsPlacedWhileInactiveAndParkedOnItsReturn) {
  const auto coins = asset->Get<Coin>(coinTemplate);
  const Node ground = SceneObject::Create("Ground");
  ground->SetPosition({5, 0, 0});
  // The callback sees the copy before it is activated, so it can be set up first.
  const auto coin = coins.Spawn(Vec3(1, 2, 3), ground, [](Ref<Coin> fresh) {
    EXPECT_FALSE(fresh->Object()->IsActive());
    fresh->SetEnabled(false);
  });
  EXPECT_TRUE(coin->IsLive());
  // The position given is in world space: under a parent at x = 5, world x = 1 becomes local x =
  // -4.
  EXPECT_EQ(coin->Object()->LocalPosition(), Vec3(-4, 2, 3));

  Recycle(coin);
  // Recycling a parked copy again does nothing, whereas Despawn throws for it. Had it been parked
  // twice, the two spawns below would return the same coin.
  Recycle(coin);
  EXPECT_FALSE(coin->Object()->IsActive());
  EXPECT_TRUE(coin->Object()->Get<InstantiationData>()->IsStaged());
  EXPECT_THROW(coins.Despawn(coin), std::logic_error);
  EXPECT_EQ(coins.Spawn(), coin);
  EXPECT_NE(coins.Spawn(), coin);
}

TEST_F(Pooling, CopiesDestroyedFromOutsideAreNeverHandedOutAgain) {
  const auto coins = asset->Get(coinTemplate);
  const Node ground = SceneObject::Create("Ground");
  const Node lost = coins.Spawn(ground);
  const Node parked = coins.Spawn();
  Recycle(parked);
  // Takes the copy spawned beneath it along, without the pool being told.
  Destroy(ground);
  Destroy(parked);
  // Asked for before the frame ends, so the pool must already pass over copies that are marked for
  // destruction.
  const Node next = coins.Spawn();
  StepFrames(1);
  EXPECT_FALSE(lost);
  EXPECT_TRUE(next);
  EXPECT_EQ(coins.Pool().AllocatedCount(), 1);

  coins.Pool().Init();
  EXPECT_EQ(coins.Pool().Capacity(), 12);
}

TEST_F(Pooling, AnAssetPrewarmsAFrameLaterWithItsOwnSettings) {
  LogCapture log;
  // The first template is empty on purpose: it is logged by its index and skipped, and the second
  // still gets its pool.
  asset->Descriptors = {
      {std::make_shared<PoolSettings>(PoolSettings{.PreWarm = 1, .Expandable = false}), {{}, coinTemplate}}};
  const auto container = TemplatePooling::Get(asset);
  EXPECT_TRUE(container->PoolsByTemplate().empty());
  StepFrames(1);
  EXPECT_EQ(log.Count("Template index 0 of {Pool} Items"), 1);
  EXPECT_EQ(TemplatePool::Get("Items"), asset);

  EXPECT_TRUE(container->Get(coinTemplate).Spawn());
  // The single prewarmed copy is out and the pool may not expand, so the result is empty and a
  // line is logged.
  EXPECT_FALSE(container->Get(coinTemplate).Spawn());
  EXPECT_EQ(log.lines.back(), "All instances of template 'Coin' allocated.");
  EXPECT_THROW(container->Get<MultiTemplatePool>(coinTemplate), std::logic_error);
}

TEST_F(Pooling, WithTheSwitchOffCopiesAreMadeAndDestroyed) {
  TemplatePooling::Enabled = false;
  const auto coins = asset->Get<Coin>(coinTemplate);
  const auto recycled = coins.Spawn(), despawned = coins.Spawn();
  EXPECT_TRUE(recycled->IsLive());
  Recycle(recycled);
  coins.Despawn(despawned);
  // Destruction takes effect by the next frame, and both ways of returning a copy must lead to it.
  StepFrames(1);
  EXPECT_FALSE(recycled || despawned);
}

}  // namespace
