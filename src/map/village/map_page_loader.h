// Loads the page of the map that the player is on, as a scene beside the map's own.
#pragma once

#include "platform/scene/component.h"

class MapPageLoader : public Component {
 public:
  bool IsLoaded() const;
  // Of the page being loaded: 1 once it is, and 0 with none.
  float Progress() const;
};
