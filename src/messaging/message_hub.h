// Publish and subscribe, with a record's type as the topic.
//
// A publish calls the type's subscribers before it returns, in the order they subscribed, over a snapshot:
// one added meanwhile waits for the next record, one removed meanwhile still hears this one, and one whose
// receiver was destroyed hears nothing. A subscriber that throws is logged, and the rest are still called.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"

class MessageHub {
 public:
  template <class Message>
  using Callback = Delegate<void(const Message&)>;

  // Allocates nothing.
  template <class Message>
  void Publish(const Message message) const {
    Deliver(TopicOf<Message>(), &message, typeid(Message));
  }

  // Subscribing an equal callback again changes nothing.
  template <class Message>
  void Subscribe(Callback<Message> callback) {
    Add(TopicOf<Message>(), std::make_shared<TypedSubscriber<Message>>(std::move(callback)));
  }
  template <class Message>
  void Unsubscribe(Callback<Message> callback) {
    Remove(TopicOf<Message>(), TypedSubscriber<Message>(std::move(callback)));
  }

  // Any number of handlers, each to the record it takes: Subscribe(this, &Purse::OnEarned, &Purse::OnSpent).
  template <class Receiver, class... Class, class... Message>
  void Subscribe(const Receiver& receiver, void (Class::*... handlers)(Message)) {
    (Subscribe(Callback<std::remove_cvref_t<Message>>(receiver, handlers)), ...);
  }
  template <class Receiver, class... Class, class... Message>
  void Unsubscribe(const Receiver& receiver, void (Class::*... handlers)(Message)) {
    (Unsubscribe(Callback<std::remove_cvref_t<Message>>(receiver, handlers)), ...);
  }

  // For a closure, or a handler that takes nothing: Subscribe<Signals::GoldCollected>(this, &Purse::Jingle).
  template <class Message>
  void Subscribe(const auto& receiver, auto handler) {
    Subscribe(Callback<Message>(receiver, std::move(handler)));
  }
  template <class Message>
  void Unsubscribe(const auto& receiver, auto handler) {
    Unsubscribe(Callback<Message>(receiver, std::move(handler)));
  }

  // Every subscription of that object, those its base classes made included.
  void UnsubscribeAll(const Tracked* receiver);

 private:
  struct Subscriber {
    virtual ~Subscriber() = default;
    virtual void Call(const void* message) const = 0;
    // Only ever asked about a subscriber of the same topic.
    virtual bool Equals(const Subscriber& other) const = 0;
    virtual bool IsAlive() const = 0;
    virtual Lifetime Receiver() const = 0;
  };

  template <class Message>
  struct TypedSubscriber final : Subscriber {
    explicit TypedSubscriber(Callback<Message> callback) : callback(std::move(callback)) {}

    void Call(const void* message) const override { callback(*static_cast<const Message*>(message)); }
    bool Equals(const Subscriber& other) const override {
      return callback == static_cast<const TypedSubscriber&>(other).callback;
    }
    bool IsAlive() const override { return static_cast<bool>(callback); }
    Lifetime Receiver() const override { return callback.Receiver(); }

    Callback<Message> callback;
  };

  using Subscribers = std::vector<std::shared_ptr<const Subscriber>>;

  template <class Message>
  static size_t TopicOf() {
    static_assert(std::is_class_v<Message>, "A message is a record");
    static const size_t topic = NewTopic();
    return topic;
  }
  static size_t NewTopic();

  void Add(size_t topic, std::shared_ptr<const Subscriber> subscriber);
  void Remove(size_t topic, const Subscriber& subscriber);
  void Deliver(size_t topic, const void* message, const std::type_info& type) const;
  Subscribers& Edit(size_t topic);

  // A publish shares its topic's list, which is then copied before any change.
  std::vector<std::shared_ptr<Subscribers>> _subscribersByTopic;
};
