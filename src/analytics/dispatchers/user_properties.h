// The facts about the player that each kind of event brings up to date.
#pragma once

class AnalyticsEvent;
class IAnalyticsDispatcher;

void RefreshUserProperties(IAnalyticsDispatcher& dispatcher, const AnalyticsEvent& analyticsEvent);
