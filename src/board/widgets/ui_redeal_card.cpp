/*
 * Writes the card's observable properties into its widgets; height and press both lead to one
 * layout pass that places icon and shadow together.
 */
#include "board/widgets/ui_redeal_card.h"

#include "platform/math/scalars.h"
#include "platform/widgets/widgets.h"

void UIRedealCard::OnEnable() {
  Follow(opacity, [this](float alpha) { _canvasGroup->alpha = alpha; });
  Follow(glow, [this](float alpha) { _glowImage->SetAlpha(alpha); });
  Follow(glyphScale, [this](Vec3 scale) { _icon->Object()->SetLocalScale(scale); });
  Follow(dropShadowRatio, [this](float) { UpdateLayout(); });
  Follow(pressed, [this](float) { UpdateLayout(); });
}

void UIRedealCard::UpdateLayout() {
  const auto place = [this](Ref<Image> layer, Vec3 resting, Vec3 sunk, Vec3 lifted) {
    // The press is blended first and the lift over it. With resting at 0, sunk at -10 and lifted
    // at 20, a full press and a ratio of 0.5 give 5; at a ratio of 1 the press no longer shows.
    const Vec3 low = Math::LerpUnclamped(resting, sunk, pressed);
    layer->Object()->SetLocalPosition(Math::LerpUnclamped(low, lifted, dropShadowRatio));
  };
  place(_dropShadow, _dropShadowDistanceMin, _dropShadowPressDistance, _dropShadowDistanceMax);
  place(_icon, _iconDistanceMin, _iconPressDistance, _iconDistanceMax);
}
