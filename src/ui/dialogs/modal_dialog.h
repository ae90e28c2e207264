// Marks a dialog, popup or panel that takes the back key and holds the map still while it is open.
// It draws and hides nothing: the view that owns it opens it, closes it and listens to Dismissed.
#pragma once

#include <vector>

#include "core/observables/properties.h"
#include "ui/listening_component.h"

class ModalDialog : public ListeningComponent {
 public:
  explicit ModalDialog(bool setOpenWhenEnabled = true) : _setOpenWhenEnabled(setOpenWhenEnabled) {}

  // The one opened last; empty when none is open.
  static Ref<ModalDialog> Top();
  static int VisibleCount() { return static_cast<int>(_visibilityStack.size()); }
  // From the top down.
  static std::vector<Ref<ModalDialog>> VisibilityStack();

  void SetOpen(bool open) { IsOpen = open; }
  // The back action. Whether that closes the dialog is up to the listeners.
  void Dismiss() { Dismissed(); }

  Framework::BoolProperty IsOpen;
  Event<> Dismissed;
  bool _setOpenWhenEnabled;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TakePlaceInStack(bool open);

  static inline std::vector<Ref<ModalDialog>> _visibilityStack;
};
