/*
 * Turns an item's ownership and the readiness of an ad into one button state, and switches on the
 * face that belongs to it. The shops call this again while open, so the state can change without a
 * press. A costume's button runs the same choice first and then adds its ad counter.
 */
#include "shop/older/ShopButton.h"

#include "services/ads/AdvertisementHandler.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal::older {

void ShopButton::UpdateState(bool locked, bool purchased, int index, int currentIndex) {
    if (locked) return SetState(ShopButtonState::Lock);
    if (purchased) return SetState(index == currentIndex ? ShopButtonState::Current : ShopButtonState::Select);
    // Reached just for an item that is neither locked nor owned, so ads have no say in the other
    // states.
    const bool isReady = AdvertisementHandler::Instance()->IsRewardedVideoAvailable();
    SetState(isReady ? ShopButtonState::Ads : ShopButtonState::Loading);
}

void ShopButton::SetState(ShopButtonState state) {
    const std::pair<ShopButtonState, GameObject*> faces[] = {{ShopButtonState::Lock, lockStep.Get()},
                                                             {ShopButtonState::Select, selectStep.Get()},
                                                             {ShopButtonState::Loading, loadingStep.Get()},
                                                             {ShopButtonState::Ads, adsStep.Get()},
                                                             {ShopButtonState::Current, currentStep.Get()}};
    currentState = state;
    for (const auto& [face, object] : faces) {
        // A face left unassigned is skipped, though the state is still recorded.
        if (object) object->SetActive(face == state);
    }
}

void CostumeShopButton::UpdateState(bool locked, bool purchased, int index, int currentIndex, int watched, int needed) {
    // Must come first, as the counter depends on the state it sets. This overload is not virtual,
    // so a call through ShopButton would leave the counter untouched.
    ShopButton::UpdateState(locked, purchased, index, currentIndex);
    const bool counts = RemoteValues::GetChestShopRwActive() &&
                        (CurrentState() == ShopButtonState::Loading || CurrentState() == ShopButtonState::Ads);
    rwCountPanel->SetActive(counts);
    if (counts) rwCountText->text = std::to_string(watched) + "/" + std::to_string(needed);
}

}  // namespace vorrkal::older
