// When the prize wheel may be spun.
#pragma once

namespace PrizeWheel {

class IPrizeWheelService {
 public:
  virtual ~IPrizeWheelService() = default;

  virtual bool IsPrizeAvailable() const = 0;
  virtual bool IsAdAvailable() const = 0;
  // Ends the wait for the next spin.
  virtual void ForceAvailable() = 0;
};

}  // namespace PrizeWheel
