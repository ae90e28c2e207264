/*
 * Assigns both flags at each update, false included, so readers need not clear them.
 */
#include "game/input/android_service.h"

#include "platform/input/input.h"

void AndroidInputModule::Update() {
  menuPressed = Input::WentDown(Key::Menu) || Input::WentDown(Key::Back);
  homePressed = Input::WentDown(Key::Home);
}
