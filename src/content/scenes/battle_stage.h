// What the builders of a battle scene share. Lengths are canvas units; the screen is at least 540 wide.
//
//   above 380   the wood and its enemies; during the deal, the deck and the choice row at 600
//   180 to 380  the hand
//   40 to 185   the team, or the discard hat in its place
//   0 to 40     the player's health
#pragma once

#include <string>

#include "platform/scene/component.h"

class Camera;
class UIPowerDialog;

namespace Vantu {
class GameBoard;
}

struct BattleStage {
  // "Underwood" or "Gloomwood".
  std::string location;
  // Its children are the scene's top objects.
  Node root;

  // In drawing order. The last two stand in one place with one lens, so that a point of any of their canvases
  // is the same point of the world.
  Ref<Camera> mainCamera;
  Ref<Camera> cardCamera;  // "Camera_3DCards"
  Ref<Camera> camera2D;    // "Camera_2D"

  // From the back. The first two belong to the card camera.
  Node enemyHudCanvas;
  Node cardCanvas;
  Node gameCanvas;

  // In the card canvas, from the back. The first five sink out of sight while the party walks.
  Node characters;  // "CharactersCanvasWrapper", the screen above the table.
  Node table;       // Hung from it, from the bottom of the safe area up to the hand's origin: 200 tall.
  Node hand;        // "CardsInHandWrapper". Children anchor to its bottom centre, the hand's origin.
  Node avatars;     // "CharacterAvatarWrapper", with the same origin.
  Node tableFront;  // The table's rectangle again, in front of the cards: for the health bar and its like.
  Node fullscreen;  // "FullscreenWrapper", for loot.

  // In the game canvas: the screen less its unsafe margins, under whatever is added to that canvas later.
  Node hud;

  Ref<Vantu::GameBoard> board;
  Ref<UIPowerDialog> powerDialog;
};

// Makes the cameras, the canvases and their groups, with nothing in them.
BattleStage BuildBattleStage(Node root, std::string location);

// A further canvas of the 2D camera. The game canvas has sorting order 0.
Node AddBattleCanvas(const BattleStage& stage, std::string name, int sortingOrder);
