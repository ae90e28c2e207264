#include "economy/gold/pinned_gold_meter.h"

#include "core/services/service.h"
#include "economy/sales/sales_service.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

// A dialog or a panel, a cut-scene that holds the map, or a special staged in battle: whatever it shows
// would lie under the sign, and it is no moment to offer a sale.
bool IsAnythingOverTheHud() {
  return ModalDialog::VisibleCount() > 0 ||
         Framework::Service::Query<Orvia::Services::ICutsceneService>(
             [](const auto& cutscenes) { return static_cast<bool>(cutscenes.IsPlaying()); }) ||
         Vantu::UIPowerSelectionScreen::isVisible();
}

}  // namespace

bool PinnedGoldMeter::MayHangSaleSign(bool meterVisible) {
  return meterVisible && ::Services::Sales::IsSaleRunning() && !IsAnythingOverTheHud();
}
