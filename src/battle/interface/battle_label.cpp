/*
 * Rewrites the label whenever the player's battle index changes, reading the index afresh from the
 * player instead of using the value it is handed.
 */
#include "battle/interface/battle_label.h"

#include "core/extensions/scene_objects.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

void BattleLabel::OnEnable() {
  // This comes first because Refresh writes through _label.
  Extensions::InjectComponent(Object(), _label);
  Follow(Vantu::Game::Player().observableBattleIndex, [this](int) { Refresh(); });
}

void BattleLabel::Refresh() {
  const Vantu::Player& player = Vantu::Game::Player();
  _label->text = player.HasMoreBattles()
                     ? fmt::format("{} {}", ScriptLocalization::Get("BATTLE"), player.BattleIndex())
                     : ScriptLocalization::Get("MORE_SOON");
}
