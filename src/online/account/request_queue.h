// Runs account commands one at a time, in the order they were queued.
#pragma once

#include <deque>
#include <memory>

#include "online/account/client_api.h"

namespace Orvia::Services::PlayFab {

class RequestQueue {
 public:
  using IRequest = Integrations::PlayFab::ClientAPI::IRequest;

  // Gives the command's promise.
  template <class Command, class... Arguments>
  auto Add(Arguments... arguments) {
    auto command = std::make_unique<Command>(std::move(arguments)...);
    auto response = command->Response();
    Append(std::move(command));
    return response;
  }

  // Once a frame. Starts one command at most, as soon as the one before is done, well or badly.
  void Step();

 private:
  void Append(std::unique_ptr<IRequest> request);

  std::deque<std::unique_ptr<IRequest>> _pendingRequests;
  std::unique_ptr<IRequest> _activeRequest;
};

}  // namespace Orvia::Services::PlayFab
