/*
 * Passes a text from publisher to subscriber through the hub of a provider, which both must share
 * for the message to arrive.
 */
#include "messaging/examples/example_message_hub.h"

#include "core/examples/example_components.h"

void ExampleMessageHubPublisher::Publish() {
  Provider->Hub.Publish(ExampleMessage{ExposeMethodExample::LocalTimeText()});
}

void ExampleMessageHubSubscriber::OnEnable() {
  Provider->Hub.Subscribe(this, &ExampleMessageHubSubscriber::OnExampleMessage);
}

void ExampleMessageHubSubscriber::OnDisable() {
  // Names the same object and handler as OnEnable, because the hub removes by equality.
  if (Provider) Provider->Hub.Unsubscribe(this, &ExampleMessageHubSubscriber::OnExampleMessage);
}

void ExampleMessageHubSubscriber::OnExampleMessage(const ExampleMessage& message) {
  Log::Info("{}", message.Body);
}
