/*
 * Rewrites a label's laid-out letters each frame so that they fade in, shrink to size and stand on
 * a curve. One routine does this: it takes the straight layout once, then rebuilds the visible
 * letters from it, so that no frame adds to the one before. It ends when the last letter has
 * landed and any fade-out is over, or as soon as the number of letters changes.
 */
#include "ui/animation/curved_text.h"

#include <cmath>

#include "core/util/interpolate.h"
#include "platform/math/scalars.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/graphics/label.h"

namespace {

constexpr float timePerLetter = 0.6f;
constexpr float deltaPerLetter = 0.2f;  // Of a letter's time, from one letter to the next.
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

void CurvedText::OnWake() {
  m_TextComponent = Object()->Get<Label>();
  originalText = m_TextComponent->text;
}

void CurvedText::replayAnimation() {
  m_TextComponent->text.clear();
  beginWarpTextAnimation(true);
}

void CurvedText::beginWarpTextAnimation(bool restoreOriginalTextHack) {
  _warp.Stop();
  _warp = StartRoutine(Warp(restoreOriginalTextHack));
}

Routine CurvedText::Warp(bool restoreOriginalText) {
  if (restoreOriginalText) {
    // A label blanked by replayAnimation stays empty for these two frames before its text returns.
    co_await Frames(2);
    m_TextComponent->text = originalText;
  }
  m_TextComponent->ResetCharacters();
  const TextLayout straight = m_TextComponent->CurrentLayout();
  const std::size_t count = straight.characters.size();
  if (count == 0) co_return;

  float clock = animationDelay;
  bool finishedLastCharacter = false;
  for (bool finishedEverything = false; !finishedEverything; co_await NextFrame()) {
    clock += Time::Delta() * SpeedMultiplier;
    // The flag was set in an earlier frame, so the fade-out's delay starts to run only in the
    // frame after the last letter lands.
    finishedEverything = finishedLastCharacter && AdvanceFadeOut();

    const auto letters = m_TextComponent->EditCharacters();
    if (letters.size() != count) co_return;  // Someone has written another text.
    for (std::size_t i = 0; i < count; ++i) {
      if (!straight.characters[i].visible) continue;
      // Letters start 0.2 * 0.6 = 0.12 seconds apart: the one at index 5 starts when the clock
      // reads 0.6 and lands at 1.2.
      const float arrival = Math::Clamp01(clock / timePerLetter - deltaPerLetter * static_cast<float>(i));
      finishedLastCharacter |= i == count - 1 && arrival >= 1;
      const float alpha = finishedLastCharacter && fadeOutAfterDelay
                              ? Interpolate::easeOutCubic(255.f, 0.f, fadeFactor)
                              : Interpolate::easeInCubic(0.f, 255.f, arrival);
      // Bend works in place, so it has to start from the straight corners and not from what an
      // earlier frame left.
      letters[i].corners = straight.characters[i].corners;
      // The letters are white whatever the label's colour, as an 8-bit opacity would show them.
      letters[i].color = Color::White();
      letters[i].tint = Color::Grey(1, std::floor(alpha) / 255);
      Bend(letters[i], straight.bounds.min.x, straight.bounds.Width(),
           Interpolate::easeInCubic(2.f, 1.f, arrival));
    }
  }
}

// True when there is nothing more to show.
bool CurvedText::AdvanceFadeOut() {
  if (!fadeOutAfterDelay) return true;
  // The delay and the fade run in plain frame time; SpeedMultiplier hurries only the letters'
  // arrival.
  fadeDelay = std::max(fadeDelay - Time::Delta(), 0.f);
  if (fadeDelay == 0) fadeFactor = Math::Clamp01(fadeFactor + Time::Delta() / kFadeOutSeconds);
  return fadeFactor >= 1;
}

// Stands the letter on the curve, turning and scaling it about the middle of its baseline.
void CurvedText::Bend(TextCharacter& letter, float left, float width, float scale) const {
  constexpr float kSlopeStep = 0.0001f;
  const Vec2 foot{(letter.corners[0].x + letter.corners[2].x) / 2, letter.baseline};
  const float along = Math::InverseLerp(left, left + width, foot.x);
  const float height = VertexCurve.Evaluate(along) * CurveScale;
  const float climb = VertexCurve.Evaluate(along + kSlopeStep) * CurveScale - height;
  // The step is a fraction of the text's width, so it is multiplied by that width to match the
  // climb's units. Where the curve is level the climb is 0, right is (1, 0) and the letter stands
  // upright.
  const Vec2 right = Math::Normalised(Vec2(kSlopeStep * width, climb));
  const glm::mat2 tilt{right, {-right.y, right.x}};
  for (Vec2& corner : letter.corners) corner = foot + Vec2(0, height) + tilt * (corner - foot) * scale;
}
