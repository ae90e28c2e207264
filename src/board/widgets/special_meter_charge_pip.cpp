/*
 * Compares the board's charge with the light's own index on every update and recolours the image
 * when the outcome changes.
 */
#include "board/widgets/special_meter_charge_pip.h"

#include "board/game_board.h"
#include "game/scene.h"
#include "platform/widgets/graphics/image.h"

namespace Vantu {
namespace {

constexpr Color kDark{0.15f, 0.2f, 0.2f, 1};
constexpr Color kLit{0, 1, 1, 1};

}  // namespace

void SpecialMeterChargePip::OnWake() {
  image = Object()->Get<Image>();
  // Matches `glowing`, which starts false; otherwise the first update would see no change and
  // leave a wrong colour.
  image->color = kDark;
}

void SpecialMeterChargePip::OnUpdate() {
  const bool reached = Game::Board()->getSpecialMeterCharge() >= pipIndex;
  if (std::exchange(glowing, reached) != reached) image->color = reached ? kLit : kDark;
}

}  // namespace Vantu
