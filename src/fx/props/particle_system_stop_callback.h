// Passes on the news that the particles of its object have all died.
#pragma once

#include "platform/particles/particle_system.h"
#include "platform/scene/scene_object.h"

class ParticleSystemStopCallback final : public Component {
 public:
  Event<> Stopped;

 private:
  void OnStart() override {
    const Ref<ParticleSystem> particles = Object()->Get<ParticleSystem>();
    particles->settings.whenStopped = WhenStopped::Stay;
    particles->stopped += {this, [this] { Stopped(); }};
  }
};
