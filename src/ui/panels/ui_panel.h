// A panel whose child "Panel" pops up to full size, over its child "DarkBG" if it has one.
#pragma once

#include <string_view>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class UIPanel : public Component {
 public:
  // "left" puts it in the middle and "down" above the screen; anything else leaves it where it is.
  void show(std::string_view slide_direction);
  void hide(std::string_view slide_direction = {});
  // Pops again, on the spot.
  void transition(Vec3 position = {});

 protected:
  // At every show.
  virtual void onFirstShow() {}
  void OnStart() override;
  void OnUpdate() override;

  Node panel;
  Node darkBG;

 private:
  static constexpr float hidden_top = 1200;

  void ShowParts(bool shown);

  float transitionAmount = 0;
  bool transitioning = false;
  Node mapHUDHack;
};

}  // namespace Vantu
