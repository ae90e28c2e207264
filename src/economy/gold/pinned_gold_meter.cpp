#include "economy/gold/pinned_gold_meter.h"

#include "core/services/service.h"
#include "economy/sales/sales_service.h"
#include "tasks/cutscenes/cutscene_service.h"
#include "ui/dialogs/modal_dialog.h"

namespace {

// A dialog or a panel, or a cut-scene that holds the map: whatever it shows would lie under the sign,
// and it is no moment to offer a sale.
bool IsAnythingOverTheHud() {
  return ModalDialog::VisibleCount() > 0 ||
         Framework::Service::Query<Orvia::Services::ICutsceneService>(
             [](const auto& cutscenes) { return static_cast<bool>(cutscenes.IsPlaying()); });
}

}  // namespace

bool PinnedGoldMeter::MayHangSaleSign(bool meterVisible) {
  return meterVisible && ::Services::Sales::IsSaleRunning() && !IsAnythingOverTheHud();
}
