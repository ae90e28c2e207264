/*
 * Works out what a task's buildings are called, which pictures stand for them, and where the task
 * and its popups appear on screen. Names come from the scene objects, so renaming a look changes
 * its id, its translation term and its icon. Pictures fall back from the look itself to a sprite
 * found by such a name. The popups share one point above the task, which updateUIPosition turns
 * into the canvas position that new notifications also use.
 */
#include <cmath>

#include "core/extensions/text.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/scene.h"
#include "map/village/map_object.h"
#include "map/village/rpg_map_controller.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/template.h"
#include "platform/widgets/graphics/image.h"
#include "tasks/graph/task_definition_asset.h"
#include "tasks/village/task_object.h"
#include "tasks/village/task_object_visuals.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {
namespace {

std::string IconNamed(std::string_view look) { return "decoration_" + Extensions::ToLower(look); }

// Its own, or else that of the first of its pieces to have one.
Sprite PictureOf(Node look) {
  // A null look gives an empty sprite, which sends the callers on to their search by name.
  if (!look) return {};
  std::vector<Node> candidates = look->Children();
  candidates.insert(candidates.begin(), look);
  for (const Node candidate : candidates) {
    const auto mapObject = candidate->Get<MapObject>();
    if (const Sprite picture = mapObject ? mapObject->createSprite() : Sprite{}) return picture;
  }
  return {};
}

}  // namespace

// ---- Names. A look called by one letter belongs to this task; any other may be shared between tasks.

std::string TaskObject::BareName() const {
  // Taken from the object's name and not from taskID, which may have been set apart from it.
  return Extensions::TrimStart(Object()->Name(), Tasks::kTaskNamePrefix);
}

// On "TASK_WELL", a look named "A" gives "WELL_A", while one named "Tower" gives "BUILDING_Tower".
// An index outside the choices gives an empty id, but kNoChoice gives "none".
std::string TaskObject::BuildingIdForBuildingChoice(int index) const {
  if (index == kNoChoice) return "none";
  const Node choice = ChoiceAt(index);
  if (!choice) return {};
  return (choice->Name().size() == 1 ? BareName() : "BUILDING") + "_" + choice->Name();
}

std::string TaskObject::LocalisedBuildingNameForBuildingChoice(int index) const {
  const std::string term = BuildingIdForBuildingChoice(index);
  // An empty id is returned without a lookup; "none" is looked up like any other term.
  return term.empty() ? term : ScriptLocalization::Get(term);
}

std::string TaskObject::getIconNameForBuildingChoice(int index) const {
  const Node choice = ChoiceAt(index);
  return choice ? IconNamed(choice->Name()) : "";
}

std::string TaskObject::getIconNameForUnbuiltTemplate() const {
  if (!Visuals->Default) return {};
  const std::string& name = Visuals->Default->Name();
  // A default look "A" on "TASK_WELL" becomes "decoration_well_a"; a longer name stands without
  // the task's.
  return IconNamed(name.size() == 1 ? BareName() + "_" + name : name);
}

// ---- Pictures

const ISpriteAtlasLoader* TaskObject::SpriteAtlasLoader() { return UISpriteAtlasLoader::instance; }

Sprite TaskObject::getSpriteForBuildingChoice(int index) const {
  const Node choice = ChoiceAt(index);
  if (!choice) return Sprite::Find("creature_exclamation");
  // Icons set by hand come first and may be fewer than the choices: with two of them, choice 2
  // goes on to its own picture.
  if (index < std::ssize(templateIcons)) return templateIcons[index];
  const Sprite picture = PictureOf(choice);
  return picture ? picture : Sprite::Find(getIconNameForBuildingChoice(index));
}

// The picture comes from unbuiltTemplate, but the name to fall back on comes from
// Visuals->Default.
Sprite TaskObject::getSpriteForUnbuiltTemplate() const {
  const Sprite picture = PictureOf(unbuiltTemplate);
  return picture ? picture : Sprite::Find(getIconNameForUnbuiltTemplate());
}

// ---- Where it is

void TaskObject::taskInteract() {
  animationTime = 0;
  Game::getMapController()->zoomToObject(Object(), /*fastTravel=*/true, 0);
}

bool TaskObject::isOnScreen() const {
  // Tests the object's position alone, so a building partly in view can still count as off screen.
  // A negative z lies behind the camera.
  const Vec3 seen = Camera::Main()->WorldToViewport(Object()->Position());
  return seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1 && seen.z >= 0;
}

Vec3 TaskObject::PopupPoint() const {
  // Raised along the camera's up and not the world's, so the popup stands above the task on screen
  // however the camera is tilted.
  return Object()->Position() + Camera::Main()->Object()->Up() * UIOffset.y;
}

Vec3 TaskObject::pageIconCentrePos() const { return Camera::Main()->WorldToScreen(PopupPoint()); }

// The middle of the box around the object and its grandchildren, not their average: with the
// object at x = 0 and pieces at 2 and 6 it is 3. Without pieces it is the object's own position.
Vec3 TaskObject::getCentrePosition() const {
  Vec3 low = Object()->Position();
  Vec3 high = low;
  for (const Node child : Object()->Children()) {
    for (const Node piece : child->Children()) {
      low = glm::min(low, piece->Position());
      high = glm::max(high, piece->Position());
    }
  }
  return (low + high) / 2.f;
}

void TaskObject::updateUIPosition() {
  const Vec2 canvas{std::floor(Game::defaultCanvasHeight * Screen::Aspect()), Game::defaultCanvasHeight};
  const Vec2 seen(Camera::Main()->WorldToViewport(PopupPoint()));
  // Measured from the middle of the canvas: a point three quarters of the way across lies a
  // quarter of the width to the right.
  UIPosition = {canvas * (seen - Anchor::Centre), 0};
  for (const Node popup : {popupUI, popupNotification}) {
    if (!popup) continue;
    popup->SetAnchoredPosition3D(UIPosition);
    popup->SetLocalScale(1);
  }
}

Node TaskObject::createNewTaskNotification() {
  popupNotification = Template::Load("RPGPopup_TaskNotification").Instantiate(taskNotifications);
  popupNotification->Find("TaskIcon")->Get<Image>()->sprite =
      SpriteAtlasLoader()->GetSprite("icon_popup_" + taskType + "_large");
  popupNotification->SetAsFirstSibling();
  // Uses the position last worked out, so updateUIPosition should have run before; later calls
  // move this popup too.
  popupNotification->SetAnchoredPosition3D(UIPosition);
  return popupNotification;
}

}  // namespace Vantu
