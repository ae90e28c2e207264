/*
 * Walks the object tree of a canvas, once to paint it and once to find what a ray touches. At each
 * object a Stop gathers the graphics, mask and canvas found there, and adds the effect of its
 * widgets to the inheritance from above, which is then passed to the children. Both walks go depth
 * first, parents before children, so later hits lie in front of earlier ones. A walk that starts
 * at a nested canvas first rebuilds the inheritance from its ancestors.
 */
#include "platform/widgets/canvas_walk.h"

#include <boost/container/small_vector.hpp>

#include "platform/scene/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/graphics/graphic.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/pointer.h"

namespace {

// Painting skips anything fainter than this. HitWalk makes no such test, so a faded-out graphic
// still stops fingers.
constexpr float kInvisibleAlpha = 1.0f / 512;

// What one object brings to a walk.
struct Stop {
  Stop(const SceneObject& object, const Inheritance& from) : inheritance(from) {
    for (const auto& component : object.ComponentsInPlace()) {
      if (auto* widget = dynamic_cast<Widget*>(component.get())) {
        // A disabled widget adds nothing, but a disabled canvas is still noted below, because
        // IsOutside must see it to end the walk there.
        if (widget->IsEnabled()) Note(*widget);
      } else if (auto* ownCanvas = dynamic_cast<Canvas*>(component.get())) {
        canvas = ownCanvas;
      }
    }
  }

  void Note(Widget& widget) {
    widget.HandDown(inheritance);
    if (auto* graphic = dynamic_cast<Graphic*>(&widget)) {
      graphics.push_back(graphic);
    } else if (auto* ownMask = dynamic_cast<Mask*>(&widget)) {
      mask = ownMask;
    }
  }

  bool IsOutside(const Canvas& walked) const {
    // A nested canvas with overrideSorting is walked on its own, so the outer walk leaves it out.
    // The canvas being walked is never outside itself.
    return canvas && canvas != &walked && (!canvas->IsEnabled() || canvas->overrideSorting);
  }

  Inheritance inheritance;
  boost::container::small_vector<Graphic*, 2> graphics;
  Mask* mask = nullptr;
  Canvas* canvas = nullptr;
};

Inheritance InheritanceFrom(Node object) {
  // Climbs to the top and applies each ancestor on the way back down. A canvas sorted apart thus
  // keeps the fades and touch switches above it, but not the masks, which are no part of the
  // inheritance.
  return object ? Stop(*object, InheritanceFrom(object->Parent())).inheritance : Inheritance{};
}

class PaintWalk {
 public:
  PaintWalk(const Canvas& canvas, Painter& painter) : _canvas(canvas), _painter(painter) {}

  // `turned` is the parent's rotation in the world, carried down the walk so that each object
  // needs only its own.
  void Visit(const SceneObject& object, const Inheritance& from, const Quat& turned) {
    const Stop stop(object, from);
    if (stop.IsOutside(_canvas) || stop.inheritance.tint.a < kInvisibleAlpha) return;

    const auto& displacement = stop.inheritance.displacement;
    // The displacement is in world space, so it goes on the left, and the same one serves every
    // object below without being combined again.
    const Mat4 toWorld = displacement ? *displacement * object.LocalToWorld() : object.LocalToWorld();
    const Quat rotation = turned * object.LocalRotation();
    if (!stop.mask || stop.mask->showGraphic) {
      // Tested once for the object. Children are visited even if it faces away, as they may be
      // turned differently.
      const bool frontShows = _painter.View().SeesFrontOf(Vec3(toWorld[3]), rotation * kFront);
      for (Graphic* graphic : stop.graphics) {
        if (frontShows || graphic->twoSided) Paint(*graphic, toWorld, stop.inheritance.tint);
      }
    }
    if (stop.mask) {
      VisitMasked(object, stop, toWorld, rotation);
    } else {
      VisitChildren(object, stop, rotation);
    }
  }

 private:
  // A rectangle faces a camera that looks along its forward axis.
  static constexpr Vec3 kFront{0, 0, -1};

  void Paint(Graphic& graphic, const Mat4& toWorld, Color tint) {
    // The cross-fade touches this graphic and not its children, so the alpha has to be tested
    // again here.
    tint.a *= graphic.CrossFadeOpacity();
    if (tint.a >= kInvisibleAlpha)
      graphic.Paint(_painter, toWorld, {.material = &graphic.material, .tint = tint});
  }

  void VisitChildren(const SceneObject& object, const Stop& stop, const Quat& rotation) {
    for (const auto& child : object.ChildrenInPlace()) {
      if (child->IsActiveInHierarchy()) Visit(*child, stop.inheritance, rotation);
    }
  }

  void VisitMasked(const SceneObject& object, const Stop& stop, const Mat4& toWorld, const Quat& rotation) {
    auto* shape = stop.graphics.empty() ? nullptr : dynamic_cast<MeshGraphic*>(stop.graphics.front());
    // An upright rectangle can be cut with a plain clip. A mesh graphic, which must be the first
    // on the object, or a tilted rectangle needs a mask drawn from its shape.
    if (!shape && FacesTheViewUpright(toWorld)) {
      _painter.PushClip(object.WorldCorners());
      VisitChildren(object, stop, rotation);
      _painter.PopClip();
      return;
    }

    Mesh rectangle;
    if (!shape) rectangle.AddRect(object.LocalRect(), {});
    _painter.PushMask(shape ? shape->CurrentMesh() : rectangle, toWorld,
                      shape ? shape->CurrentTexture() : nullptr);
    VisitChildren(object, stop, rotation);
    _painter.PopMask();
  }

  bool FacesTheViewUpright(const Mat4& toWorld) const {
    // The cosine of about a quarter of a degree. A mirrored axis gives -1 and so takes the mask as
    // well.
    constexpr float kParallel = 0.99999f;
    const Viewpoint& view = _painter.View();
    return glm::dot(Math::Normalised(Vec3(toWorld[0])), view.right) > kParallel &&
           glm::dot(Math::Normalised(Vec3(toWorld[1])), view.up) > kParallel;
  }

  const Canvas& _canvas;
  Painter& _painter;
};

class HitWalk {
 public:
  HitWalk(const Canvas& canvas, const Ray& ray, std::vector<WidgetHit>& hits)
      : _canvas(canvas), _ray(ray), _hits(hits) {}

  void Visit(const SceneObject& object, const Inheritance& from, Canvas* nearestCanvas) {
    const Stop stop(object, from);
    if (stop.canvas) nearestCanvas = stop.canvas;
    // The nearest canvas is updated first, so a nested canvas with its touches off closes its own
    // branch and leaves the rest of the outer one open.
    if (stop.IsOutside(_canvas) || !stop.inheritance.takesTouches || !nearestCanvas->takesTouches) return;
    // Outside the mask's rectangle nothing below can be hit. The rectangle counts here even when a
    // mesh shapes what is painted.
    if (stop.mask && !DistanceTo(object, 0)) return;

    for (Graphic* graphic : stop.graphics) {
      const auto distance = graphic->touchable ? DistanceTo(object, graphic->touchMargin) : std::nullopt;
      if (distance) _hits.push_back({graphic->Object(), graphic, nearestCanvas, *distance});
    }
    for (const auto& child : object.ChildrenInPlace()) {
      if (child->IsActiveInHierarchy()) Visit(*child, stop.inheritance, nearestCanvas);
    }
  }

 private:
  std::optional<float> DistanceTo(const SceneObject& object, float margin) const {
    const auto crossing = CrossPlaneOf(object, _ray);
    const Rect area{object.LocalRect().min - margin, object.LocalRect().max + margin};
    if (!crossing || !area.Contains(crossing->point)) return std::nullopt;
    return crossing->distance;
  }

  const Canvas& _canvas;
  const Ray& _ray;
  std::vector<WidgetHit>& _hits;
};

}  // namespace

std::optional<PlaneCrossing> CrossPlaneOf(const SceneObject& object, const Ray& ray) {
  const Mat4& toWorld = object.LocalToWorld();
  // Solves pivot + x * right + y * up = origin + distance * direction. A rectangle that is scaled to
  // nothing or seen edge on has no solution.
  const glm::mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
  if (glm::determinant(axes) == 0) return std::nullopt;
  // The axes carry the object's scale, so x and y come out in its own units: 100 world units along
  // an axis scaled by 2 give 50. The third number is the distance along the ray, in lengths of its
  // direction.
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
  // Written as a negation so that NaN is refused together with planes behind the origin.
  if (!(solution.z >= 0)) return std::nullopt;
  return PlaneCrossing{Vec2(solution), solution.z};
}

void PaintCanvas(const Canvas& canvas, Painter& painter) {
  const Node parent = canvas.Object()->Parent();
  PaintWalk(canvas, painter)
      .Visit(*canvas.Object(), InheritanceFrom(parent), parent ? parent->Rotation() : Quat{1, 0, 0, 0});
}

void CollectHits(Canvas& canvas, const Ray& ray, std::vector<WidgetHit>& hits) {
  HitWalk(canvas, ray, hits).Visit(*canvas.Object(), InheritanceFrom(canvas.Object()->Parent()), &canvas);
}
