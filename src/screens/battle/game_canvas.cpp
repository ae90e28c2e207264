/*
 * Registers the battle's canvas for others to find, and switches its object on and off.
 */
#include "screens/battle/game_canvas.h"

#include "game/scene.h"
#include "platform/scene/scene_object.h"

void GameCanvas::OnStart() { Vantu::Game::GameCanvas = this; }

void GameCanvas::show() { Object()->SetActive(true); }

void GameCanvas::hide() { Object()->SetActive(false); }
