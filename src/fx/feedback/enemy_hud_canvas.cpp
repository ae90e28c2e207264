/*
 * Hands itself to Game when it starts, and switches its whole object on or off.
 */
#include "fx/feedback/enemy_hud_canvas.h"

#include "game/scene.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void EnemyHUDCanvas::OnStart() { Game::setEnemyHUDCanvas(this); }

void EnemyHUDCanvas::show() { Object()->SetActive(true); }

void EnemyHUDCanvas::hide() { Object()->SetActive(false); }

}  // namespace Vantu
