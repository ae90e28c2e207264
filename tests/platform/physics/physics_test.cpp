/*
 * Casts rays at a sloping ground and a crate of known heights, then walks an agent towards a point
 * above the ground.
 */
#include "platform/physics/collider.h"
#include "platform/physics/navigation_agent.h"
#include "platform/physics/raycast.h"
#include "platform/scene/scene_object.h"
#include "support/frames.h"
#include "support/near.h"

namespace {

TEST(Raycast, FindsTheNearestLiveColliderOnItsLayers) {
  constexpr int kGround = 8;
  const Node hill = SceneObject::Create("hill");
  hill->SetLayer(kGround);
  hill->Add<GroundCollider>(Rect{{-20, -20}, {20, 20}}, 1.f, [](Vec2 at) { return at.x / 10; });
  const Node crate = SceneObject::Create("crate");
  crate->SetPosition({10, 3, 0});
  crate->SetLocalScale(2);
  crate->Add<BoxCollider>(Vec3{}, Vec3{1});

  const Vec3 above{10, 50, 0};
  // The crate is 1 across, scaled by 2 and centred at y = 3, so its top is at 4; the slope beneath
  // it is at 10 / 10 = 1.
  EXPECT_THAT(Physics::RaycastDown(above)->point, Near(Vec3{10, 4, 0}));
  EXPECT_THAT(Physics::RaycastDown(above, Layers::Mask(kGround))->point, Near(Vec3{10, 1, 0}));
  // At z = 5 the ray passes beside the crate and meets the slope where x / 10 = 1.5. Its direction
  // is 3 long, which does not shift the point.
  EXPECT_THAT(Physics::Raycast({{-19, 1.5f, 5}, {3, 0, 0}})->point, Near(Vec3{15, 1.5f, 5}));
  // The crate's top is 46 below the start, out of reach at 40.
  EXPECT_FALSE(Physics::RaycastDown(above, Layers::kAll, 40));
  EXPECT_FALSE(Physics::RaycastDown({30, 50, 0}));
  EXPECT_FALSE(Physics::RaycastDown({10, 0, 0}));

  crate->SetActive(false);
  EXPECT_EQ(Physics::RaycastDown(above)->object, hill);
}

TEST(NavigationAgent, EndsWithinItsStoppingDistanceOfAPointOffTheGround) {
  const auto agent = SceneObject::Create("walker")->Add<NavigationAgent>();
  agent->stoppingDistance = 2;
  agent->SetDestination({6, 9, 8});
  ASSERT_TRUE(StepUntil([&] { return agent->RemainingDistance() <= 2; }));
  StepSeconds(1);
  // The height of 9 is left out: (6, 8) is 10 away on the ground, less the 2 it stops short.
  EXPECT_NEAR(glm::length(agent->Object()->Position()), 8, 0.1f);
  EXPECT_EQ(agent->Velocity(), Vec3{});
}

}  // namespace
