// Emits, moves and draws the particles of one effect, in the world or inside a canvas.
#pragma once

#include <span>
#include <vector>

#include "platform/base/event.h"
#include "platform/particles/effect.h"
#include "platform/particles/particle_settings.h"
#include "platform/render/mesh.h"

struct Particle {
  Vec3 position;  // In the emitter's space.
  Vec3 velocity;
  Color color;
  float size = 1;
  float angle = 0;
  float spin = 0;
  float age = 0;
  float lifetime = 1;
  float phase = 0;  // Sets its meander apart from the others'.
};

// It draws on the cosmetic source of chance, so adding or tuning an effect never changes a deal.
class ParticleSystem : public Effect {
 public:
  // These three act on the systems of child objects too. Play starts the round from its beginning.
  void Play();
  // Ends emission; the particles in flight live out their lives.
  void Stop();
  void Clear();

  // At once, whether playing or not.
  void Emit(int count = 1);

  // Emitting, or with particles still alive.
  bool IsPlaying() const { return _playing || (_autoPlayDue && settings.playOnEnable); }
  // The living particles, which may be moved or aged.
  std::span<Particle> Particles() { return _particles; }

  void Paint(Painter& painter, Brush brush) override;

  ParticleSettings settings;
  // Raised when emission is over and the last particle has died.
  Event<> stopped;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void BeginRound();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void RunEmission(float seconds);
  void FollowEmitter();
  void Finish();

  std::vector<Particle> _particles;
  bool _playing = false;
  bool _emitting = false;
  bool _autoPlayDue = false;
  float _roundTime = 0;
  float _owed = 0;  // The fraction of a particle that the rate has earned so far.
  std::optional<Vec3> _lastPosition;
  Mesh _mesh;
};
