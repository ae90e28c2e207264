/*
 * Adds particles and sounds to objects and supplies the curve and gradient that several effects
 * share.
 */
#include "content/effects/pieces.h"

#include "platform/audio/audio_source.h"
#include "platform/particles/canvas_effect.h"
#include "platform/scene/resources.h"

namespace Effects {

Ref<ParticleSystem> Spray(Node parent, std::string_view sprite, ParticleSettings settings, Vec3 at) {
  // An empty name leaves settings.sprite as the caller set it. A name that isn't found is noted,
  // and the emitter is made all the same.
  if (!sprite.empty()) {
    settings.sprite = Sprite::Find(sprite);
    if (!settings.sprite) Resources::NoteMissing("sprite", sprite);
  }
  const Node emitter = parent->AddChild("Particles");
  emitter->SetAnchoredPosition3D(at);
  const Ref<ParticleSystem> particles = emitter->Add<ParticleSystem>();
  particles->settings = std::move(settings);
  return particles;
}

Ref<ParticleSystem> SprayInCanvas(Node parent, std::string_view sprite, ParticleSettings settings, Vec2 at) {
  const Ref<ParticleSystem> particles = Spray(parent, sprite, std::move(settings), {at, 0});
  // The CanvasEffect must stand beside the ParticleSystem, so it goes on the emitter child, not on
  // the parent.
  particles->Object()->Add<CanvasEffect>();
  return particles;
}

void Sound(Node object, std::string_view clip) {
  const Ref<AudioSource> source = object->Add<AudioSource>();
  source->clip = AudioClip::Load(clip);
  source->playOnEnable = true;
}

// A particle of size 20 is born at 6, reaches 20 after a fifth of its life, is still 18 at 55% and
// ends at 0.
Curve PopAndShrink() { return Curve::Eased({{0, 0.3f}, {0.2f, 1}, {0.55f, 0.9f}, {1, 0}}); }

Gradient Opaque() { return {{0, Color::White()}, {1, Color::White()}}; }

}  // namespace Effects
