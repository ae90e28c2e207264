/*
 * Finds a speech by probing the translation table for numbered terms, and takes its lines apart
 * into speaker and words. Nothing is stored, so each call looks the terms up again.
 */
#include "tasks/dialogue/speech.h"

#include <algorithm>

#include "core/extensions/text.h"
#include "core/util/interpolate.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "player/player.h"

namespace Vantu::Speech {

std::vector<std::string> Lines(std::string_view tag, int attempt) {
  constexpr int kMostVariants = 9;
  constexpr int kMostLines = 19;
  const auto term = [tag](int variant, int line) { return fmt::format("{}_{}_{:03}", tag, variant, line); };

  // Counts down to the highest variant that has a first line. If that is 3, attempt 2 hears
  // variant 2, attempt 5 hears variant 3 and attempt 0 hears variant 1. With no variant at all
  // this ends at 1, and the result is empty.
  int variants = kMostVariants;
  while (variants > 1 && !ScriptLocalization::Contains(term(variants, 1))) --variants;
  const int variant = std::clamp(attempt, 1, variants);

  std::vector<std::string> lines;
  for (int number = 1; number <= kMostLines; ++number) {
    std::string text;
    // The first missing or empty line ends the speech, so a gap at 003 hides 004 and all after it.
    if (!ScriptLocalization::TryTranslate(term(variant, number), text) || text.empty()) break;
    lines.push_back(std::move(text));
  }
  return lines;
}

std::vector<std::string> Lines(std::string_view tag) {
  return Lines(tag, Game::Player().stats.currentBattle.attempts);
}

std::string WithPlayerName(std::string_view line) {
  const std::string name = Extensions::StyleEmphasis(Game::Player().DisplayName());
  // Joining the pieces around the marker with the name fills in every occurrence; a line without
  // one comes back unchanged.
  return Extensions::Join(Extensions::SplitAt(line, "[NAME]"), name);
}

Line Split(std::string_view line) {
  const std::size_t close = line.find(']');
  // The bracket must be the very first character. "[walrus]Hello" has its close at 7, which gives
  // "walrus" and "Hello", while "Hello [walrus]" stays whole.
  if (!line.starts_with('[') || close == std::string_view::npos) {
    return {std::string(defaultSpeaker), std::string(line)};
  }
  return {std::string(line.substr(1, close - 1)), std::string(line.substr(close + 1))};
}

float SlideAt(float progress, bool slidingIn) {
  // Sliding in runs from 1 to 0 and dips below 0 before it settles; sliding out dips below 0 first
  // and then runs to 1.
  return slidingIn ? Interpolate::easeOutBack(1, 0, progress) : Interpolate::easeInBack(0, 1, progress);
}

}  // namespace Vantu::Speech
