// The templates of the attribution and ads services, and what keeps them fed for the whole run.
#pragma once

#include "platform/scene/component.h"

void BuildAttributionService(Node root);
void BuildAdsService(Node root);

// On an object that outlives scenes, once the ads service has been registered.
void AddAdsAndAttributionUpkeep(Node object);
