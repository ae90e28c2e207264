// A developer's aid: tries the app-link parser on each line of a file of captured answers.
#pragma once

#include "core/util/expose_method.h"
#include "platform/scene/component.h"

class FacebookServiceTests : public Component {
 public:
  ExposeMethod xTest{"Test", {this, &FacebookServiceTests::Test}};

  void Test();
};
