/*
 * Connects the game's static facades to one platform::Services object and disconnects them again.
 * State and device come first in Bind and last in Unbind, so they stay bound while the others are
 * attached and released. The ad unit ids are configured before the ad client is bound.
 */
#include "core/startup/GameServices.h"

#include "core/device/DeviceServices.h"
#include "core/startup/RemoteConfigClient.h"
#include "core/state/StateServices.h"
#include "online/ads/GoogleAds.h"
#include "online/ads/GoogleAdsID.h"
#include "online/analytics/GameAnalytics.h"
#include "online/database/FirebaseDatabaseManager.h"
#include "online/giftcode/DeveloperAccess.h"
#include "platform/task/Services.h"

void GameServices::Bind(platform::Services& services) {
    StateServices::Bind(services);
    DeviceServices::Bind(services);
    GameAnalytics::Bind(services.Events());
    GoogleAdsID::Configure(services.Settings());
    DeveloperAccess::Configure(services.Settings());
    GoogleAds::Bind(services.Ads());
    RemoteConfigClient::Bind(services.Config());
    FirebaseDatabaseManager::Bind(services.Database());
}

// Runs in the reverse order of Bind; a facade added there needs its place here too.
void GameServices::Unbind() {
    FirebaseDatabaseManager::Unbind();
    RemoteConfigClient::Unbind();
    GoogleAds::Unbind();
    GameAnalytics::Unbind();
    DeviceServices::Unbind();
    StateServices::Unbind();
}
