// The loading screen: a pair of theatre curtains, and a card from assets/data/hints.json in front of them.
#pragma once

#include "platform/scene/component.h"

void AddLoadingScreen(Node root);
