/*
 * Runs a set of particles held in the emitter's own space. Each late update starts a round if one
 * is due, makes up for the emitter's movement, then moves and ages the particles before emitting
 * new ones; when emission is over and none are left, the round finishes. Births go through Emit,
 * which keeps to the cap. Paint rebuilds one mesh of camera-facing quads from whatever is alive.
 */
#include "platform/particles/particle_system.h"

#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

namespace {

constexpr float kWarmUpStep = 0.1f;
constexpr float kShortestRound = 0.01f;

float Pick(Between range) { return Random::Cosmetic().Range(range.low, range.high); }

Vec3 NewHeading(const ParticleSettings& settings) {
  if (settings.flat) {
    return Math::AngleAxis(Pick({-settings.spread, settings.spread}), Axis::Forward) *
           Math::Normalised(settings.direction);
  }
  // Even over the cap of a sphere.
  const float ahead = Pick({std::cos(glm::radians(settings.spread)), 1});
  // Keeps the heading at length 1: a spread of 60 draws ahead from 0.5 to 1, and 0.5 gives about
  // 0.87 here. The max keeps rounding from putting a negative number under the root.
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
  const float bearing = Pick({0, 2 * Math::kPi});
  return Math::LookRotation(settings.direction) *
         Vec3(aside * std::cos(bearing), aside * std::sin(bearing), ahead);
}

Particle NewParticle(const ParticleSettings& settings) {
  const Vec3 heading = NewHeading(settings);
  const Vec3 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
  const Color shade = settings.palette.empty() ? Color::White() : Random::Cosmetic().Pick(settings.palette);
  return {.position = inBox * settings.area + heading * Pick(settings.radius),
          .velocity = heading * Pick(settings.speed),
          .color = settings.color * shade,
          .size = Pick(settings.size),
          .angle = Pick(settings.angle),
          .spin = Pick(settings.spin),
          .lifetime = Pick(settings.lifetime),
          .phase = Pick({0, 100})};
}

Vec3 Meander(const Particle& particle, bool flat) {
  const float time = particle.age + particle.phase;
  return {std::sin(time * 1.7f), std::sin(time * 2.3f + 1), flat ? 0 : std::sin(time * 1.3f + 2)};
}

}  // namespace

void ParticleSystem::Play() {
  for (const auto& system : Object()->GetAllInChildren<ParticleSystem>()) system->BeginRound();
}

void ParticleSystem::Stop() {
  for (const auto& system : Object()->GetAllInChildren<ParticleSystem>()) {
    system->_emitting = false;
    system->_autoPlayDue = false;
  }
}

void ParticleSystem::Clear() {
  for (const auto& system : Object()->GetAllInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
  // Earlier movement is settled before the newcomers join, or they would be shifted back along
  // with the older particles.
  FollowEmitter();
  // With 290 alive and a cap of 300, a count of 50 becomes 10. At the cap it is 0 or less and
  // nothing is born.
  count = std::min(count, settings.maxParticles - static_cast<int>(_particles.size()));
  for (int i = 0; i < count; ++i) _particles.push_back(NewParticle(settings));
  // Particles emitted by hand need updates too, so this sets playing but not emitting; the system
  // then finishes when they have died.
  _playing |= count > 0;
}

// The settings are first read at the next update, so they can be filled in after the system is added.
void ParticleSystem::OnEnable() { _autoPlayDue = true; }

void ParticleSystem::OnDisable() {
  _particles.clear();
  _lastPosition.reset();
  _playing = _emitting = _autoPlayDue = false;
}

void ParticleSystem::OnLateUpdate() {
  // The flag is spent even when playOnEnable is off, so turning that on later does not start a
  // round.
  if (std::exchange(_autoPlayDue, false) && settings.playOnEnable) BeginRound();
  if (!_playing) return;

  FollowEmitter();
  Advance(Time::Delta());
  if (!_emitting && _particles.empty()) Finish();
}

void ParticleSystem::BeginRound() {
  _playing = _emitting = true;
  _autoPlayDue = false;
  _roundTime = 0;
  _owed = 0;
  if (!settings.prewarm || !settings.loop) return;
  // Covers the longest lifetime in small steps, because newborns have age 0 at the end of their
  // step; one big step would leave them all the same age.
  for (float time = 0; time < settings.lifetime.high; time += kWarmUpStep) Advance(kWarmUpStep);
}

void ParticleSystem::Advance(float seconds) {
  // Moving comes first, so particles born in this step are not aged by time that passed before
  // their birth.
  MoveParticles(seconds);
  if (_emitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
  // The exponential slows by the same share however time is sliced: a drag of 2 keeps about 37% of
  // the speed after half a second, in one step or in ten.
  const float speedKept = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * speedKept;
    particle.position += particle.velocity * seconds;
    // Wander shifts the position but never enters the velocity, so drag does not damp it and a
    // stretched particle does not turn with it.
    if (settings.wander != 0)
      particle.position += Meander(particle, settings.flat) * (settings.wander * seconds);
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
  // A duration of 0 would give steps of no length, and a looping round would never use up its
  // seconds.
  const float duration = std::max(settings.duration, kShortestRound);
  // Time is cut where a round ends. With a duration of 1, a round time of 0.9 and 0.3 seconds to
  // spend, the first pass takes 0.1 and a loop spends the other 0.2 in the next round.
  while (_emitting && seconds > 0) {
    const float left = duration - _roundTime;
    const float step = std::min(seconds, left);
    for (const Burst& burst : settings.bursts) {
      // The window includes its start but not its end, so a burst on the border between two steps
      // fires once.
      if (burst.at >= _roundTime && burst.at < _roundTime + step) Emit(burst.count);
    }
    _owed += settings.rate * step;
    // At a rate of 30, a step of 0.05 seconds owes 1.5: one is born and the half carries over,
    // making 2 next time. Births refused by the cap are not owed again.
    const float due = std::floor(_owed);
    _owed -= due;
    Emit(static_cast<int>(due));

    seconds -= step;
    _roundTime += step;
    // The exact comparison is sound because min returns one of its two arguments unchanged.
    if (step == left) {
      _roundTime = 0;
      _emitting = settings.loop;
    }
  }
}

// Particles live in the emitter's space, so leaving them behind means moving them back.
void ParticleSystem::FollowEmitter() {
  if (!settings.leaveBehind) return;
  const Vec3 position = Object()->Position();
  // The first call has no earlier position and takes the present one, so nothing shifts.
  const Vec3 last = std::exchange(_lastPosition, position).value_or(position);
  if (last == position) return;
  const Vec3 back = Object()->ToLocal(last);
  for (Particle& particle : _particles) particle.position += back;
}

void ParticleSystem::Finish() {
  _playing = false;
  stopped.RaiseGuarded();
  // A listener may have called Play or Emit during the event; the object must then be left as it
  // is.
  if (_playing) return;
  if (settings.whenStopped == WhenStopped::Destroy) Destroy(Object());
  if (settings.whenStopped == WhenStopped::Deactivate) Object()->SetActive(false);
}

void ParticleSystem::Paint(Painter& painter, Brush brush) {
  if (_particles.empty()) return;
  const Sprite& sprite = settings.sprite ? settings.sprite : SoftGlow();
  // Both axes are divided by the width, so a particle's size is its width and the proportions
  // survive.
  const Rect quad{sprite.QuadMin() / sprite.size.x, sprite.QuadMax() / sprite.size.x};
  const Rect uv{sprite.uvMin, sprite.uvMax};
  const Viewpoint& view = painter.View();
  const Mat4& toWorld = Object()->LocalToWorld();
  const float scale = std::abs(Object()->WorldScale().y);

  _mesh.Clear();
  for (const Particle& particle : _particles) {
    const float life = Math::InverseLerp(0, particle.lifetime, particle.age);
    const Color color = particle.color * settings.colorOverLife.Evaluate(life);
    Vec2 size(particle.size * settings.sizeOverLife.Evaluate(life) * scale);
    float angle = glm::radians(particle.angle);
    if (settings.stretch > 0) {
      // The 0 leaves the emitter's position out of the transform, as a velocity needs.
      const Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
      const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
      angle = std::atan2(seen.y, seen.x);
      // Only motion across the view counts: 4 units a second with a stretch of 0.1 adds 0.4, while
      // flight straight at the camera adds nothing.
      size.x += glm::length(seen) * settings.stretch;
    }

    const Vec3 centre = Math::TransformPoint(toWorld, particle.position);
    const Vec3 right = (view.right * std::cos(angle) + view.up * std::sin(angle)) * size.x;
    const Vec3 up = (view.up * std::cos(angle) - view.right * std::sin(angle)) * size.y;
    const auto corner = [&](Vec2 at) {
      return Vertex{centre + right * quad.At(at).x + up * quad.At(at).y, color, uv.At(at), at};
    };
    _mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  }

  brush.texture = sprite.texture.get();
  brush.additive |= settings.blend == Blend::Additive;
  // The corners are already in world space, hence the identity matrix.
  painter.Draw(_mesh, Mat4(1), brush);
}
