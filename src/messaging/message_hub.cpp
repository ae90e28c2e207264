/*
 * Keeps a list of subscribers for each topic number and calls them with an untyped pointer to the
 * message. Changes to a list go through Edit, which copies it first if a Deliver still holds it,
 * so a handler may subscribe or unsubscribe during a publish.
 */
#include "messaging/message_hub.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace {

// The log calls the catalogue's records "Signals+AppLaunch".
std::string RecordName(const std::type_info& type) {
  constexpr std::string_view kCatalogue = "Signals.";
  std::string name = TypeName(type);
  if (name.starts_with(kCatalogue)) name[kCatalogue.size() - 1] = '+';
  return name;
}

}  // namespace

size_t MessageHub::NewTopic() {
  static size_t topics = 0;
  // Numbers follow the order in which message types are first used and are shared by all hubs, so
  // one hub can have empty slots.
  return topics++;
}

void MessageHub::Add(size_t topic, std::shared_ptr<const Subscriber> subscriber) {
  Subscribers& subscribers = Edit(topic);
  const bool isNew =
      std::ranges::none_of(subscribers, [&](const auto& held) { return held->Equals(*subscriber); });
  if (isNew) subscribers.push_back(std::move(subscriber));
}

void MessageHub::Remove(size_t topic, const Subscriber& subscriber) {
  std::erase_if(Edit(topic), [&](const auto& held) { return held->Equals(subscriber); });
}

void MessageHub::UnsubscribeAll(const Tracked* receiver) {
  if (!receiver) return;
  const auto isTheirs = [life = receiver->Life()](const auto& held) { return held->Receiver() == life; };
  for (size_t topic = 0; topic < _subscribersByTopic.size(); ++topic) {
    const auto& subscribers = _subscribersByTopic[topic];
    // Tested first so that Edit does not copy or prune lists without a match.
    if (subscribers && std::ranges::any_of(*subscribers, isTheirs)) std::erase_if(Edit(topic), isTheirs);
  }
}

void MessageHub::Deliver(size_t topic, const void* message, const std::type_info& type) const {
  if (topic >= _subscribersByTopic.size()) return;
  // This second owner is what makes Edit copy.
  const auto snapshot = _subscribersByTopic[topic];
  if (!snapshot) return;
  for (const auto& subscriber : *snapshot) {
    if (!Log::Guard([&] { subscriber->Call(message); }))
      Log::Error("Exception publishing message: {}", RecordName(type));
  }
}

MessageHub::Subscribers& MessageHub::Edit(size_t topic) {
  // Topic 5 in a hub with 2 slots grows it to 6, the new ones null until edited.
  if (topic >= _subscribersByTopic.size()) _subscribersByTopic.resize(topic + 1);
  auto& subscribers = _subscribersByTopic[topic];
  if (!subscribers) subscribers = std::make_shared<Subscribers>();
  if (subscribers.use_count() > 1) subscribers = std::make_shared<Subscribers>(*subscribers);
  // Runs after the copy, so a snapshot being delivered keeps its entries.
  std::erase_if(*subscribers, [](const auto& held) { return !held->IsAlive(); });
  return *subscribers;
}
