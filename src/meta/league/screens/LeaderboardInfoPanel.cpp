/*
 * Shows what each range of places in a league wins and marks that league on the ladder.
 * `ShowRewardsInfo` looks up the league and its rewards, fills the panel and reports the same
 * ranges as text.
 */
#include "meta/league/screens/LeaderboardInfoPanel.h"

#include "foundation/BadValues.h"
#include "meta/league/LeaderboardManager.h"
#include "meta/rewards/RewardManager.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"

namespace vorrkal {
namespace {

// For analytics: 500 money for first place gives "range: 1-1, rewards: currency: 500, - ". Rewards
// with other keys are skipped.
std::string Describe(const RewardRanges& ranges) {
    std::string text;
    for (const auto& range : ranges) {
        text += fmt::format("range: {}-{}, rewards: ", range.MinRange, range.MaxRange);
        for (const auto& [id, value] : range.Rewards) {
            if (id == RewardManager::REWARD_KEY_SKIN) text += "skin_name: " + value + ",";
            if (id == RewardManager::REWARD_KEY_MONEY) text += "currency: " + value + ",";
            if (id == RewardManager::REWARD_KEY_NOADS) text += "no_ads: " + value + ",";
        }
        if (!range.Rewards.empty()) text += " - ";
    }
    return text;
}

}  // namespace

// Adds tiles without clearing old ones, so it is meant for a fresh row.
void LeaderboardInfoPanelRow::SetData(const LeaderboardLeagueRewardsWrapper& range) {
    const int first = range.MinRange, last = range.MaxRange;
    rangeText->SetText(first == last ? fmt::format("{}.", first) : fmt::format("{}-{}.", first, last));
    for (const RewardData& reward : range.Rewards) {
        tiles.Add(reward, *rewardsContent);
        // Compares addresses, not values, so two equal rewards still get a plus between them; the
        // loop must therefore go by reference.
        if (&reward != &range.Rewards.back()) plusTemplate.Instantiate(&rewardsContent->transform);
    }
}

void LeaderboardInfoPanel::OnCreate() {
    continueButton->onClick.Subscribe(this, [this] { Hide(); });
}

void LeaderboardInfoPanel::ShowRewardsInfo(int leagueID) {
    const LeaderboardManager& manager = *LeaderboardManager::Instance();
    // The id must be that of a known league, as the result is not tested.
    const LeaderboardLeague& league = *manager.Standings().FindLeague(leagueID);
    const RewardRanges& ranges = manager.RewardsOf(league);
    gameObject.SetActive(true);
    title->SetText(league.Name + "\r\n League Rewards");
    MarkLeague(leagueID);
    ShowRanges(ranges);
    Analytics::SendEvent("info_button_tapped", {{"tier", league.Name}, {"rewards", Describe(ranges)}});
}

void LeaderboardInfoPanel::MarkLeague(int leagueID) {
    const int rung = NearestIndex(RemoteLeaderboardData::kKey, leagueID, leagueIcons.size());
    // Each rung uncovers one more emblem: rung 0 leaves 790, rung 3 leaves 190, and rung 4 would
    // give -10, so it stops at 0.
    leaguesMask->SetSize({leaguesMask->Size().x, std::max(790 - kLadderPitch * float(rung), 0.f)});
    currentLeagueImg->SetAnchoredY(leagueIcons[size_t(rung)]->AnchoredPosition().y);
}

void LeaderboardInfoPanel::ShowRanges(const RewardRanges& ranges) {
    singleParent->SetActive(ranges.size() == 1);
    multipleParent->SetActive(ranges.size() > 1);
    // Done before the early return, so that no rows of another league remain under the hidden
    // parent.
    DestroyChild(*infoTournamentRowParent);
    if (ranges.size() == 1) return singleDisplay->Show(ranges.front().Rewards);
    for (const auto& range : ranges) {
        GameObject& row = infoTournamentRowTemplate.Instantiate(&infoTournamentRowParent->transform);
        row.Get<LeaderboardInfoPanelRow>().SetData(range);
    }
}

}  // namespace vorrkal
