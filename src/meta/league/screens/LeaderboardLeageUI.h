#pragma once

#include "engine/Core.h"
#include "engine/canvas/Canvas.h"
#include "foundation/scheduling/Run.h"
#include "meta/league/RemoteLeaderboardData.h"
#include "meta/league/screens/CellView.h"

namespace engine {
class ParticleSystem;
}

namespace vorrkal {

class LeaderboardClaimRewardPanel;
class LeaderboardInfoPanel;
class LeaderboardLeagueAnimation;

/// One league's table: three fixed rows, a list of the other places, and a pinned copy of the player's row while
/// the real one is out of view. Places count from 1.
class LeaderboardLeageUI : public Component, public CellSource {
public:
    using Action = std::function<void()>;
    static constexpr int kFixedRows = CellView::kMedals;

    /// How the screen looks in one league.
    struct LeagueLook {
        Ref<GameObject> frame;
        Vec2 maskPosition, maskSize;  ///< Of the window over the strip of emblems.
        float highlightY = 0;
    };

    Ref<RecyclingList> MyScroller;  ///< Five rows high, with a Mask; a sibling of the fixed rows.
    Template CellViewPrefab;
    std::array<Ref<CellView>, kFixedRows> FixedFirstThree;
    Ref<CellView> AnimationCellView;  ///< Floats over the table during a long climb.
    Ref<CellView> MineView;           ///< A little below the list's last row.

    std::vector<LeagueLook> leagueLooks;  ///< By league id.
    Ref<Text> leagueNameText;
    Ref<RectTransform> LeagueIconsMain, LeagueIconsMask, CurrentLeagueHighlight;
    Ref<GameObject> tournamentRemainingTimeParent, tournamentRankUpScoreParent;
    Ref<Text> tournamentRemainingTimeText, tournamentRankUpScoreText;
    float AppearDuration = 0.6f;

    Ref<Button> InfoButton;
    Ref<LeaderboardInfoPanel> leaderboardInfoPanel;
    Ref<LeaderboardClaimRewardPanel> leaderboardClaimRewardPanel;
    Ref<LeaderboardLeagueAnimation> leaguePromoteAnimations;
    std::vector<Ref<ParticleSystem>> confettis;

    void Initialize();
    /// `users` are in standing order, and include the player. Only an animation calls `onComplete`.
    void UpdateLeague(std::vector<LeaderboardUser> users, const LeaderboardUser& oldData, int leagueID,
                      Action onComplete, bool playAnimation);
    /// Ends whatever is playing, without its completion, and shows the standings of the last update.
    void Settle();
    /// Counts down to 0, also while the popup is hidden.
    void StartTimer(float remainingTime);
    void ShowClaimRewardPanel(const LeaderboardLeague& league, RewardList rewards, Action onClaimButtonClicked);
    /// Confetti, and after a moment, unless hurried, the change of emblems.
    void ShowLeagueChangeAnimation(int oldLeagueID, int newLeagueID, Action onComplete, bool isHurried = false);

    const std::vector<LeaderboardUser>& Data() const { return data; }
    /// Null while that place is out of view.
    CellView* GetCellViewInsideScreen(int place) const;

private:
    friend class LeaderboardLeagueAnimations;

    int GetNumberOfCells(RecyclingList&) override { return std::max(int(data.size()) - kFixedRows, 0); }
    float GetCellViewSize(RecyclingList&, int) override { return rowHeight; }
    RecycledCell& GetCellView(RecyclingList& list, int dataIndex) override;

    void ShowLeague(int leagueID);
    /// Numbers the places and fills every row anew, without scrolling.
    void OnDataChanged();
    /// Of the first entry that is the player's; 0 without one.
    int MyPlace() const;
    void ScrollToMe() { ScrollTo(MyPlace(), 0); }
    void ScrollTo(int place, float seconds);
    /// While they are loose, rows can be moved by hand.
    void SetRowsLoose(bool areLoose);
    void OnLateUpdate() override;
    bool IsMyRowInView() const;
    Routine TimerCoroutine(float remainingTime);

    std::vector<LeaderboardUser> standings;
    std::vector<LeaderboardUser> data;  ///< The standings, as far as an animation has got.
    std::array<Vec3, kFixedRows> fixedsDefaultLocalPositions;
    float rowHeight = 0;
    int currentLeagueID = 0;
    bool stopUpdateMyFakeView = false;
    Lifetime playing;  ///< Owns every step of an animation.
    RoutineHandle timer;
};

}  // namespace vorrkal
