// Level ground under the real battle stage, board and interface, with no wood round it: for tests that
// fight a battle without walking to it. For tests that link the content.
#pragma once

#include "content/battle/encounters.h"
#include "content/board/board.h"
#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"
#include "content/screens/battle_screens.h"
#include "content/team/special_stage.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

// At eye height, looking down by that many degrees.
inline BattleStage BuildBattleClearing(Node root, float fieldOfView, float tiltDegrees) {
  constexpr Vec3 kEye{0, 1.6f, 0};
  constexpr float kGroundReach = 50;

  BattleStage stage = BuildBattleStage(root, "Underwood");
  stage.mainCamera->fieldOfView = fieldOfView;
  stage.mainCamera->background = Palette::Moss;
  stage.mainCamera->Object()->SetPosition(kEye);
  stage.mainCamera->Object()->SetEuler({tiltDegrees, 0, 0});

  const Node ground = root->AddChild("Ground");
  ground->SetLayer(Layer::Ground);
  ground->Add<GroundCollider>(Rect{{-kGroundReach, -kGroundReach}, {kGroundReach, kGroundReach}});

  BuildBoard(stage);
  BuildSpecialStage(stage);
  BuildEncounters(stage);
  BuildBattleHud(stage);
  return stage;
}
