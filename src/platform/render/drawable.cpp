/*
 * Keeps every drawable on a shared roster from construction to destruction, enabled or not, and
 * supplies the default visibility and sorting point.
 */
#include "platform/render/drawable.h"

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/scene/scene_object.h"

Drawable::Drawable() { Roster<Drawable>::Join(this); }

Drawable::~Drawable() { Roster<Drawable>::Leave(this); }

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.Sees(Object()->Layer()); }

Vec3 Drawable::SortPoint() const { return Object()->Position(); }
