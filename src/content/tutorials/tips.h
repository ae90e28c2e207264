// What the tutorials put on the screen. Each piece is inactive until its script shows it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

struct TipPlan {
  // Its words are the term "TIP_" + this in capitals.
  std::string name;
  // It goes at a touch, and says so.
  bool waitsForTouch = false;
  // With any of these it is a titled window; otherwise a strip over the enemies' heads.
  std::vector<std::string> sprites;
  std::vector<std::string> cards;  // "diamonds_3"
};

void AddTip(Node parent, const TipPlan& plan);

// A sealed envelope. Enabling its ClipPlayer opens it.
Node AddLetter(Node parent);

// A pulsing ring.
Node AddHighlight(Node parent, std::string name);
