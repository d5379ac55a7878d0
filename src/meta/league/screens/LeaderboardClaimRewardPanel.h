#pragma once

#include "engine/canvas/Button.h"
#include "meta/league/RemoteLeaderboardData.h"
#include "meta/rewards/RewardDisplay.h"

namespace vorrkal {

/// Shows what a place has won, or that it has won nothing.
class LeaderboardClaimRewardPanel : public Component {
public:
    Ref<GameObject> rewardsPanelParent, noRewardsPanelParent;
    Ref<RewardDisplay> display;
    Ref<Button> claimButton, continueButton;

    /// Either button runs the action, and hides the panel.
    void ShowPanel(const LeaderboardLeague& league, RewardList rewards, std::function<void()> onClaimButtonClicked);

private:
    void OnCreate() override;
    void OnClaimButtonClicked();
    void ReportClaim() const;

    std::function<void()> onClaim;
    std::string tier;
    RewardList shown;
};

}  // namespace vorrkal
