/*
 * Counts each request for a pattern and plays it as a rumble on the first haptic device, which is
 * opened at the first request.
 */
#include "platform/device/haptics.h"

#include <map>

#include <SDL.h>

namespace {

struct Rumble {
  float strength;
  Uint32 milliseconds;
};

constexpr Rumble kSelection{0.3f, 15};
constexpr Rumble kSuccess{0.7f, 90};

std::map<HapticPattern, int> playCounts;

SDL_Haptic* OpenMotor() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
  SDL_Haptic* motor = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
  return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

void Haptics::Play(HapticPattern pattern) {
  ++playCounts[pattern];
  // Tried once only: if opening fails, the null is kept and later calls just count.
  static SDL_Haptic* const motor = OpenMotor();
  const Rumble rumble = pattern == HapticPattern::Success ? kSuccess : kSelection;
  if (motor) SDL_HapticRumblePlay(motor, rumble.strength, rumble.milliseconds);
}

// Gives 0 for a pattern not yet played.
int Haptics::PlayCount(HapticPattern pattern) { return playCounts[pattern]; }
