#include "economy/gold/pinned_gold_meter.h"

#include "economy/sales/sales_service.h"
#include "ui/dialogs/modal_dialog.h"

bool PinnedGoldMeter::MayHangSaleSign(bool meterVisible) {
  return meterVisible && ModalDialog::VisibleCount() == 0 && ::Services::Sales::IsSaleRunning();
}
