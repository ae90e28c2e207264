/*
 * Turns the text of a changing value into keys in order of time. Text that begins with "wave " is
 * sampled from a sine by ParseWave; anything else is split at commas, read by ParseKey and checked
 * for order and range. Both ways read their numbers through Value, which holds them to the counts
 * in the rules.
 */
#include "art/key_notation.h"

#include <cmath>
#include <numbers>

#include "support/text.h"
#include "support/work.h"

namespace Bake {
namespace {

// A single word is both front and back, which is how it fills x and y. The count is checked first,
// so with at least one number required the list is not empty here.
glm::vec2 Value(const std::vector<std::string>& words, const KeyRules& rules) {
  if (std::ssize(words) < rules.fewestNumbers || std::ssize(words) > rules.mostNumbers) {
    Fail("\"{}\" should be {}, and perhaps an ease", fmt::join(words, " "),
         rules.fewestNumbers == 2 ? "two numbers"
         : rules.mostNumbers == 1 ? "one number"
                                  : "one or two numbers");
  }
  return {Number(words.front()), Number(words.back())};
}

// The words may come in any order: x2 means two cycles, @0.25 a phase of a quarter cycle, and the
// rest is the size of the swing.
std::vector<ClipKey> ParseWave(std::string_view text, const KeyRules& rules) {
  constexpr float kKeysPerCycle = 24;
  float cycles = 1;
  float phase = 0;
  std::vector<std::string> sizeWords;
  for (const std::string& word : Split(text)) {
    if (word.starts_with('x')) {
      cycles = Number(word.substr(1));
    } else if (word.starts_with('@')) {
      phase = Number(word.substr(1));
    } else {
      sizeWords.push_back(word);
    }
  }
  if (cycles <= 0) Fail("a wave needs more than 0 cycles");

  const glm::vec2 size = Value(sizeWords, rules);
  // Two cycles make 48 steps and so 49 keys, one at each end. Rounding up gives even a sliver of a
  // cycle one step, so the division below is never by zero.
  const float steps = std::ceil(cycles * kKeysPerCycle);
  std::vector<ClipKey> keys;
  for (float step = 0; step <= steps; ++step) {
    const float t = step / steps;
    // The phase delays the wave: @0.25 begins at sin(-90°), which is the rest minus the whole
    // size.
    const float swing = std::sin(2 * std::numbers::pi_v<float> * (t * cycles - phase));
    keys.push_back({t * rules.length, rules.rest + size * swing, KeyEase::Linear});
  }
  return keys;
}

ClipKey ParseKey(std::string_view text, const KeyRules& rules) {
  const std::vector<std::string> sides = Split(text, ":");
  // A forgotten comma shows up here, since "0: 1 0.2: 3" has three sides. A value with no colon
  // keeps the time that a new key starts with.
  if (sides.empty() || sides.size() > 2) Fail("\"{}\" should be \"time: value\"; is a comma missing?", text);

  ClipKey key;
  if (sides.size() == 2) key.time = Number(sides.front());
  std::vector<std::string> words = Split(sides.back());
  // The ease is optional, so it is tried first and taken off, leaving only numbers for Value.
  if (const std::optional<KeyEase> ease = TryWord<KeyEase>(words.back())) {
    key.ease = *ease;
    words.pop_back();
  }
  key.value = Value(words, rules);
  return key;
}

}  // namespace

std::vector<ClipKey> ParseKeys(std::string_view text, const KeyRules& rules) {
  constexpr std::string_view kWave = "wave ";
  constexpr float kRounding = 1e-3f;
  if (text.starts_with(kWave)) return ParseWave(text.substr(kWave.size()), rules);

  std::vector<ClipKey> keys;
  for (const std::string& piece : Split(text, ",")) {
    const ClipKey key = ParseKey(piece, rules);
    // Equal times are allowed. The small tolerance below forgives a last key whose time was
    // rounded.
    if (!keys.empty() && key.time < keys.back().time) Fail("the key \"{}\" is out of order", piece);
    if (key.time > rules.length + kRounding)
      Fail("the key \"{}\" lies beyond the end, {}", piece, rules.length);
    keys.push_back(key);
  }
  if (keys.empty()) Fail("there are no keys");
  return keys;
}

}  // namespace Bake
