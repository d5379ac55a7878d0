/*
 * Sets the image when `OnTamberInitialized` arrives: on, unless `NoAdsIsAvailable` is true by
 * then.
 */
#include "ui/hud/BannerBackground.h"

#include "foundation/events/GameEvents.h"
#include "meta/rewards/RewardManager.h"

namespace vorrkal {

void BannerBackground::OnCreate() {
    Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { Show(); });
}

void BannerBackground::Show() { gameObject.Get<Image>().SetEnabled(!RewardManager::NoAdsIsAvailable()); }

}  // namespace vorrkal
