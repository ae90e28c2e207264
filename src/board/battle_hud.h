// The battle HUD, as the board drives it: the screen that draws it implements this.
#pragma once

namespace Vantu {

class IBattleHUD {
 public:
  virtual ~IBattleHUD() = default;

  // The ring counts its way there.
  virtual void setMeldCardsTotal(int meldTotal) = 0;
  virtual void playZapFX() = 0;
  virtual void hideMultiplier() = 0;
  // Slides the pause bubble in or out.
  virtual void showPauseButton(bool show) = 0;
};

}  // namespace Vantu
