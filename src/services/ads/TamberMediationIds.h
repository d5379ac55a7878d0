#pragma once

#include <array>
#include <string>

namespace vorrkal {

/// The ad units of one full-screen format.
struct FullScreenIds {
    using Tiers = std::array<std::string, 3>;  ///< High, mid, normal.

    std::string plain;
    Tiers tiers, testFlowTiers;
    std::string bidSlot;  ///< The secondary network's; empty for no bidding.
};

/// The account's identifiers, a service of the application. The SDK key is the setting VORRKAL_AD_KEY.
struct TamberMediationIds {
    FullScreenIds interstitial{"interstitial",
                               {"interstitial-high", "interstitial-mid", "interstitial-normal"},
                               {"interstitial-test-high", "interstitial-test-mid", "interstitial-test-normal"}};
    FullScreenIds rewarded{"rewarded",
                           {"rewarded-high", "rewarded-mid", "rewarded-normal"},
                           {"rewarded-test-high", "rewarded-test-mid", "rewarded-test-normal"}};
    std::string banner = "banner";
    std::string bannerBidSlot;
    std::string bidderAppId;
};

}  // namespace vorrkal
