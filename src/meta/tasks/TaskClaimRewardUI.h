#pragma once

#include <deque>

#include "engine/Ui.h"
#include "meta/rewards/RewardDisplay.h"

namespace vorrkal {

class TaskUIController;

/// Shows what a chest gave. A skin is also presented by the skin popup, for which the task panel steps back.
class TaskClaimRewardUI : public Component {
public:
    /// So many of `rewardArea`'s first children are its ornaments, and stay.
    static constexpr size_t kOrnaments = 3;
    /// The task canvas's sorting order while a skin is presented. Popups must lie above it.
    static constexpr int kOrderBehindPopups = 9;

    Ref<GameObject> rewardArea;
    RewardTiles tiles;
    Ref<Button> claimButton;

    void Initialize(TaskUIController& panel);
    void ShowRewards(const RewardList& claimed);

private:
    /// One after another, since the popup holds one skin at a time.
    void PresentSkins(std::deque<std::string> itemIDs);

    Ref<TaskUIController> taskUIController;
};

}  // namespace vorrkal
