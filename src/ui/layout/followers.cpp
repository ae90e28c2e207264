/*
 * Each follower copies a position whenever its update runs, and leaves things as they are while it
 * has no source. Between canvases, the locator gives its rectangle's place in screen pixels and
 * the follower scales that to the units of its own canvas.
 */
#include "ui/layout/followers.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"

void TrackObject::OnUpdate() {
  if (objectToTrack) Object()->SetPosition(objectToTrack->Position() + objectOffset);
}

void TrackObjectRectTransform::OnLateUpdate() {
  if (objectToTrackRT) Object()->SetAnchoredPosition3D(objectToTrackRT->AnchoredPosition3D() + objectOffset);
}

void SyncTransformPosition::OnUpdate() {
  if (_sourceTransform) _targetTransform->SetPosition(_sourceTransform->Position());
}

Vec2 CanvasElementLocator2d::ScreenSpacePosition() const {
  return Vec2(_canvas->ViewCamera()->WorldToScreen(_rectTransform->Position()));
}

void SyncAnchoredPositionToLocator::OnLateUpdate() {
  if (!_sourceLocator) {
    // The locator is kept once found, so the search by tag runs only while there is none.
    if (const Node tagged = FindTagged(_locatorTag)) _sourceLocator = tagged->Get<CanvasElementLocator2d>();
  }
  if (!_sourceLocator) return;
  // A root 1000 units high on a screen of 2000 pixels gives 0.5, so pixel (600, 400) becomes (300,
  // 200). The height sets the scale for both axes.
  const float unitsPerPixel = _canvas->Root()->Object()->Size().y / Screen::Size().y;
  _targetTransform->SetAnchoredPosition(_sourceLocator->ScreenSpacePosition() * unitsPerPixel);
}

void Vantu::AnchoredPositionNegator::OnUpdate() {
  if (const Node parent = Object()->Parent()) {
    // A parent at (30, 10, 0) puts this object at (-30, 10, 0).
    Object()->SetAnchoredPosition3D(parent->AnchoredPosition3D() * Vec3(-1, 1, 1));
  }
}
