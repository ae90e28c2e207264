/*
 * Registers the canvas with the game on waking, so the last one to wake is the one in use.
 */
#include "ui/canvas/ui_item_canvas.h"

#include "game/scene.h"

void UIItemCanvas::OnWake() { Vantu::Game::ItemCanvas = this; }
