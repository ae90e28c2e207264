// For the folders that make the hub's screens: one screen, kept between calls.
#pragma once

#include <string_view>

#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace Vantu::Game {

// The screen on a fresh instance of `source`; empty when it makes none.
template <class Screen>
Ref<Screen> MakeScreen(const Template& source, const Placement& placement = {}) {
  const Node object = source.Instantiate(placement);
  return object ? object->Get<Screen>() : nullptr;
}

// With `create`, one that is missing or was destroyed is made from the template of that name.
template <class Screen>
Ref<Screen> CachedOrMade(Ref<Screen>& cached, std::string_view templateName, bool create) {
  // One that closed in this frame lingers until its end, but must not be handed out again.
  if (cached && cached->Object()->IsCondemned()) cached = nullptr;
  if (create && !cached) cached = MakeScreen<Screen>(Template::Load(templateName));
  return cached;
}

}  // namespace Vantu::Game
