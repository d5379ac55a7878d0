/*
 * Shows a chest's rewards as tiles, then leads through its skins one popup at a time. The rewards
 * have been granted before they get here, so the claim button only hides the panel. The skins form
 * a chain: hiding one popup starts the next, with the ids still to come carried along in the
 * callback.
 */
#include "meta/tasks/TaskClaimRewardUI.h"

#include "foundation/events/GameEvents.h"
#include "meta/rewards/RewardManager.h"
#include "meta/tasks/TaskUIController.h"
#include "session/skins/SkinContainer.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {

void TaskClaimRewardUI::Initialize(TaskUIController& panel) {
    taskUIController = panel;
    claimButton->onClick.Subscribe(this, [this] { gameObject.SetActive(false); });
}

void TaskClaimRewardUI::ShowRewards(const RewardList& claimed) {
    gameObject.SetActive(true);
    DestroyChild(*rewardArea, kOrnaments);
    std::deque<std::string> skins;
    for (const RewardData& reward : claimed) {
        tiles.Add(reward, *rewardArea);
        if (reward.ID == RewardManager::REWARD_KEY_SKIN) skins.push_back(reward.Value);
    }
    PresentSkins(std::move(skins));
}

void TaskClaimRewardUI::PresentSkins(std::deque<std::string> itemIDs) {
    if (itemIDs.empty()) return;
    SkinValue* skin = SkinContainer::Instance().GetSkin(itemIDs.front());
    itemIDs.pop_front();
    const int order = std::exchange(taskUIController->TaskUICanvas->sortingOrder, kOrderBehindPopups);
    const auto onHide = [panel = Ref(this), order, itemIDs] {
        // The order is put back before the next skin is presented, since that call saves the
        // current order again and would otherwise keep 9 as the one to return to. After the last
        // skin the list is empty and the chain ends.
        panel->taskUIController->TaskUICanvas->sortingOrder = order;
        panel->PresentSkins(itemIDs);
    };
    Bus().Fire(GameEvents::OnNewSkinAvailable{
        .NewSkin = skin, .OnHide = onHide, .Title = "TASK REWARD", .CallNotAvailable = true});
    UIManager::Instance()->ShowPopup<ShopSkinUnlockPopupPanel>(OpenType::self_open);
}

}  // namespace vorrkal
