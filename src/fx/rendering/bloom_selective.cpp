/*
 * Keeps a BloomEffect on the same object in step with the fields, copying them across on enabling
 * and at each late update. Waking finds or makes the effect, sets its layers and leaves it off.
 * From then on Apply alone can switch it on.
 */
#include "fx/rendering/bloom_selective.h"

#include "game/run.h"
#include "game/scenes/scene_utilities.h"
#include "platform/render/camera_effects.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr int kBloomLayer = 18;
constexpr int kOtherBloomLayer = 22;

}  // namespace

void BloomSelective::OnWake() {
  _effect = Object()->GetOrAdd<BloomEffect>();
  _effect->layerMask = Layers::Mask(kBloomLayer, kOtherBloomLayer);
  _effect->SetEnabled(false);
}

void BloomSelective::OnDisable() {
  if (_effect) _effect->SetEnabled(false);
}

void BloomSelective::OnDestroy() { Destroy(_effect); }

void BloomSelective::FindBloomers() {
  bloomObjects = Vantu::ScriptHelpers::findSceneObjectsWithLayers(kBloomLayer, kOtherBloomLayer);
}

void BloomSelective::CopyFrom(const BloomSelective& other) {
  threshold = other.threshold;
  intensity = other.intensity;
  resolution = other.resolution;
  blurIterations = other.blurIterations;
  targetColor = other.targetColor;
  bloomObjects = other.bloomObjects;
  // RenderBackground draws right after copying, before a late update could bring the new values
  // in.
  if (IsLive()) Apply();
}

void BloomSelective::Apply() {
  const bool coarse = resolution == Resolution::Low;
  _effect->divider = coarse ? 4 : 2;
  // Low halves the blur too: a blurSize of 1 becomes 0.5 at divider 4.
  _effect->blurSize = coarse ? blurSize / 2 : blurSize;
  _effect->iterations = blurIterations;
  _effect->threshold = threshold;
  _effect->intensity = intensity;
  _effect->color = targetColor;
  _effect->SetEnabled(intensity > 0 && !bloomObjects.empty() && !Vantu::Game::IsStageTransitioning());
}
