// The description of a particle effect. Lengths are in the emitter's own units (world units in the
// world, canvas units in a canvas), times in game seconds, angles in degrees.
#pragma once

#include <vector>

#include "platform/math/curve.h"
#include "platform/math/vectors.h"
#include "platform/render/gradient.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

// A number that each particle draws for itself: `2`, or `{1, 3}`.
struct Between {
  constexpr Between(float only = 0) : low(only), high(only) {}
  constexpr Between(float low, float high) : low(low), high(high) {}

  float low;
  float high;
};

struct Burst {
  int count = 0;
  float at = 0;  // Seconds into each round.
};

// What becomes of the emitter's object once the effect has ended.
enum class WhenStopped { Stay, Deactivate, Destroy };

struct ParticleSettings {
  // Looks. Particles always face the camera.
  Sprite sprite;  // None: a soft round glow.
  Blend blend = Blend::Normal;
  Color color{1, 1, 1, 1};
  std::vector<Color> palette;  // When given, each particle takes one of these, times `color`.
  Gradient colorOverLife{{0, {1, 1, 1, 0}}, {0.08f, {1, 1, 1, 1}}, {0.6f, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  Between size = 1;  // The width; the height follows the sprite's shape.
  Curve sizeOverLife = Curve::Constant(1);
  Between angle;
  Between spin;       // Each second, anticlockwise.
  float stretch = 0;  // Above 0, a particle points along its flight and grows by this many seconds of it.

  // Emission.
  float duration = 1;  // Of one round.
  bool loop = false;
  bool playOnEnable = true;
  bool prewarm = false;  // A loop begins as if it had long been running.
  float rate = 0;        // Particles each second.
  std::vector<Burst> bursts;
  int maxParticles = 300;
  WhenStopped whenStopped = WhenStopped::Stay;

  // Birth.
  Between lifetime = 1;
  Vec3 area{0, 0, 0};  // Born anywhere in a box of this size,
  Between radius;      // and then this far out along its own heading.
  Vec3 direction{0, 1, 0};
  float spread = 180;  // The most a heading strays from `direction`: 180 is every way.
  bool flat = true;    // Headings stay in the x-y plane.
  Between speed;

  // Flight.
  Vec3 gravity{0, 0, 0};
  float drag = 0;            // Speed falls by this share of itself each second.
  float wander = 0;          // The speed of a slow meander: fireflies, falling leaves.
  bool leaveBehind = false;  // Particles stay where they are when the emitter moves.
};
