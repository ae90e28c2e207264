/*
 * Works out how strongly fog covers a given distance, and hands out the settings of the last
 * atmosphere on the roster, or a shared fallback when it is empty.
 */
#include "platform/render/atmosphere.h"

#include "platform/scene/roster.h"

float Fog::AmountAt(float distance) const {
  if (!enabled) return 0;
  const float depth = density * distance;
  switch (mode) {
    // From 10 to 30, a distance of 15 gives 0.25. An empty or reversed range means full fog,
    // without dividing by zero.
    case FogMode::Linear: return end > start ? std::clamp((distance - start) / (end - start), 0.0f, 1.0f) : 1;
    case FogMode::Exponential: return 1 - std::exp(-depth);
    case FogMode::ExponentialSquared: return 1 - std::exp(-depth * depth);
  }
  return 0;
}

Atmosphere::Atmosphere() { Roster<Atmosphere>::Join(this); }

Atmosphere::~Atmosphere() { Roster<Atmosphere>::Leave(this); }

AtmosphereSettings& Atmosphere::Current() {
  static AtmosphereSettings sceneless;
  const auto& all = Roster<Atmosphere>::Members();
  return all.empty() ? sceneless : all.back()->settings;
}
