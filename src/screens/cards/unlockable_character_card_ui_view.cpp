/*
 * Shows the state of a locked creature from observed properties. Configure sets them, and the
 * callbacks registered in OnEnable redraw the frame, the two content roots and the battle number.
 * ShakeLock animates the padlock on top of that and lets its colour end at `lockTint`.
 */
#include "screens/cards/unlockable_character_card_ui_view.h"

#include "platform/tween/tweens.h"
#include "platform/widgets/widgets.h"

void UnlockableCharacterCardUIView::OnEnable() {
  Follow(lockTint, [this](Color) { RefreshUI(); });
  Follow(isReleased, [this](bool) { RefreshUI(); });
  Follow(unlockBattleIndex, [this](int index) { _battleIndexLine->text = std::to_string(index); });
}

void UnlockableCharacterCardUIView::Configure(bool released, int unlockIndex) {
  unlockBattleIndex = unlockIndex;
  isReleased = released;
}

void UnlockableCharacterCardUIView::RefreshUI() {
  _frameImage->color = isReleased ? _releasedTint : _unreleasedTint;
  _releasedContentRoot->SetActive(isReleased);
  _unreleasedContentRoot->SetActive(!isReleased);
  _lockImage->color = _bannerImage->color = lockTint.Value();
}

void UnlockableCharacterCardUIView::ShakeLock() {
  constexpr float kSeconds = 2;
  _lockTintTween.Kill();
  _lockShakeTween.Kill();
  // A shake cut short would leave the padlock tilted, and the new one would start from that angle.
  _lockImage->Object()->SetLocalRotation({});
  _lockShakeTween =
      Tweens::PunchRotation(_lockImage->Object(), {0, 0, 45}, kSeconds, {.vibrato = 10, .elasticity = 2});
  if (isReleased) return;

  const Ref<Image> lock = _lockImage;
  lock->color = Color::White();
  // InQuint holds the white for most of the time: halfway through, the colour has gone only about
  // 3% of the way to `lockTint`.
  _lockTintTween = Tweens::Value(
                       lock, [lock] { return lock->color; }, [lock](Color color) { lock->color = color; },
                       lockTint.Value(), kSeconds)
                       .With(Ease::InQuint);
}
