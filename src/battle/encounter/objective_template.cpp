/*
 * Removes an opened objective from its group and from the scene, by a check that runs each time
 * its picture is about to be drawn.
 */
#include "battle/encounter/objective_template.h"

#include "battle/encounter/objective_group.h"
#include "platform/render/drawable.h"
#include "platform/scene/scene_object.h"

namespace Vantu {

void ObjectiveTemplate::OnWake() {
  ObjectiveEntity::OnWake();
  if (const auto picture = Object()->Get<Drawable>())
    picture->aboutToDraw += {this, &ObjectiveTemplate::LeaveIfOpened};
}

void ObjectiveTemplate::LeaveIfOpened() {
  if (!defeated) return;
  // Leaves the group first, while the object still exists.
  if (parentObjective) parentObjective->removeEntity(this);
  Destroy(Object());
}

}  // namespace Vantu
