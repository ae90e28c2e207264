// A worked example of a hub apart from the game's own. The game does not use it.
#pragma once

#include <string>

#include "core/util/expose_method.h"
#include "messaging/message_hub.h"
#include "platform/scene/component.h"

struct ExampleMessage {
  std::string Body;
};

class ExampleMessageHubProvider : public Component {
 public:
  MessageHub Hub;
};

class ExampleMessageHubPublisher : public Component {
 public:
  // Sends the time of day.
  void Publish();

  Ref<ExampleMessageHubProvider> Provider;
  ExposeMethod XPublish{"Publish", {this, &ExampleMessageHubPublisher::Publish}};
};

class ExampleMessageHubSubscriber : public Component {
 public:
  Ref<ExampleMessageHubProvider> Provider;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnExampleMessage(const ExampleMessage& message);
};
