// A value that changes through keyed moments: the stuff of clips and flipbooks.
#pragma once

#include <span>

#include <boost/describe.hpp>
#include <glm/vec2.hpp>

enum class KeyEase { Smooth, Linear, In, Out, Back, Bounce, Elastic, Step };
BOOST_DESCRIBE_ENUM(KeyEase, Smooth, Linear, In, Out, Back, Bounce, Elastic, Step)

struct ClipKey {
  float time = 0;
  glm::vec2 value{0, 0};           // A single number uses x.
  KeyEase ease = KeyEase::Smooth;  // Shapes the way into this key.
};

// The keys are in order of time. The value holds before the first and after the last.
glm::vec2 SampleKeys(std::span<const ClipKey> keys, float time);
