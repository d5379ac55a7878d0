/*
 * Picks, stores, shows and pays the league's prizes. WinPrize saves the rewards as text before
 * anything is shown, PresentPrize and ShowClaimPanel lead the player to the claim, and ClaimPrize
 * pays through GiveUnclaimedRewards, which reads that text back. A prize whose popup has gone is
 * paid by the same method at a later level load.
 */
#include "foundation/BadValues.h"
#include "foundation/events/GameEvents.h"
#include "meta/league/LeaderboardManager.h"
#include "meta/league/screens/LeaderboardLeageUI.h"
#include "meta/league/screens/LeaderboardPopup.h"
#include "meta/rewards/RewardManager.h"
#include "session/hub/Currency.h"
#include "session/skins/SkinContainer.h"
#include "shop/unlock/ShopSkinUnlockPopupPanel.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

bool IsSkin(const RewardData& reward) { return reward.ID == RewardManager::REWARD_KEY_SKIN; }
bool IsMoney(const RewardData& reward) { return reward.ID == RewardManager::REWARD_KEY_MONEY; }

/// The league gives a booster only as a default reward.
bool IsOffered(const RewardData& reward) {
    return IsSkin(reward) || IsMoney(reward) || reward.ID == RewardManager::REWARD_KEY_NOADS;
}

void MergeMoney(RewardList& rewards) {
    // Stays empty if no amount can be read, so that no money entry of 0 is added. Amounts of 100
    // and 250 become one entry of 350 at the end of the list.
    std::optional<int64_t> total;
    for (const RewardData& reward : rewards) {
        if (!IsMoney(reward)) continue;
        if (const auto coins = TryRead(RemoteLeaderboardData::kKey, [&] { return ToInt(reward.Value); }))
            total = total.value_or(0) + *coins;
    }
    std::erase_if(rewards, IsMoney);
    if (total) rewards.push_back({RewardManager::REWARD_KEY_MONEY, std::to_string(*total)});
}

RewardList RewardsOfPlace(const RewardRanges& ranges, int place) {
    RewardList rewards;
    // Each range is copied because its rewards are filtered before the choice. Bounds are
    // inclusive and ranges may overlap: with 1 to 1 and 1 to 3, place 1 draws from both, place 3
    // from the second only.
    for (LeaderboardLeagueRewardsWrapper range : ranges) {
        if (place < range.MinRange || place > range.MaxRange) continue;
        std::erase_if(range.Rewards, std::not_fn(IsOffered));
        RewardManager::ChooseRewards(range, rewards);
    }
    MergeMoney(rewards);
    return rewards;
}

void PresentSkin(const std::string& skinID) {
    Bus().Fire(GameEvents::OnNewSkinAvailable{.NewSkin = SkinContainer::Instance().GetSkin(skinID),
                                              .Title = "LEADERBOARD RANK REWARD",
                                              .CallNotAvailable = true});
    UIManager::Instance()->ShowPopup<ShopSkinUnlockPopupPanel>(OpenType::self_open);
}

}  // namespace

const RewardRanges& LeaderboardManager::RewardsOf(const LeaderboardLeague& league) const {
    return isTournamentRewardClaimedBefore ? settings.TournamentLoopRewards : league.FirstTimeRewards;
}

void LeaderboardManager::GiveMoneyPrize(float amount) { Currency::Instance().AddCurrency(amount); }

void LeaderboardManager::WinPrize(const LeaderboardLeague& league, int playerStanding, bool isTournamentEnded) {
    // Pays an older prize first, as there is room for one only and the lines below overwrite it.
    GiveUnclaimedRewards();
    prize = Prize{&league, RewardsOfPlace(RewardsOf(league), playerStanding), isTournamentEnded};
    kUnclaimedRewards.Set(ToJsonText(prize->rewards));
    // Set only after the rewards were chosen, so the first prize of the top league, the one
    // without an upper limit, still comes from FirstTimeRewards.
    if (league.MaxScore == -1) isTournamentRewardClaimedBefore = true;
    if (!popup) return;
    popup->StopAutoClose();
    popup->unfinished = [this] { PresentPrize(true); };
}

void LeaderboardManager::PresentPrize(bool isHurried) {
    if (!prize || !popup) return;
    if (prize->isTournamentEnded) return ShowClaimPanel();
    LeaderboardLeageUI& table = *popup->LeaderboardLeagueUI;
    table.ShowLeagueChangeAnimation(
        prize->league->ID, standings->Player().LeagueID, [this] { ShowClaimPanel(); }, isHurried);
}

void LeaderboardManager::ShowClaimPanel() {
    if (!prize) return;
    popup->unfinished = [this] { ShowClaimPanel(); };
    popup->LeaderboardLeagueUI->ShowClaimRewardPanel(*prize->league, prize->rewards, [this] { ClaimPrize(); });
}

void LeaderboardManager::ClaimPrize() {
    if (!prize) return;
    // A copy, because GiveUnclaimedRewards resets the prize; a second claim then ends at the check
    // above.
    const Prize claimed = *prize;
    GiveUnclaimedRewards();
    for (const RewardData& reward : claimed.rewards) {
        if (IsSkin(reward)) PresentSkin(reward.Value);
    }
    // The popup queues up again, behind that of a new skin.
    if (claimed.isTournamentEnded) {
        popup->Reopen([this] {
            // The score added after the season's end was held back from the table until now.
            standings->UpdateStandings();
            UpdateUI({}, false);
        });
    } else if (std::ranges::any_of(claimed.rewards, IsSkin)) {
        popup->Reopen([this] { UpdateUI({}, true); });
    } else {
        UpdateUI({}, true);
    }
}

void LeaderboardManager::GiveUnclaimedRewards() {
    prize.reset();
    if (popup) popup->unfinished = {};
    const auto rewards = StoredJson<RewardList>(kUnclaimedRewards.key);
    if (!rewards) return;
    // Cleared before paying, so that the same text cannot be paid twice.
    kUnclaimedRewards.Set("");
    for (const auto& [id, value] : *rewards) RewardManager::GiveReward(id, value);
}

}  // namespace vorrkal
