// While its camera stands still, draws the scenery once into a texture, and from then on only the layers
// that move.
#pragma once

#include "core/storage/features.h"
#include "fx/rendering/point_of_view.h"
#include "platform/render/camera.h"

class BloomSelective;
class Label;

class RenderBackground final : public Component {
 public:
  static inline Ref<RenderBackground> instance;

  Vec2 CurrentFocus;
  Vec2 CurrentZoom{1};
  // For developers: say on the screen what it is doing; take a snapshot on the next frame.
  bool _debugCaptured = false;
  bool DebugCapture = false;
  // The layers that go into the snapshot, and those that are still drawn over it.
  LayerMask CaptureMask = 0;
  LayerMask RenderMask = Layers::kAll;
  FeatureFlag _useBloom;
  FeatureFlag _snapshottingFeature;

  // The snapshot is dropped on the next frame, and taken afresh on the one after.
  void Invalidate() { _previousPov = {}; }
  bool IsCaptured() const { return _isCaptured; }
  // One texture holds both.
  TexturePtr colourSource() const { return _backColourRt; }
  TexturePtr depthSource() const { return _backColourRt; }

 private:
  void OnWake() override;
  void OnLateUpdate() override;
  void OnAppFocus(bool focused) override;
  void OnDestroy() override;

  void Capture();
  void Release();
  void ShowStatus();

  Ref<Camera> _camera, _offscreenCamera;
  Ref<BloomSelective> _cachedBloomSelective, _offscreenBloomSelective;
  LayerMask _backupMask = 0;
  TexturePtr _backColourRt;
  PointOfView _previousPov;
  bool _isCaptured = false;
  Ref<Label> _status;
};
