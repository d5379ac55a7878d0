/*
 * Holds a prize on screen until a button is pressed, then hides, runs the caller's action and, if
 * there was a prize, plays a sound and reports the claim.
 */
#include "meta/league/screens/LeaderboardClaimRewardPanel.h"

#include "meta/rewards/RewardManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {

void LeaderboardClaimRewardPanel::OnCreate() {
    for (const auto& button : {claimButton, continueButton})
        button->onClick.Subscribe(this, [this] { OnClaimButtonClicked(); });
}

void LeaderboardClaimRewardPanel::ShowPanel(const LeaderboardLeague& league, RewardList rewards,
                                            std::function<void()> onClaimButtonClicked) {
    gameObject.SetActive(true);
    onClaim = std::move(onClaimButtonClicked);
    tier = league.Name;
    shown = std::move(rewards);
    noRewardsPanelParent->SetActive(shown.empty());
    rewardsPanelParent->SetActive(!shown.empty());
    display->Show(shown);
}

void LeaderboardClaimRewardPanel::OnClaimButtonClicked() {
    // Hidden before the action runs, so an action that opens the panel again leaves it open.
    gameObject.SetActive(false);
    // The action is taken out before it is called, so it runs once for each `ShowPanel`.
    if (onClaim) std::exchange(onClaim, {})();
    if (shown.empty()) return;
    SFXPlayer::Instance()->PlayBuy();
    ReportClaim();
}

void LeaderboardClaimRewardPanel::ReportClaim() const {
    EventValues values{{"tier", tier}};
    for (const auto& [id, value] : shown) {
        // Other rewards are left out of the event, which then carries the tier alone.
        if (id == RewardManager::REWARD_KEY_NOADS) values.emplace_back("no_ads", value);
    }
    Analytics::SendEvent("leaderboard_reward_claimed", values);
}

}  // namespace vorrkal
