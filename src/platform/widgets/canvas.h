// A canvas draws the graphics on and below its object, in sibling order, and lets fingers reach them.
// Disabling it hides them all and stops nothing: their objects stay active.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/render/drawable.h"

enum class CanvasSpace {
  Camera,   // Fills its camera's view, `planeDistance` in front of it. With no camera, an overlay.
  Overlay,  // Fills the screen, over all cameras; its world units are screen pixels.
  World,    // Stands where its object is put, at its object's size, for every camera that sees its layer.
};

// How many canvas units fill the screen.
struct CanvasScaler {
  Vec2 SizeOn(Vec2 pixels) const;

  Vec2 referenceResolution{640, 960};
  float matchHeight = 1;  // 1 keeps the reference height, 0 the reference width.
};

// One below another canvas is nested: it keeps its own rectangle and uses the outer one's camera.
class Canvas final : public Drawable {
 public:
  explicit Canvas(Ref<Camera> camera = {}, int sortingOrder = 0);
  explicit Canvas(CanvasSpace space, int sortingOrder = 0);
  ~Canvas() override;

  // Enabled or not, oldest first.
  static const std::vector<Canvas*>& Existing();
  // The nearest on or above an object.
  static Ref<Canvas> Of(Node object);

  // The outermost canvas around this one, or itself.
  Ref<Canvas> Root() const;
  // The camera that it is seen and touched through. None only for a world canvas with no main camera.
  Ref<Camera> ViewCamera() const;
  // Whether it and every canvas around it are enabled, on active objects.
  bool IsShown() const;
  // False for a nested canvas that is drawn in its place among its siblings.
  bool IsSortedApart() const;

  // Sizes and places the canvas to fill the view. Done on waking and before each drawing; call it
  // only to measure something straight after changing the fields below.
  void Fit();

  void Draw(Painter& painter) override;
  bool IsSeenBy(const Camera& viewer) const override;
  int Order() const override;

  CanvasSpace space = CanvasSpace::Camera;
  Ref<Camera> camera;
  float planeDistance = 10;
  CanvasScaler scaler;
  int sortingOrder = 0;          // Higher is in front, among the canvases of one camera.
  bool overrideSorting = false;  // Lets a nested canvas use its sorting order, and escape masks.
  bool takesTouches = true;
  // A finger that lands on it never shows in Input::Fingers: for what lies over the whole game.
  bool hidesFingers = false;

 private:
  void OnWake() override { Fit(); }
  Ref<Canvas> Outer() const;
};
