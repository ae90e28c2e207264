// Bends its object's one-line label along a curve, and lands its letters one after another.
#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/scene/component.h"

class Label;
struct TextCharacter;

class CurvedText : public Component {
 public:
  // Blanks the label, then plays the original text. It does this once by itself, on starting.
  void replayAnimation();
  // In place of any that is playing.
  void beginWarpTextAnimation(bool restoreOriginalTextHack);

  const std::string& OriginalText() const { return originalText; }
  void SetOriginalText(std::string text) { originalText = std::move(text); }

  // The height of the baseline, from the text's left edge (0) to its right (1).
  Curve VertexCurve = Curve::Eased({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}});
  float CurveScale = 1;
  float SpeedMultiplier = 1;
  float animationDelay = -2;  // Where the clock starts: below 0, the first letter waits.
  bool fadeOutAfterDelay = false;
  // A fade-out uses these two up; a replay does not put them back.
  float fadeDelay = 1;
  float fadeFactor = 0;

 private:
  void OnWake() override;
  void OnStart() override { replayAnimation(); }
  Routine Warp(bool restoreOriginalText);
  bool AdvanceFadeOut();
  void Bend(TextCharacter& letter, float left, float width, float scale) const;

  Ref<Label> m_TextComponent;
  std::string originalText;
  RoutineHandle _warp;
};
