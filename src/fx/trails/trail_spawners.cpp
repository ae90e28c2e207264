/*
 * Makes flying trails from templates and gives them their load. Each public function works out two
 * points in the space of a canvas and passes them to Launch, which copies the template, plots the
 * flight and hangs the copy in that canvas. Health and creature charges are written onto the
 * returned trail afterwards, which is in time because a trail delivers only on arrival. The
 * functions return an empty reference when the template yields no copy.
 */
#include "fx/trails/trail_spawners.h"

#include "board/game_board.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "game/run.h"
#include "map/village/rpg_map_controller.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "team/card.h"
#include "ui/canvas/canvas_scaling.h"

namespace Vantu::ScriptHelpers {
namespace {

using Trail = ParticleVortexWonder;

// Both points are anchored positions in `canvas`.
Ref<Trail> Launch(std::string_view templateName, Node canvas, Vec3 from, Vec3 to, Trail::VortexType type,
                  Ref<Card> attacker = {}, Ref<DragDropCard> target = {}, int damage = 0) {
  const Node copy = Template::Load(templateName).Instantiate();
  if (!copy) return {};
  // The template must carry a ParticleVortexWonder, for the result is used unchecked.
  const Ref<Trail> trail = copy->Get<Trail>();
  trail->createMesh(from, to, type, attacker, target, damage);
  copy->SetParent(canvas);
  // createMesh has already set a local position, but before the copy had this parent. The anchored
  // position therefore has to be set last.
  copy->SetAnchoredPosition3D(from);
  return trail;
}

Vec3 OnReferenceCanvas(Vec3 worldPoint) {
  const Vec3 pixel = Camera::Main()->WorldToScreen(worldPoint);
  // Measures from the middle of the screen: a pixel three quarters of the way across gives 0.75 -
  // 0.5, so a quarter of the reference width. The depth is passed through unchanged.
  return {(Vec2(pixel) / Screen::Size() - 0.5f) * CanvasModifier::referenceResolution, pixel.z};
}

Vec3 HealthMeter() { return PlayerHUD::instance->getHealthMeterAnchoredPosition3D(); }

const char* AttackTemplate(Suits suit) {
  switch (suit) {
    case Suits::Diamonds: return "AttackParticles_Diamonds";
    case Suits::Hearts: return "AttackParticles_Hearts";
    case Suits::Spades: return "AttackParticles_Spades";
    // Also serves any suit not named above.
    default: return "AttackParticles_Clubs";
  }
}

}  // namespace

Ref<Trail> createAttackEffectInWorld(Vec3 characterCardPos, Vec3 worldPos, Ref<Card> attackCard,
                                     Ref<DragDropCard> playerCard, int damage, bool displayAffirmation) {
  // The attack card must not be empty, as its suit picks the template. The flight type can be the
  // same for each suit because createMesh treats the four alike.
  const auto trail =
      Launch(AttackTemplate(attackCard->Suit()), GameBoard::CharacterAvatarWrapper, characterCardPos,
             worldPos, Trail::VortexTypeHearts, attackCard, playerCard, damage);
  if (trail) trail->displayAffirmation = displayAffirmation;
  return trail;
}

Ref<Trail> createHealthEffectInWorld(Vec3 worldPos, int healthBonus) {
  const auto trail = Launch("WonderParticlesHealth", GameBoard::GameCanvas, OnReferenceCanvas(worldPos),
                            HealthMeter(), Trail::VortexTypeHealth);
  if (trail) trail->healthBonus = healthBonus;
  return trail;
}

Ref<Trail> createReverseHealthEffectInWorld(Vec3 worldPos, int /*healthBonus*/) {
  // The trail's healthBonus is left at 0, so Deliver skips the player's health.
  return Launch("WonderParticlesHealth", GameBoard::GameCanvas, HealthMeter(), OnReferenceCanvas(worldPos),
                Trail::VortexTypeReverseHealth);
}

Ref<Trail> createPowerUpEffectInWorld(Vec3 worldPos, Ref<Card> teamMemberToPowerUp) {
  const Vec3 avatar = PlayerHUD::instance->getCharacterCardAnchoredPosition3D(teamMemberToPowerUp);
  // The creature's suit is part of the template name. The formatted string is a temporary that
  // lives until Launch returns, which is long enough for its string_view parameter.
  const auto trail =
      Launch(fmt::format("WonderParticles_PowerUp_{}", teamMemberToPowerUp->cardSuit), GameBoard::GameCanvas,
             OnReferenceCanvas(worldPos), avatar, Trail::VortexTypeWonder);
  if (trail) trail->teamMemberToPowerUp = teamMemberToPowerUp;
  return trail;
}

Ref<Trail> createPageEffectOnScreen(Vec3 screenWorldPos) {
  const Node wrapper = RPGMapController::instance->MapCanvasWrapper;
  const Node icon = Game::Player().getPageIcon();
  // Goes from the icon's space through the world into the wrapper's, so the two need not share a
  // parent.
  const Vec3 iconCentre = wrapper->ToLocal(icon->ToWorld({icon->LocalRect().Centre(), 0}));
  // Counts from the wrapper's centre instead of its origin: an icon at (300, 250) in a wrapper
  // centred on (100, 50) starts at (200, 200).
  const Vec2 start = Vec2(iconCentre) - wrapper->LocalRect().Centre();
  return Launch("WonderParticlesPage", RPGMapController::UICanvas, {start, 0}, screenWorldPos,
                Trail::VortexTypePage);
}

}  // namespace Vantu::ScriptHelpers
