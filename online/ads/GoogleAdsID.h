#pragma once
// The advertising service's unit identifiers of this app. They come from the platform settings
// (ads.rewarded_unit, ads.interstitial_unit), so a release build changes them without a new build
// and none is written into the code.
#include <string>

namespace platform {
class PlatformSettings;
}

class GoogleAdsID {
public:
    static inline std::string rewardID = "test-rewarded";
    static inline std::string interstitialID = "test-interstitial";

    static void Configure(const platform::PlatformSettings& settings);
};
