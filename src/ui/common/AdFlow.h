#pragma once

#include <optional>

#include "engine/Core.h"
#include "foundation/Engine.h"
#include "services/ads/AdSources.h"
#include "services/ads/TBRewardedAdResult.h"

namespace vorrkal {

struct RewardedAd {
    RewardedAdCategory category;
    RewardedAdSource source;
    std::string placement;
};

enum class Interstitial { Success, Fail, Restart };

/// The ads behind one screen's buttons, and the guard that those buttons share. It is a member of the screen:
///
///     AdFlow ads{this};
///     ads.ShowRewarded({category, source, "revive"}, [this](auto result) { ... }, [this] { Decline(); });
///     ads.LeaveThrough(Interstitial::Fail, [this] { RestartLevel(); });
class AdFlow {
public:
    using Action = std::function<void()>;
    using OnResult = std::function<void(TBRewardedAdResult)>;

    static bool IsRewardedReady();

    explicit AdFlow(Owner screen) : screen(screen) {}

    /// An ad is under way, or the screen is being left. Both calls below do nothing meanwhile.
    bool IsBusy() const { return isLeaving || pending.IsActive(); }
    /// With no ad ready, reports that and calls `onNotReady`. It is no longer busy by the time of either callback.
    void ShowRewarded(const RewardedAd& ad, OnResult onResult, const Action& onNotReady = {});
    /// Calls `leave` once: after the interstitial, or inside this call when there is none to show. It stays busy.
    /// `onResult` comes first, unless no ad was ready.
    void LeaveThrough(Interstitial kind, Action leave, OnResult onResult = {});
    /// Stays busy from now on, for a screen that leaves by another way.
    void Lock() { isLeaving = true; }
    /// Frees the buttons, and forgets a result that is awaited.
    void Reset();

private:
    /// Hears only the next result.
    template <class Record>
    void AwaitOnce(OnResult onResult);

    Owner screen;
    Subscription pending;
    bool isLeaving = false;
};

/// The sign on a rewarded-ad button.
struct AdIcons {
    Ref<GameObject> adIcon, loadingIcon;

    /// Shows the one that says whether an ad is ready, and returns that.
    bool Refresh() const;
    void Show(bool isReady) const;
};

}  // namespace vorrkal
