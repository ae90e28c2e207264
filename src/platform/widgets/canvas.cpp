/*
 * Keeps a list of the existing canvases, and in the layout phase of each frame fits them to their
 * views before automatic layout runs. A canvas looks upwards for the outermost one, whose space
 * and camera decide how the whole nest is seen. Drawing is handed to PaintCanvas, while IsSeenBy
 * and Order settle which cameras draw a canvas and how far in front.
 */
#include "platform/widgets/canvas.h"

#include <cmath>

#include "platform/input/input_dispatch.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/frame.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas_walk.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/pointer.h"

namespace {

std::vector<Canvas*>& Canvases() {
  // Made on first use, so canvases built during start-up find it, and not destroyed, so those that
  // die at exit can still remove themselves.
  [[clang::no_destroy]] static std::vector<Canvas*> canvases;
  return canvases;
}

void LayOutEverything() {
  for (Canvas* canvas : Canvases()) {
    // A canvas is listed from its constructor on, perhaps before it has an object. Disabled ones
    // are fitted too, since only the object's state is tested.
    if (canvas->Object() && canvas->Object()->IsActiveInHierarchy()) canvas->Fit();
  }
  AutoLayout::ArrangeAll();
}

bool JoinFrame() {
  InputDispatch::Routing() += &Pointer::RouteInput;
  Frame::On(Frame::Phase::Layout) += &LayOutEverything;
  return true;
}

// Initialising this is what hooks the layout and the pointer up; the value itself is not read.
const bool kJoinedFrame = JoinFrame();

}  // namespace

Vec2 CanvasScaler::SizeOn(Vec2 pixels) const {
  const float aspect = pixels.x / pixels.y;
  const float heightAtReferenceWidth = referenceResolution.x / aspect;
  // A geometric blend of two heights. With 640 x 960 on 1080 x 1920 pixels, matchHeight 1 gives
  // 540 x 960, and 0 gives 640 x 1137.8.
  const float height =
      std::pow(referenceResolution.y, matchHeight) * std::pow(heightAtReferenceWidth, 1 - matchHeight);
  return {height * aspect, height};
}

Canvas::Canvas(Ref<Camera> camera, int sortingOrder) : Canvas(CanvasSpace::Camera, sortingOrder) {
  this->camera = camera;
}

Canvas::Canvas(CanvasSpace space, int sortingOrder) : space(space), sortingOrder(sortingOrder) {
  Canvases().push_back(this);
}

Canvas::~Canvas() { std::erase(Canvases(), this); }

const std::vector<Canvas*>& Canvas::Existing() { return Canvases(); }

Ref<Canvas> Canvas::Of(Node object) { return object ? object->GetInParents<Canvas>() : nullptr; }

Ref<Canvas> Canvas::Outer() const { return Of(Object()->Parent()); }

Ref<Canvas> Canvas::Root() const {
  const Ref<Canvas> outer = Outer();
  return outer ? outer->Root() : Object()->Get<Canvas>();
}

Ref<Camera> Canvas::ViewCamera() const {
  const Ref<Canvas> root = Root();
  // The camera of a nested canvas is ignored; the root's counts.
  if (root->camera && root->space != CanvasSpace::Overlay) return root->camera;
  return root->space == CanvasSpace::World ? Camera::Main() : Camera::Overlay();
}

bool Canvas::IsShown() const {
  if (!IsLive()) return false;
  const Ref<Canvas> outer = Outer();
  return !outer || outer->IsShown();
}

bool Canvas::IsSortedApart() const { return overrideSorting || !Outer(); }

void Canvas::Fit() {
  if (space == CanvasSpace::World || Outer()) return;

  const Node object = Object();
  const bool overlay = space == CanvasSpace::Overlay || !camera;
  const Vec2 size = scaler.SizeOn(overlay ? Screen::Size() : camera->PixelRect().Size());
  const float worldHeight = overlay ? Screen::Size().y : camera->ViewHeightAt(planeDistance);
  const Vec3 parentScale = object->Parent() ? object->Parent()->WorldScale() : Vec3(1);
  object->SetSize(size);
  // On a screen 1920 pixels high, a canvas of height 960 gets scale 2. Dividing by the parent's
  // scale cancels it, so the canvas fills the view under a scaled parent as well.
  object->SetLocalScale(Vec3(worldHeight / size.y) / parentScale);
  if (overlay) {
    Camera::Overlay();  // It must exist before the first frame lists its cameras.
    object->SetRotation({});
    object->SetPosition({Screen::Size() / 2.0f, 0});
  } else {
    object->SetRotation(camera->Object()->Rotation());
    object->SetPosition(camera->Object()->Position() + camera->Object()->Forward() * planeDistance);
  }
}

void Canvas::Draw(Painter& painter) { PaintCanvas(*this, painter); }

bool Canvas::IsSeenBy(const Camera& viewer) const {
  // A nested canvas that is not sorted apart is painted during the walk of the one around it, and
  // would otherwise be drawn twice.
  if (!IsSortedApart() || !IsShown()) return false;
  return Root()->space == CanvasSpace::World ? viewer.Sees(Object()->Layer()) : ViewCamera() == &viewer;
}

int Canvas::Order() const {
  const Ref<Canvas> root = Root();
  return (root->space == CanvasSpace::World ? root->order : DrawOrder::kInterface) + sortingOrder;
}
