// When the prize wheel may be spun.
#pragma once

namespace PrizeWheel {

class IPrizeWheelService {
 public:
  virtual ~IPrizeWheelService() = default;

  // Ends the wait for the next spin.
  virtual void ForceAvailable() = 0;
};

}  // namespace PrizeWheel
