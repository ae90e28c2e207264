/*
 * Builds the large button that starts a battle from the map, inside a holder that also carries the
 * difficulty tab and the hint arrow. A press goes to BigBattleButton, while the controllers on the
 * holder and on the button are each given the part they manage.
 */
#include "battle/interface/battle_difficulty_label_ui.h"
#include "battle/interface/battle_label.h"
#include "content/battle/battle_notices.h"
#include "content/kit/screens.h"
#include "content/screens/battle_screens.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/big_battle_button.h"
#include "ui/notices/ui_notification_badge.h"

// Only the anchor and position of the spot are used; its size is ignored in favour of 300 by 112.
Node AddBigBattleButton(Node parent, const Spot& spot) {
  constexpr Vec2 kSize{300, 112};
  const Node holder = Kit::Group(parent, "BigBattleButtonHolder", {spot.anchor, spot.at, kSize});
  holder->Add<BattleButtonDifficultyController>()->_button = AddDifficultyTab(holder, {Anchor::Top, {0, 10}});

  const auto parts = Kit::TextButton(holder, "BigBattleButton", Tone::Confirm, {.size = kSize});
  // The press has its own clip, set below, so the stock sound is removed.
  parts.button->sound.clear();
  parts.label->style.size = 40;
  // The left margin of 84 is where the icon ends: its centre is at 50 and it is 68 wide.
  parts.label->Object()->Stretch({84, 18}, {20, 6});
  parts.label->Object()->Add<BattleLabel>()->_label = parts.label;
  Kit::Sheen(parts.object->Get<Image>(), 4);

  const auto button = parts.object->Add<Vantu::BigBattleButton>();
  button->battleButtonPressed = AudioClip::Load("battle_button");
  button->_battleTypeIcon = Kit::Picture(parts.object, "TypeIcon", "page", {Anchor::Left, {50, 6}, {68, 68}});
  button->battleHintArrow =
      Kit::Picture(holder, "HintArrow", "arrow", {Anchor::Top, {0, 46}, {80, 80}})->Object();
  button->battleHintArrow->Add<Vantu::NotificationBadge>();
  parts.button->OnClick(button, &Vantu::BigBattleButton::beginStoryOrRandomBattle);
  parts.object->Add<Orvia::BigBattleButtonController>()->_button = button;
  return holder;
}
