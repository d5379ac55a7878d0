#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

struct AdNotice {
    enum Kind {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RewardReceived,
        RevenuePaid,
        Expanded,
        Collapsed,
        Expired,
        LeftApplication
    };

    Kind kind;
    AdFormat format;
    std::string unit;
    std::string placement;
    std::string network;
    double revenue = 0;  ///< US dollars.
    int errorCode = 0;
    std::string error;
};

/// What the game needs of an ad-mediation SDK. Notices arrive on the main thread, and never inside the call that
/// causes them.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// With no unit, it is for the SDK as a whole.
    virtual void SetExtraParameter(const std::string& unit, const std::string& name, const std::string& value) = 0;
    virtual void Initialize(const std::string& sdkKey, bool verboseLogging) = 0;

    /// `bid` is the secondary network's answer, or empty.
    virtual void Load(AdFormat format, const std::string& unit, const std::string& bid) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit, const std::string& placement) = 0;

    /// At the bottom centre of the screen, hidden.
    virtual void CreateBanner(const std::string& unit, const std::string& placement, const std::string& bid) = 0;
    virtual void SetBannerBackground(Color color) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void DestroyBanner() = 0;

    Subject<> onInitialized;
    Subject<const AdNotice&> onNotice;
};

/// A second network, which bids for an ad before the mediation loads it. The local one never has a bid.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;

    virtual void Start(const std::string& /*appId*/) {}
    virtual void RequestBid(const std::string& /*slot*/, int /*width*/, int /*height*/,
                            std::function<void(std::string bid)> onAnswer) {
        onAnswer("");
    }
};

}  // namespace vorrkal
