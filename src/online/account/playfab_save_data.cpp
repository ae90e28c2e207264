/*
 * Turns the back end's callbacks into promises, for reading and writing one key at a time. The
 * callbacks hold copies of the promise and nothing of this object, so a call can still settle
 * after the method has returned.
 */
#include "online/account/playfab_save_data.h"

#include "core/extensions/text.h"
#include "online/account/rejections.h"

namespace Integrations::PlayFab {
namespace {

using namespace Framework::Async;

auto Rejecting(auto promise) {
  return [promise](const AccountError& error) {
    promise.Reject(Orvia::Services::PlayFab::PlayFabErrorRejection(error));
  };
}

}  // namespace

IPromise<std::string> PlayFabSaveData::Download(std::string key) {
  Promise<std::string> promise;
  // The key is captured by value because the reply may come after this method's own argument is
  // gone.
  const auto received = [promise, key](const AccountBackEnd::Data& data) {
    const std::string value = data.ValueOr(key, "");
    Extensions::IsBlank(value) ? promise.Reject(NoDataRejection()) : promise.Resolve(value);
  };
  AccountBackEnd::Get().GetData(_account->UniqueId(), {key}, {received, Rejecting(promise)});
  return promise;
}

IPromise<> PlayFabSaveData::Upload(std::string key, std::string json) {
  Promise<> promise;
  // No player id is passed, unlike in Download.
  AccountBackEnd::Get().UpdateData({{std::move(key), std::move(json)}},
                                   {[promise] { promise.Resolve(); }, Rejecting(promise)});
  return promise;
}

}  // namespace Integrations::PlayFab
