// Anything drawn in a canvas. A canvas draws its objects in sibling order, parents first.
//
// For a shape of your own, derive from MeshGraphic. For something that paints itself afresh each
// frame (a skeleton, particles), derive from Graphic and override Paint.
#pragma once

#include "platform/math/geometry.h"
#include "platform/render/painter.h"
#include "platform/widgets/widget.h"

class Graphic : public Widget {
 public:
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  // Eases a second opacity, which multiplies the colour's, in real time; 0 seconds sets it.
  void CrossFade(float opacity, float seconds);
  float CrossFadeOpacity() const;

  // `brush` comes with this graphic's material and with the tint of its groups and cross-fade;
  // `color` is the graphic's own to apply. Never called when drawing is off.
  virtual void Paint(Painter& painter, const Mat4& toWorld, Brush brush) = 0;

  Color color{1, 1, 1, 1};
  Material material;
  // Whether its rectangle stops a finger, however transparent it is. On for images and hit boxes.
  bool touchable = false;
  // Widens that rectangle on every side, to make a small thing easy to press.
  float touchMargin = 0;
  // A graphic's front is the side that faces the camera when nothing is turned. While a turn shows
  // the camera its back, it is left out, so that no text or face is ever seen mirrored: a card that
  // turns over shows its back only if it has one turned the other way. A picture flipped by a
  // negative scale is not turned. Set this for what looks the same from both sides.
  bool twoSided = false;

 private:
  float _fadeFrom = 1;
  float _fadeTo = 1;
  double _fadeStart = 0;
  float _fadeSeconds = 0;
};

// A graphic that keeps its triangles until its rectangle or colour changes, or it is marked changed.
class MeshGraphic : public Graphic {
 public:
  void MarkChanged() { _changed = true; }
  const Mesh& CurrentMesh();
  virtual const Texture* CurrentTexture() const { return nullptr; }

  void Paint(Painter& painter, const Mat4& toWorld, Brush brush) override;

 protected:
  // Fills an empty mesh, in the object's own space; `area` is its rectangle there.
  virtual void BuildMesh(Mesh& mesh, const Rect& area) = 0;
  // The place to compare fields of your own with those last built from, and call MarkChanged.
  virtual void NoticeChanges() {}

 private:
  Mesh _mesh;
  Rect _builtArea;
  Color _builtColor;
  bool _changed = true;
};

// A rectangle that stops fingers and shows nothing.
class HitBox : public Graphic {
 public:
  HitBox() { touchable = true; }
  void Paint(Painter&, const Mat4&, Brush) override {}
};
