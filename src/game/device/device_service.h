// What kind of device the game takes itself to be on.
#pragma once

#include "platform/base/enum_names.h"
#include "platform/base/tracked.h"

namespace Services::Devices {

BOOST_DEFINE_ENUM_CLASS(Platforms, Undefined, iOS, Android, PC, Mac)

class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual Platforms Platform() const = 0;
  virtual bool IsHandheld() const = 0;
  virtual bool IsTablet() const = 0;
  virtual bool IsPhone() const = 0;
};

}  // namespace Services::Devices

class IQueryDevicesIOS {
 public:
  virtual ~IQueryDevicesIOS() = default;

  virtual bool IsIPhone() const = 0;
  virtual bool IsIPad() const = 0;
};

// The answers on any other system.
class QueryDevicesIOSNoImpl : public IQueryDevicesIOS {
 public:
  bool IsIPhone() const override { return false; }
  bool IsIPad() const override { return false; }
};

// Only Apple's devices are told apart by their form.
class DeviceService : public Tracked, public Services::Devices::IDevice {
 public:
  static bool IsIPhone() { return queryIOS.IsIPhone(); }
  static bool IsIPad() { return queryIOS.IsIPad(); }

  Services::Devices::Platforms Platform() const override { return Services::Devices::Platforms::Android; }
  bool IsHandheld() const override { return IsTablet() || IsPhone(); }
  bool IsTablet() const override { return IsIPad(); }
  bool IsPhone() const override { return IsIPhone(); }

 private:
  static inline const QueryDevicesIOSNoImpl queryIOS;
};
