/*
 * Each late update compares the camera's view with the last frame's: a change calls Release, and
 * an unchanged view calls Capture if the feature is on and no snapshot is held. Capture draws the
 * CaptureMask layers through a second camera that is otherwise off, gives the texture to the
 * shaders and to the main camera as its backdrop, and narrows that camera to RenderMask. Release
 * gives the old mask back, and _isCaptured keeps the two in step.
 */
#include "fx/rendering/render_background.h"

#include "fx/rendering/bloom_selective.h"
#include "game/run.h"
#include "platform/render/shaders.h"
#include "platform/scene/template.h"
#include "platform/widgets/widgets.h"

void RenderBackground::OnWake() {
  instance = this;
  _camera = Object()->Get<Camera>();
  _cachedBloomSelective = Object()->Get<BloomSelective>();

  _offscreenCamera = Template::Load("RenderCameraBase").Instantiate()->Get<Camera>();
  _offscreenCamera->SetEnabled(false);
  _offscreenBloomSelective = _offscreenCamera->Object()->Get<BloomSelective>();

  if (!_useBloom) {
    // Emptied at once, the references fail the null checks further down. Switching the flag on
    // later brings neither back.
    Destroy(std::exchange(_cachedBloomSelective, {}));
    Destroy(std::exchange(_offscreenBloomSelective, {}));
  }
}

void RenderBackground::OnDestroy() {
  Release();
  if (_offscreenCamera) Destroy(_offscreenCamera->Object());
}

void RenderBackground::OnAppFocus(bool focused) {
  if (focused) Invalidate();
}

void RenderBackground::OnLateUpdate() {
  // A forced snapshot ignores the feature flag, but is dropped again just below if the view
  // changed in this frame.
  if (std::exchange(DebugCapture, false)) Capture();

  const PointOfView view{Object()->Position(), Object()->Rotation(), _camera->fieldOfView};
  if (std::exchange(_previousPov, view) != view) {
    Release();
  } else if (!_isCaptured && _snapshottingFeature) {
    Capture();
  }

  // A snapshot has its glow already.
  if (_cachedBloomSelective) {
    _cachedBloomSelective->SetEnabled(_useBloom && !_isCaptured && !Vantu::Game::IsStageTransitioning());
  }
  if (_debugCaptured || _status) ShowStatus();
}

void RenderBackground::Capture() {
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(_camera->PixelRect().Size())), 1);
  if (!_backColourRt || _backColourRt->Size() != Vec2(size))
    _backColourRt = Texture::RenderTarget(size.x, size.y);

  _offscreenCamera->CopyFrom(*_camera);
  // Set after CopyFrom, so that the copy cannot undo it. The texture already has the size of the
  // main camera's part of the screen, so the picture fills it whole.
  _offscreenCamera->viewport = {{0, 0}, {1, 1}};
  _offscreenCamera->cullingMask = CaptureMask;
  _offscreenCamera->target = _backColourRt;
  if (_offscreenBloomSelective && _cachedBloomSelective)
    _offscreenBloomSelective->CopyFrom(*_cachedBloomSelective);
  _offscreenCamera->Render();

  ShaderValues& globals = Shaders::Globals();
  globals.SetTexture("_BackTex", colourSource());
  globals.SetTexture("_BackDepth", depthSource());
  globals.SetVector("_Offset", {CurrentFocus, 0, 0});
  globals.SetVector("_Scale", {CurrentZoom, 0, 0});

  _camera->backdrop = _backColourRt;
  // Only the first capture saves the mask. A second one before a Release would save RenderMask,
  // and the full mask would be lost.
  if (!std::exchange(_isCaptured, true)) _backupMask = std::exchange(_camera->cullingMask, RenderMask);
}

void RenderBackground::Release() {
  if (!std::exchange(_isCaptured, false) || !_camera) return;
  _camera->cullingMask = _backupMask;
  _camera->backdrop = nullptr;
}

// Still runs with debugging off once the label exists, so that the label gets hidden.
void RenderBackground::ShowStatus() {
  if (!_status) {
    const Node overlay = SceneObject::Create("Backdrop status");
    overlay->Add<Canvas>(CanvasSpace::Overlay);
    const Node lines = overlay->AddChild("Lines");
    lines->Stretch();
    _status = lines->Add<Label>("", TextStyle{.align = Align::TopLeft});
  }
  _status->SetEnabled(_debugCaptured);
  _status->text =
      fmt::format("Backdrop snapshotting: {}\nCaptured: {}", _snapshottingFeature ? "enabled" : "disabled",
                  _isCaptured ? "Captured" : "Not Captured");
}
