// Speeches in the translation table. Line 3 of the second variant of "TAG" is the term "TAG_2_003".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantu::Speech {

inline constexpr std::string_view defaultSpeaker = "whiterabbit_1";

// As they are written. Each attempt at a battle hears the next variant, until the last.
std::vector<std::string> Lines(std::string_view tag, int attempt);
// For the player's attempt at the current battle.
std::vector<std::string> Lines(std::string_view tag);

// With each "[NAME]" filled in, and emphasised.
std::string WithPlayerName(std::string_view line);

struct Line {
  std::string speaker;
  std::string words;
};
// "[speaker]words". Any other text is all words, and the default speaker's.
Line Split(std::string_view line);

// Where a speaker's card is between its places in view (0) and out of it (1), overshoot included.
float SlideAt(float progress, bool slidingIn);
inline constexpr float kSlideSeconds = 0.4f;
inline constexpr float kOpeningPause = 0.25f;
inline constexpr float kPauseBetweenSpeakers = 0.45f;

}  // namespace Vantu::Speech
