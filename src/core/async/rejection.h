// Why a promise failed. Any record that derives from IRejection is a reason; they are told apart by type.
#pragma once

#include <concepts>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/base/type_name.h"

namespace Framework::Async {

struct IRejection {};

struct UnknownRejection : IRejection {};

struct ExceptionRejection : IRejection {
  std::shared_ptr<const std::exception> Exception;
};

template <std::derived_from<std::exception> Error>
ExceptionRejection ToReason(Error exception) {
  return {.Exception = std::make_shared<Error>(std::move(exception))};
}

// Holds a reason of any type; its copies share that one reason.
class Rejection {
 public:
  template <std::derived_from<IRejection> Reason>
  Rejection(Reason reason) : _type(&typeid(Reason)) {
    if constexpr (requires { reason.ToString(); }) _text = reason.ToString();
    _reason = std::make_shared<Reason>(std::move(reason));
  }

  template <std::derived_from<IRejection> Reason>
  bool Is() const {
    return *_type == typeid(Reason);
  }

  // Null for a reason of another type.
  template <std::derived_from<IRejection> Reason>
  const Reason* As() const {
    return Is<Reason>() ? static_cast<const Reason*>(_reason.get()) : nullptr;
  }

  // The reason's own ToString, or else the name of its type.
  std::string ToString() const { return _text.empty() ? TypeName(*_type) : _text; }

 private:
  std::shared_ptr<const IRejection> _reason;
  const std::type_info* _type;
  std::string _text;
};

}  // namespace Framework::Async
