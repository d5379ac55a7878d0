#include "ui/hud/BannerBackground.h"

#include "foundation/events/EventAssets.h"
#include "meta/rewards/RewardManager.h"

namespace vorrkal {

void BannerBackground::OnCreate() {
    Signals().onTamberInitialized.Subscribe(this, [this] { Show(); });
}

void BannerBackground::Show() { gameObject.Get<Image>().SetEnabled(!RewardManager::NoAdsIsAvailable()); }

}  // namespace vorrkal
