#pragma once

#include "engine/canvas/Button.h"
#include "meta/league/RemoteLeaderboardData.h"
#include "meta/rewards/RewardDisplay.h"

namespace vorrkal {

/// The rewards of one range of places, on one line.
class LeaderboardInfoPanelRow : public Component {
public:
    Ref<Text> rangeText;
    Ref<GameObject> rewardsContent;
    RewardTiles tiles;
    Template plusTemplate;

    void SetData(const LeaderboardLeagueRewardsWrapper& range);
};

/// Lists a league's rewards, beside a ladder of all the leagues.
class LeaderboardInfoPanel : public Component {
public:
    static constexpr float kLadderPitch = 200;  ///< From one emblem to the next.

    Ref<Button> continueButton;
    Ref<Text> title;
    Ref<RectTransform> leaguesMask;  ///< Hangs from the ladder's top, over the leagues yet to be reached.
    Ref<RectTransform> currentLeagueImg;
    std::vector<Ref<RectTransform>> leagueIcons;  ///< By league id.
    Ref<GameObject> singleParent, multipleParent;
    Ref<RewardDisplay> singleDisplay;
    Template infoTournamentRowTemplate;
    Ref<GameObject> infoTournamentRowParent;

    void ShowRewardsInfo(int leagueID);
    void Hide() { gameObject.SetActive(false); }

private:
    void OnCreate() override;
    void MarkLeague(int leagueID);
    void ShowRanges(const RewardRanges& ranges);
};

}  // namespace vorrkal
