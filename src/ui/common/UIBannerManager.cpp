/*
 * Switches the two banner areas on or off together, first when the game reports that it is
 * initialized, and tells other screens how much height to allow.
 */
#include "ui/common/UIBannerManager.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/UiExtensions.h"
#include "services/ads/StagingAds.h"

namespace vorrkal {

UIBannerManager* UIBannerManager::Instance() { return InstanceSlot<UIBannerManager>().Get(); }

void UIBannerManager::OnCreate() {
    if (KeepFirstInstance(*this))
        Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { ActivateBannerBackground(); });
}

void UIBannerManager::ActivateBannerBackground() { SetShown(!StagingAds::AreOff() && RemoteValues::BannerIsEnable()); }

void UIBannerManager::SetShown(bool isShown) {
    for (const auto& area : {bannerRect, bannerSafeRect}) area->gameObject.SetActive(isShown);
}

// The taller of the two counts: heights of 90 and 120 give 120.
float UIBannerManager::GetBannerHeight() const {
    return std::max(Extensions::GetProperSize(*bannerRect).y, Extensions::GetProperSize(*bannerSafeRect).y);
}

}  // namespace vorrkal
