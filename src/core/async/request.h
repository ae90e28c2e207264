// A ticket for one piece of work: the caller makes it, a service answers it, and both hold it in a
// shared_ptr meanwhile. Nothing refuses a second answer.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <utility>

#include <boost/describe/enum.hpp>

#include "platform/base/delegate.h"
#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace Modules::RequestResponse {

enum class ResponseStatus { Undefined = 0, Failed = 1, Rejected = 2, Resolved = 4 };
BOOST_DESCRIBE_ENUM(ResponseStatus, Undefined, Failed, Rejected, Resolved)

// What requests of different types have in common, so that one list can hold them.
class IRequest : public Tracked, public std::enable_shared_from_this<IRequest> {
 public:
  virtual ~IRequest() = default;

  bool HasCompleted() const { return _hasCompleted; }

 protected:
  bool _hasCompleted = false;
};

struct IResponse {
  ResponseStatus Status = ResponseStatus::Undefined;
  std::shared_ptr<const std::exception> Exception;

  bool Succeeded() const { return Status == ResponseStatus::Resolved; }

  // Null when there is no exception, or one of another type.
  template <class Error>
  const Error* ExceptionAs() const {
    return dynamic_cast<const Error*>(Exception.get());
  }
};

template <class TIn, class TOut>
class Request : public IRequest {
 public:
  struct Response : IResponse {
    std::shared_ptr<RequestResponse::Request<TIn, TOut>> Request;
    TOut Result{};
  };
  using ResponseDelgate = Delegate<void(const Response&)>;

  ResponseDelgate Resolved;

  Request() = default;
  explicit Request(ResponseDelgate onComplete) : Resolved(std::move(onComplete)) {}
  explicit Request(TIn parameters, ResponseDelgate onResponse = {})
      : Resolved(std::move(onResponse)), _parameters(std::move(parameters)) {}

  const TIn& Parameters() const { return _parameters; }

  void Resolve(TOut results) { Answer({{ResponseStatus::Resolved}, Shared(), std::move(results)}); }
  void Reject() { Answer({{ResponseStatus::Rejected}, Shared()}); }

  template <std::derived_from<std::exception> Error>
  void Reject(Error exception) {
    Answer({{ResponseStatus::Rejected, std::make_shared<Error>(std::move(exception))}, Shared()});
  }

  // Logs what the callback throws, in place of passing it on to the service.
  void SafeResolve(TOut results) {
    const std::type_info& type = typeid(*this);
    try {
      Resolve(std::move(results));
    } catch (const std::exception& error) {
      Log::Exception(error);
      Log::Error("Error resolving request of type `{}`. Suppressing.", ShortTypeName(type));
    }
  }

 protected:
  // For the Create of each kind of request.
  template <class T>
  static std::shared_ptr<T> Create(TIn parameters, ResponseDelgate onComplete) {
    auto request = std::make_shared<T>();
    request->_parameters = std::move(parameters);
    request->Resolved = std::move(onComplete);
    return request;
  }

  std::shared_ptr<Request> Shared() { return std::static_pointer_cast<Request>(shared_from_this()); }

 private:
  void Answer(const Response& response) {
    _hasCompleted = true;
    Resolved(response);
  }

  TIn _parameters{};
};

// A request that its caller can call off. The service is not told; its answer just reaches nobody.
template <class TIn, class TOut>
class AbortableRequest : public Request<TIn, TOut> {
 public:
  Event<Request<TIn, TOut>&> Aborted;

  bool IsAborted() const { return _isAborted; }

  void Abort() {
    const auto keptAlive = this->Shared();
    this->_hasCompleted = false;
    _isAborted = true;
    this->Resolved = {};
    Aborted(*this);
  }

 private:
  bool _isAborted = false;
};

}  // namespace Modules::RequestResponse
