// Asks for an animation clip to be played through.
#pragma once

#include <string>

#include "core/async/request.h"

struct PlayAnimationRequest {
  std::string Clip;  // by name
};

struct PlayAnimationResponse {
  bool Finished = false;
};

// Ties the two structs above to an abortable request. It has no state of its own and adds only the
// aliases and a typed way to create one.
class AnimationRequest
    : public Modules::RequestResponse::AbortableRequest<PlayAnimationRequest, PlayAnimationResponse> {
 public:
  using Params = PlayAnimationRequest;
  using Results = PlayAnimationResponse;

  // Both arguments are taken by value and moved on into the request.
  static std::shared_ptr<AnimationRequest> Create(Params args, ResponseDelgate onComplete) {
    return Request::Create<AnimationRequest>(std::move(args), std::move(onComplete));
  }
};
