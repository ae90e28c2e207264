// The app's beginning, pauses and end. The three components share one object that outlasts every scene.
#pragma once

#include "platform/scene/component.h"

class AppLifecycle : public Component {
 public:
  static bool Exists() { return _exists; }
  // Also true when there is no lifecycle at all, as in a test of one component.
  static bool IsRunning();

  void Begin();
  void End();
  void Suspend();
  void Resume();

 protected:
  void OnWake() override;

  virtual void OnBegin() {}
  virtual void OnEnd() {}
  virtual void OnSuspend() {}
  virtual void OnResume() {}

 private:
  static inline bool _exists = false;
};

// Add it after the lifecycle, which must have woken first.
class AppLifecycleBegin : public Component {
 public:
  Ref<AppLifecycle> lifecycle;

 private:
  void OnEnable() override;
  void OnAppPause(bool paused) override;
};

class AppLifecycleEnd : public Component {
 public:
  Ref<AppLifecycle> lifecycle;

 private:
  void OnDestroy() override { lifecycle->End(); }
};
