// Why an account or cloud operation failed.
#pragma once

#include "core/async/rejection.h"
#include "platform/services/account_back_end.h"

namespace Integrations::PlayFab {

struct NoInternetRejection : Framework::Async::IRejection {};
// A stored token was refused, and has been forgotten.
struct LinkBrokenRejection : Framework::Async::IRejection {};
// The token offered for linking was refused.
struct InvalidTokenRejection : Framework::Async::IRejection {};
struct NotLinkedRejection : Framework::Async::IRejection {};
struct UnauthenticatedRejection : Framework::Async::IRejection {};
struct NoDataRejection : Framework::Async::IRejection {};

}  // namespace Integrations::PlayFab

namespace Orvia::Services::PlayFab {

// Not the player's fault nor the token's: nothing is forgotten, and nothing is shown.
struct BusyRejection : Framework::Async::IRejection {};

struct PlayFabErrorRejection : Framework::Async::IRejection {
  explicit PlayFabErrorRejection(AccountError error) : error(std::move(error)) {}

  std::string ToString() const { return error.Report(); }

  AccountError error;
};

// The platform has no kind of device id to link.
struct UnsupportedPlatformRejection : Framework::Async::IRejection {};
struct TimeoutRejection : Framework::Async::IRejection {};

}  // namespace Orvia::Services::PlayFab
