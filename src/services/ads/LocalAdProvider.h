#pragma once

#include <map>

#include "services/ads/AdMediation.h"

namespace vorrkal {

/// Stands in for an ad network: it is ready at once and sends the notices that a network would. Whoever shows its
/// ads, the `LocalAdView` or a test tool, listens to `onAdShown` and calls `EndAd`.
class LocalAdProvider : public IAdMediation, public Object {
public:
    enum class Ending { Finished, Skipped, Failed };

    static LocalAdProvider& Instance();

    Subject<AdFormat, const std::string& /*placement*/> onAdShown;
    Subject<> onAdEnded;
    /// Does nothing while no ad is showing.
    void EndAd(Ending ending);
    /// While off, full-screen ads fail to load, and those that were loaded expire.
    void SetAvailable(bool available);

    bool IsBannerShown() const { return hasBanner && isBannerVisible; }
    Color BannerBackground() const { return bannerBackground; }

    void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void Initialize(const std::string& sdkKey, bool verboseLogging) override;
    void Load(AdFormat format, const std::string& unit, const std::string& bid) override;
    bool IsReady(const std::string& unit) const override { return units.contains(unit) && units.at(unit).isLoaded; }
    void Show(AdFormat format, const std::string& unit, const std::string& placement) override;
    void CreateBanner(const std::string& unit, const std::string& placement, const std::string& bid) override;
    void SetBannerBackground(Color color) override { bannerBackground = color; }
    void SetBannerVisible(bool visible) override { isBannerVisible = visible; }
    void DestroyBanner() override { hasBanner = isBannerVisible = false; }

private:
    struct Unit {
        AdFormat format;
        bool isLoaded;
    };

    void Send(AdNotice notice, AdNotice::Kind kind, std::string error = {});

    std::map<std::string, Unit> units;
    std::optional<AdNotice> showing;
    Color bannerBackground;
    bool isAvailable = true;
    bool hasBanner = false;
    bool isBannerVisible = false;
};

}  // namespace vorrkal
