// The spawners of short-lived feedback: numbers, texts, particles and notes.
//
// A spawner copies a template, hangs it where it belongs and fills in its text; the copy then animates and
// removes itself. A template that is missing is logged, and gives an empty result.
#pragma once

#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Label;

namespace Vantu::ScriptHelpers {

// ---- Numbers and texts on the enemies' canvas. A chain colour is a suit's number.

Node createEnemyDamageNumber(int damage, Vec3 worldPos, int chainColour);
Node createAffirmationText(Vec3 worldPos, int chainColour);
Node createDangerText(Vec3 worldPos);
// A term, or else a text to show as it is.
Node createInfoText(std::string_view infoText, Vec3 worldPos);
Node createHitFX(std::string_view fxType, Vec3 viewportPosition);
Node createPlayerDamageNumber(int damage, Vec3 viewportPosition);
Node createComboText(int comboCount, Vec3 pos, std::string_view comboColour);
Node createChainText(int chainCount, Vec3 pos, std::string_view chainColour);
Ref<Label> createAttackNumber(Node parent, int suitID);

// These four stay until their caller removes them.
Node createCreatureNameText();
Node createCreatureLevelText();
Node createCountdownText();
Node createHealthMeter(std::string_view size);

// ---- Effects on creatures. Nothing is made for an entity that is gone.

// A child of the entity, a little in front of it.
Node createParticlesOnEntity(Node entity, Vec3 offset, std::string_view particle_name);
// Left in the world, at twice the offset from the entity, so that it outlives it.
Node createParticlesAttachedToEntity(Node entity, Vec3 offset, std::string_view particle_name);

// Empty when there is none.
AudioClip loadAudio(std::string_view resource_name);

// ---- Notes and pointers. A screen position is a fraction of the parent: with none, of the map's canvas.

Node createInfoPanel(std::string_view panelName, std::string text, Vec2 screenPosition, Node parent = {});
Node createInfoPanelSmall(std::string text, Vec2 screenPosition, Node parent = {});
Node createInfoPanelNarrow(std::string text, Vec2 screenPosition, Node parent = {});
Node createPointerArrow(Vec2 screenPosition, float angle, Node parent = {});
Node createPointerArrow3D(Vec3 localPosition, float angle, Node parent);

}  // namespace Vantu::ScriptHelpers
