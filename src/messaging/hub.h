// The game's one hub, on which every record of messaging/signals/ travels.
//
//   void Purse::OnEnable() { Hub::Subscribe(this, &Purse::OnEarned, &Purse::OnSpent); }
//   void Purse::OnDisable() { Hub::UnsubscribeAll(this); }
//   Hub::Publish(Signals::PlayerEarnedGold{amount});
#pragma once

#include <utility>

#include "messaging/message_hub.h"

namespace Hub {

MessageHub& Live();

template <class Message>
void Publish(Message message) {
  Live().Publish(std::move(message));
}

// These take what MessageHub's take. Name the record where the handlers do not.
template <class... Message>
void Subscribe(auto... receiverAndHandlers) {
  if constexpr (sizeof...(Message) == 0) {
    Live().Subscribe(std::move(receiverAndHandlers)...);
  } else {
    (Live().template Subscribe<Message>(receiverAndHandlers...), ...);
  }
}

template <class... Message>
void Unsubscribe(auto... receiverAndHandlers) {
  if constexpr (sizeof...(Message) == 0) {
    Live().Unsubscribe(std::move(receiverAndHandlers)...);
  } else {
    (Live().template Unsubscribe<Message>(receiverAndHandlers...), ...);
  }
}

inline void UnsubscribeAll(const Tracked* receiver) { Live().UnsubscribeAll(receiver); }

}  // namespace Hub
