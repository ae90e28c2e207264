/*
 * Checks a camera's conversions there and back, the events raised around drawing, and the world
 * bounds of a turned, flipped and scaled sprite.
 */
#include "platform/render/camera.h"

#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/window/engine.h"
#include "support/near.h"

namespace {

TEST(Camera, ConvertsBetweenWorldViewportAndScreen) {
  Screen::SetSize(600, 1200);
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  camera->fieldOfView = 90;
  camera->Object()->SetPosition({0, 2, 0});
  camera->Object()->SetEuler({0, 90, 0});

  // Looking along +x, its right is -z.
  const Vec3 point{4, 4, -1};
  // The point is 4 ahead, 2 up and 1 to the right. At 90 degrees the view reaches 4 up at that
  // depth and, being half as wide as high, 2 across, so both come to 0.5 + 0.5 / 2 = 0.75.
  EXPECT_THAT(camera->WorldToViewport(point), Near(Vec3{0.75f, 0.75f, 4}));
  EXPECT_THAT(camera->WorldToScreen(point), Near(Vec3{450, 900, 4}));
  EXPECT_LT(camera->WorldToScreen({-4, 2, 0}).z, 0);

  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreen(point);
    EXPECT_THAT(camera->ScreenToWorld(onScreen), Near(point));
    const Ray ray = camera->ScreenRay(Vec2(onScreen));
    EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), Near(point));
  }
}

TEST(Camera, RaisesItsEventsWithDrawingOff) {
  Engine engine({.output = Output::None});
  const auto camera = SceneObject::Create("Camera")->Add<Camera>();
  const auto logo = SceneObject::Create("Logo")->Add<SpriteRenderer>();
  std::string heard;
  logo->aboutToDraw += [&] { heard += "about "; };
  camera->rendered += [&] { heard += "rendered "; };

  engine.Step();
  EXPECT_EQ(std::exchange(heard, ""), "about rendered ");

  // Step passes over a disabled camera, but Render still works on it. With an empty mask the logo
  // is not about to be drawn, so the one word heard comes from the camera.
  camera->SetEnabled(false);
  engine.Step();
  camera->cullingMask = 0;
  camera->Render();
  EXPECT_EQ(heard, "rendered ");
}

TEST(SpriteRenderer, WorldBoundsFollowPivotFlipAndPlacement) {
  const auto tree = SceneObject::Create("Tree")->Add<SpriteRenderer>();
  tree->sprite = {.size = {200, 400}, .pivot = {0.25f, 0}};
  tree->flipX = true;
  tree->Object()->SetPosition({10, 0, 0});
  tree->Object()->SetLocalScale(2);
  tree->Object()->SetEuler({0, 90, 0});
  // 100 sprite units make 1 world unit, so the size is 2 by 4, doubled to 4 by 8. The pivot leaves
  // 1 to the left and 3 to the right; the flip swaps them, and the turn lays right along -z,
  // giving z from -1 to 3.
  EXPECT_THAT(tree->WorldBounds().min, Near(Vec3{10, 0, -1}));
  EXPECT_THAT(tree->WorldBounds().max, Near(Vec3{10, 8, 3}));
}

}  // namespace
