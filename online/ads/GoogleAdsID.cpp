/*
 * Replaces the two default unit names with the platform settings; GoogleAds reads them at each
 * load.
 */
#include "online/ads/GoogleAdsID.h"

#include "platform/app/PlatformSettings.h"

void GoogleAdsID::Configure(const platform::PlatformSettings& settings) {
    rewardID = settings.String("ads.rewarded_unit", "test-rewarded");
    interstitialID = settings.String("ads.interstitial_unit", "test-interstitial");
}
