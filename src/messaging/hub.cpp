/*
 * Makes the shared hub at first use and leaves it undestroyed at exit.
 */
#include "messaging/hub.h"

MessageHub& Hub::Live() {
  [[clang::no_destroy]] static MessageHub hub;
  return hub;
}
