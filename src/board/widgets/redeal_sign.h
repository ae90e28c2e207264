// The redeal sign on the deck, as the board and the deal card play it: its animator implements this.
#pragma once

#include "platform/base/delegate.h"

class IRedealSign {
 public:
  virtual ~IRedealSign() = default;

  // Glow, opacity and shadow gone, the glyph at its normal size.
  virtual void HideAll() = 0;
  // These three stop whichever of them was running.
  virtual void Reveal() = 0;
  virtual void Hint() = 0;
  virtual void Chosen() = 0;
  // Sinks and glows over half the duration and comes back over the other half, then calls onDone. It runs
  // beside the others.
  virtual void Press(float duration, Action onDone = {}) = 0;
};
