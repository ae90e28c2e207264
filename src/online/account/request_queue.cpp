/*
 * Runs commands one at a time, in the order they came. Append only stores them; Step drops a
 * finished command and can start the next in the same call.
 */
#include "online/account/request_queue.h"

#include "core/logging/channel_logger.h"

namespace Orvia::Services::PlayFab {
namespace {

const Framework::ChannelLogger logger("PlayFab");

// typeid looks through the reference to the object's real class, so the log names the command, not
// IRequest.
std::string NameOf(const RequestQueue::IRequest& request) { return ShortTypeName(typeid(request)); }

}  // namespace

void RequestQueue::Append(std::unique_ptr<IRequest> request) {
  logger.Info("Received request {}", NameOf(*request));
  _pendingRequests.push_back(std::move(request));
}

void RequestQueue::Step() {
  if (_activeRequest && _activeRequest->IsDone()) {
    logger.Info("Finished request {}", NameOf(*_activeRequest));
    _activeRequest.reset();
  }
  if (_activeRequest || _pendingRequests.empty()) return;

  // Moved out and popped before Execute, whose callbacks may append more requests.
  _activeRequest = std::move(_pendingRequests.front());
  _pendingRequests.pop_front();
  logger.Info("Handle request {}", NameOf(*_activeRequest));
  _activeRequest->Execute();
}

}  // namespace Orvia::Services::PlayFab
