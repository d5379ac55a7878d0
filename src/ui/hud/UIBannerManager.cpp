/*
 * Switches the banner's reserved area and its picture once OnTamberInitialized arrives. The
 * manager goes by the ad and remote settings, while BannerBackground goes by whether ads were
 * removed.
 */
#include "ui/hud/UIBannerManager.h"

#include "creative/CreativeManager.h"
#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "foundation/util/UiExtensions.h"
#include "meta/rewards/RewardManager.h"

namespace vorrkal {

UIBannerManager* UIBannerManager::Instance() { return InstanceSlot<UIBannerManager>().Get(); }

void UIBannerManager::OnCreate() {
    // An object that KeepFirstInstance turns down gets no subscription and so leaves its areas as
    // they are.
    if (KeepFirstInstance(*this))
        Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { ActivateBannerBackground(); });
}

void UIBannerManager::ActivateBannerBackground() {
    SetShown(!CreativeManager::IsDisableAds() && RemoteValues::BannerIsEnable());
}

void UIBannerManager::SetShown(bool isShown) {
    for (const auto& area : {bannerRect, bannerSafeRect}) area->gameObject.SetActive(isShown);
}

float UIBannerManager::GetBannerHeight() const {
    // The taller twin counts: heights of 100 and 134 give 134.
    return std::max(Extensions::GetProperSize(*bannerRect).y, Extensions::GetProperSize(*bannerSafeRect).y);
}

void BannerBackground::OnCreate() {
    Bus().Subscribe<GameEvents::OnTamberInitialized>(this, [this] { Show(); });
}

void BannerBackground::Show() { gameObject.Get<Image>().SetEnabled(!RewardManager::NoAdsIsAvailable()); }

}  // namespace vorrkal
