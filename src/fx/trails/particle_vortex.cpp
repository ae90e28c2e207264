/*
 * Builds a flat ribbon mesh once and then animates only one number of its material. createMesh
 * places the object, makes the mesh and arms the fade; OnUpdate runs the fade to 0, pauses for the
 * hold, and runs it on to 1 when fadeOut arms it again. The object destroys itself at the end,
 * about 1.2 seconds in all.
 */
#include "fx/trails/particle_vortex.h"

#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "fx/trails/ribbon.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

constexpr float kFadeSeconds = 0.35f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kRadius = 25;
constexpr float kAdditiveRadius = 40;

// The x eases out while the y is linear, which bends the path. The width grows from zero, so the
// ribbon starts as a point.
Mesh Sweep(Vec3 to, float radius) {
  Mesh mesh;
  std::vector<Vec3> samples;
  for (int i = 0; i < ParticleVortex::numSamples; ++i) {
    const float way = static_cast<float>(i) / ParticleVortex::numSamples;
    samples.emplace_back(Interpolate::easeOutCubic(0, to.x, way), Interpolate::linear(0, to.y, way), 0);
    const Vec3 halfWidth =
        Ribbon::Across(samples, samples.size() - 1) * Interpolate::easeOutCubic(0, radius, way);
    mesh.AddVertex({.position = samples.back() + halfWidth, .uv = {0, way}});
    mesh.AddVertex({.position = samples.back() - halfWidth, .uv = {1, way}});
  }
  mesh.JoinGrid(1, ParticleVortex::numSamples - 1);
  return mesh;
}

}  // namespace

void ParticleVortex::createMesh(Vec3 start, Vec3 end, bool additive) {
  vortexFadeFactor = -1;
  increaseVortexFade = true;
  Object()->SetParent(GameBoard::CardsInHandWrapper, Keep::World);
  // Has to follow SetParent: `start` is a position inside the new parent, and Keep::World would
  // otherwise leave the object where it stood.
  Object()->SetLocalPosition(start);
  Object()->SetLocalScale(1);

  _renderer = Object()->GetOrAdd<MeshRenderer>();
  _renderer->mesh = Sweep(end - start, additive ? kAdditiveRadius : kRadius);
  _renderer->material.SetFloat("_FadeFactor", vortexFadeFactor);
}

void ParticleVortex::OnUpdate() {
  if (!increaseVortexFade || !_renderer) return;
  const bool sweepingIn = vortexFadeFactor < 0;
  const float goal = sweepingIn ? 0 : 1;
  // The cap makes the sweep stop at exactly 0. That value is no longer negative, so the next run
  // takes 1 as its goal and ends in Destroy.
  vortexFadeFactor = std::min(goal, vortexFadeFactor + Time::Delta() / kFadeSeconds);
  _renderer->material.SetFloat("_FadeFactor", vortexFadeFactor);
  if (vortexFadeFactor < goal) return;

  increaseVortexFade = false;
  if (sweepingIn) {
    After(kHoldSeconds, {this, &ParticleVortex::fadeOut});
  } else {
    Destroy(Object());
  }
}

}  // namespace Vantu
