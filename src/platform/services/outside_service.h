// Base of the interface to each service outside the game. Store::Get() gives the store in use: the local
// one (local/), unless a port or a test has put another in its place. Every answer arrives on the main
// thread on a later frame, never inside the call, and every call gets one.
#pragma once

template <class Interface>
class OutsideService {
 public:
  static Interface& Get() { return _replacement ? *_replacement : Interface::Default(); }

  // The caller keeps it alive. Null goes back to the local one.
  static void Replace(Interface* replacement) { _replacement = replacement; }

  OutsideService(const OutsideService&) = delete;
  OutsideService& operator=(const OutsideService&) = delete;
  virtual ~OutsideService() = default;

 protected:
  OutsideService() = default;

 private:
  static inline Interface* _replacement = nullptr;
};
