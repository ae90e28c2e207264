/*
 * Checks world and local placement through changes of parent, and rectangles that are laid out
 * from their parent's size.
 */
#include "platform/scene/scene_object.h"
#include "support/near.h"

namespace {

TEST(Placement, ChangingParentKeepsEitherTheLocalOrTheWorldPlace) {
  const Node cart = SceneObject::Create("cart");
  cart->SetPosition({10, 0, 0});
  cart->SetEuler({0, 90, 0});
  cart->SetLocalScale(2);

  const Node crate = SceneObject::Create("crate");
  crate->SetPosition({0, 0, 1});
  crate->SetParent(cart);
  // The cart doubles the offset to (0, 0, 2) and turns it to (2, 0, 0), so 10 + 2 = 12.
  EXPECT_THAT(crate->Position(), Near(Vec3{12, 0, 0}));

  crate->SetParent(nullptr, Keep::World);
  EXPECT_THAT(crate->LocalPosition(), Near(Vec3{12, 0, 0}));
  EXPECT_THAT(crate->Forward(), Near(Axis::Right));
  EXPECT_THAT(crate->LocalScale(), Near(Vec3{2}));

  // At scale zero no local position can keep the crate at 12; it falls onto the cart.
  cart->SetLocalScale(0);
  crate->SetParent(cart, Keep::World);
  EXPECT_THAT(crate->Position(), Near(cart->Position()));
  EXPECT_THROW(cart->SetParent(crate), std::logic_error);
}

TEST(Placement, RectanglesFollowTheirParentsSize) {
  const Node screen = SceneObject::Create("screen");
  screen->SetSize({640, 960});
  const Node panel = screen->AddChild("panel");
  panel->Stretch({20, 100}, {20, 60});
  const Node close = panel->AddChild("close");
  close->SetPivot(Anchor::TopRight);
  close->Place(Anchor::TopRight, {-10, -10}, {72, 72});
  EXPECT_THAT(panel->Size(), Near(Vec2{600, 800}));
  EXPECT_THAT(close->WorldCorners()[2], Near(Vec3{290, 410, 0}));

  screen->SetSize({640, 1160});
  // Half of 1160 is 580; less the margin 60, the offset 10 and the height 72, that leaves 438.
  EXPECT_THAT(close->WorldCorners()[0], Near(Vec3{218, 438, 0}));

  close->SetPosition({0, 0, 0});
  EXPECT_THAT(close->AnchoredPosition(), Near(Vec2{-300, -520}));
}

}  // namespace
