/*
 * Builds battle and map feedback from templates picked by name, often with a colour, suit or size
 * as the suffix. Most calls go through a few helpers: one copies onto the enemies' canvas, two
 * more place such a copy at a viewport or world point, one writes the label and one pins a copy to
 * a fraction of its parent. An empty node passes through these helpers, so a missing template or
 * canvas ends as an empty result. Positions are set once here; nothing in these functions keeps a
 * copy following its target.
 */
#include "fx/feedback/spawners.h"

#include "board/game_board.h"
#include "core/extensions/text.h"
#include "fx/feedback/enemy_hud_canvas.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/base/log.h"
#include "platform/random/random.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/widgets/widgets.h"

namespace Vantu::ScriptHelpers {
namespace {

constexpr const char* kNumberLabel = "Countdown_Text";

// Empty when the template is missing, or the scene has no enemies' canvas.
Node CopyOntoHud(std::string_view templateName) {
  const Ref<EnemyHUDCanvas> canvas = Game::getEnemyHUDCanvas();
  return canvas ? Template::Load(templateName).Instantiate(canvas->Object()) : nullptr;
}

// Turns a viewport fraction into an offset from the canvas centre. The canvas height is fixed and
// its width follows the screen's shape: with a height of 1000 on a 1000 by 2000 screen it is 500
// wide, so the point (1, 0.5) lands at (250, 0). The templates must be anchored at the centre for
// this to hold.
Node CopyAtViewportPoint(std::string_view templateName, Vec3 point) {
  const float height = Game::defaultCanvasHeight;
  const Vec2 canvas{std::floor(height / Screen::Size().y * Screen::Size().x), height};
  const Node copy = CopyOntoHud(templateName);
  if (copy) copy->SetAnchoredPosition3D({(Vec2(point) - 0.5f) * canvas, 0});
  return copy;
}

Node CopyOverWorldPoint(std::string_view templateName, Vec3 point) {
  return CopyAtViewportPoint(templateName, Camera::Main()->WorldToViewport(point));
}

// With no child's name, in the copy's own label.
Node Write(Node copy, std::string text, std::string_view child = {}) {
  // An empty copy is let through, so callers can nest the copying inside this call. A copy that
  // exists must have the named child, with a Label on it.
  if (copy) (child.empty() ? copy : copy->FindDescendant(child))->Get<Label>()->text = std::move(text);
  return copy;
}

Node CreateStreakText(std::string text, Vec3 position, std::string_view colour) {
  const Node copy = Write(CopyOntoHud("ComboText"), std::move(text), kNumberLabel);
  if (!copy) return {};
  // A position in the world's space, unlike the viewport offsets used for damage numbers.
  copy->SetPosition(position);
  // The colour is part of the material's name. When no such material is found, the label keeps the
  // one from its template.
  if (const auto finish = Resources::Find<FontMaterial>(fmt::format("FontOpenSansItalic_{}", colour))) {
    copy->FindDescendant(kNumberLabel)->Get<Label>()->style.fontMaterial = *finish;
  }
  return copy;
}

Template FindParticles(std::string_view name) {
  const Template particles = Template::Load(name);
  if (!particles) Log::Info("Unable to load particle effect: {}", name);
  return particles;
}

Node PinToScreen(std::string_view templateName, Vec2 screenPosition, Node parent, float depth) {
  const Node copy = Template::Load(templateName).Instantiate(parent ? parent : RPGMapController::GameCanvas);
  if (!copy) return {};
  // The anchors hold the fraction and the offset stays zero, so the copy keeps its place when the
  // parent is resized: (0.5, 0.5) is the middle at any size.
  copy->SetAnchors(screenPosition);
  copy->SetAnchoredPosition3D({0, 0, depth});
  return copy;
}

}  // namespace

Node createEnemyDamageNumber(int damage, Vec3 worldPos, int chainColour) {
  return Write(CopyOverWorldPoint(fmt::format("DamageNumber_{}", chainColour), worldPos),
               std::to_string(damage), kNumberLabel);
}

Node createAffirmationText(Vec3 worldPos, int chainColour) {
  const std::string term =
      fmt::format("CARD_MULTIPLIER_{}_{}", Game::Board()->getBonusMultiplier(), Random::Range(1, 3));
  return Write(CopyOverWorldPoint(fmt::format("AffirmationText_{}", chainColour), worldPos),
               ScriptLocalization::Get(term));
}

Node createDangerText(Vec3 worldPos) { return CopyOverWorldPoint("DangerText", worldPos); }

Node createInfoText(std::string_view infoText, Vec3 worldPos) {
  const std::string term = Extensions::ToUpper(infoText);
  // Terms are looked up in capitals, so "poison" finds POISON. When the term is unknown or its
  // translation is empty, the text is shown as it was passed, in its own case.
  const std::string translation = ScriptLocalization::Contains(term) ? ScriptLocalization::Get(term) : "";
  return Write(CopyOverWorldPoint("InformationText", worldPos),
               translation.empty() ? std::string(infoText) : translation, "TextObject");
}

Node createHitFX(std::string_view fxType, Vec3 viewportPosition) {
  return CopyAtViewportPoint(fmt::format("HitFX_{}", fxType), viewportPosition);
}

Node createPlayerDamageNumber(int damage, Vec3 viewportPosition) {
  // The minus sign is part of the text, so damage is passed as a positive number: 5 shows as -5
  // beside the shield.
  return Write(CopyAtViewportPoint("ShieldAttackedMessage", viewportPosition),
               fmt::format("<sprite name=shield_broken> -{}", damage));
}

Node createComboText(int comboCount, Vec3 pos, std::string_view comboColour) {
  const Node copy = CreateStreakText(fmt::format("{}x Combo", comboCount), pos, comboColour);
  // Unseen until something scales it up, as ComboText::Play does. Chain texts skip this and keep
  // the template's scale.
  if (copy) copy->SetLocalScale(0);
  return copy;
}

Node createChainText(int chainCount, Vec3 pos, std::string_view chainColour) {
  return CreateStreakText(fmt::format("{}x Chain", chainCount), pos, chainColour);
}

// It shows at the scale of its parent's siblings, however the parent itself is scaled.
Ref<Label> createAttackNumber(Node parent, int suitID) {
  // Made beside the parent first and only then moved under it with its world scale kept. Under a
  // parent scaled to 2 the copy gets a local scale of 0.5 and looks unchanged; made under the
  // parent directly, it would be doubled. The parent must itself have a parent.
  const Node copy = Template::Load(fmt::format("AttackNumber_{}", suitID)).Instantiate(parent->Parent());
  if (!copy) return {};
  copy->SetParent(parent, Keep::World);
  // Centred after the move, because keeping the world placement leaves an offset from the new
  // parent.
  copy->SetAnchoredPosition3D({});
  return copy->Get<Label>();
}

Node createCreatureNameText() { return CopyOntoHud("Enemy_IntroName"); }

Node createCreatureLevelText() { return CopyOntoHud("Enemy_IntroLevel"); }

Node createCountdownText() { return CopyOntoHud("Enemy_Countdown"); }

Node createHealthMeter(std::string_view size) {
  return CopyOntoHud(fmt::format("EnemyHealthMeter_{}", size));
}

Node createParticlesOnEntity(Node entity, Vec3 offset, std::string_view particle_name) {
  constexpr Vec3 kInFront{0, 0, -0.6f};
  if (!entity) return {};
  const Node copy = FindParticles(particle_name).Instantiate(entity);
  // In the entity's own space, so the offset turns and scales with it: (0, 1, 0) becomes (0, 1,
  // -0.6).
  if (copy) copy->SetLocalPosition(offset + kInFront);
  return copy;
}

Node createParticlesAttachedToEntity(Node entity, Vec3 offset, std::string_view particle_name) {
  if (!entity) return {};
  // In world space, so the entity's rotation and scale do not affect the offset: an entity at (3,
  // 0, 0) with offset (0, 1, 0) puts the particles at (3, 2, 0).
  const Node copy = FindParticles(particle_name).Instantiate({.position = entity->Position() + 2.f * offset});
  // With no parent to go by, the copy is given the entity's layer, so cameras that choose by layer
  // treat both alike.
  if (copy) copy->SetLayer(entity->Layer());
  return copy;
}

AudioClip loadAudio(std::string_view resource_name) { return AudioClip::Load(resource_name); }

Node createInfoPanel(std::string_view panelName, std::string text, Vec2 screenPosition, Node parent) {
  constexpr float kDepth = -300;
  const Node panel =
      Write(PinToScreen(panelName, screenPosition, parent, kDepth), std::move(text), "InfoText");
  if (panel && parent) {
    const Vec2 pixelsPerUnit = Screen::Size() / Vec2(Game::defaultCanvasWidth, Game::defaultCanvasHeight);
    // Multiplies the scale by the screen's vertical stretch over its horizontal one, both against
    // the default canvas. A screen twice the default width and three times the default height
    // gives 1.5. Panels on the map's canvas, with no parent given, keep their template's scale.
    panel->SetLocalScale(panel->LocalScale() * pixelsPerUnit.y / pixelsPerUnit.x);
  }
  return panel;
}

Node createInfoPanelSmall(std::string text, Vec2 screenPosition, Node parent) {
  return createInfoPanel("UIInfoPanelSmall", std::move(text), screenPosition, parent);
}

Node createInfoPanelNarrow(std::string text, Vec2 screenPosition, Node parent) {
  return createInfoPanel("UIInfoPanelNarrow", std::move(text), screenPosition, parent);
}

Node createPointerArrow(Vec2 screenPosition, float angle, Node parent) {
  // Further forward than the panels' -300, so that an arrow lies in front of a note it overlaps.
  constexpr float kDepth = -320;
  const Node arrow = PinToScreen("UIInfoArrow", screenPosition, parent, kDepth);
  if (arrow) arrow->SetLocalEuler({0, 0, angle});
  return arrow;
}

Node createPointerArrow3D(Vec3 localPosition, float angle, Node parent) {
  const Node arrow = Template::Load("InfoArrow3D").Instantiate();
  if (!arrow) return {};
  arrow->SetParent(parent, Keep::World);
  // Position and angle are in the parent's space, so they are set after the move under it.
  arrow->SetLocalPosition(localPosition);
  arrow->SetLocalEuler({0, 0, angle});
  return arrow;
}

}  // namespace Vantu::ScriptHelpers
