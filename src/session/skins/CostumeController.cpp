/*
 * Lends a copy of the worn costume to each ball that is added, and moves it along with that ball
 * every late frame. Copies pass between a free list, where they are inactive, and the map of worn
 * ones. The costume is chosen once, on creation; without one the template stays empty, and Add
 * returns before anything enters the map.
 */
#include "session/skins/CostumeController.h"

#include "foundation/Singleton.h"
#include "foundation/events/GameEvents.h"
#include "services/remote/RemoteValues.h"
#include "session/skins/CostumeContainer.h"
#include "session/skins/SkinContainer.h"

namespace vorrkal {

CostumeController* CostumeController::Instance() { return InstanceSlot<CostumeController>().Get(); }

void CostumeController::OnCreate() {
    InstanceSlot<CostumeController>() = this;
    const CostumeValue* costume = CostumeContainer::Instance().GetCurrentCostumeValue();
    if (!costume || !RemoteValues::GetCostumeShopActive() || !costume->IsPurchased()) return;

    prefab = costume->costume;
    offset = SkinContainer::Instance().GetCurrentSkinValue().isCustom ? costume->customOffset : costume->offset;
    for (int i = 0; i < poolingAmount; ++i) Release(prefab.Instantiate(&transform).transform);
    Bus().Subscribe<GameEvents::OnLevelLoaded>(this, [this] {
        // Ended before it is renewed, so that a second level load does not leave two Follow calls
        // in a frame.
        following.End();
        following = EveryLateFrame().Subscribe(this, [this] { Follow(); });
    });
}

void CostumeController::Add(Transform& target) {
    if (!prefab) return;
    Worn& worn = items[&target];
    // Renewed for a known target too: a ball that left its pool again has the same address, but
    // its old lease is empty.
    worn.ball = target;
    if (!worn.costume) worn.costume = GetPooled();
    Place(worn);
}

void CostumeController::Remove(Transform& target) {
    if (const auto removed = items.extract(&target)) Release(*removed.mapped().costume);
}

Transform& CostumeController::GetPooled() {
    if (freeItems.empty()) return prefab.Instantiate(&transform).transform;
    Transform& costume = *freeItems.back();
    freeItems.pop_back();
    costume.gameObject.SetActive(true);
    return costume;
}

void CostumeController::Release(Transform& costume) {
    costume.gameObject.SetActive(false);
    freeItems.emplace_back(costume);
}

void CostumeController::Follow() {
    // A ball that went away without Remove shows up here by its empty lease, and its costume is
    // freed before the entry is erased.
    std::erase_if(items, [this](const auto& item) {
        const Worn& worn = item.second;
        worn.ball ? Place(worn) : Release(*worn.costume);
        return !worn.ball;
    });
}

void CostumeController::Place(const Worn& worn) const {
    // Takes over only the turn about the vertical axis, so the costume does not roll with the
    // ball.
    worn.costume->SetPose(worn.ball->Position() + offset, Euler(0, worn.ball->EulerAngles().y, 0));
}

}  // namespace vorrkal
