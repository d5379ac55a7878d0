/*
 * Draws the league screen: three fixed rows, a recycling list for the rest, and a pinned copy of
 * the player's row while the real one is out of view. `standings` keeps the table last handed in,
 * while `data` is what the rows show; `Settle` copies the first into the second and ends whatever
 * was still moving. `Initialize` has to run before the first update, as it stores the row
 * positions and gives the list its source.
 */
#include "meta/league/screens/LeaderboardLeageUI.h"

#include "engine/canvas/Layout.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/BadValues.h"
#include "meta/league/LeaderboardManager.h"
#include "meta/league/screens/LeaderboardClaimRewardPanel.h"
#include "meta/league/screens/LeaderboardInfoPanel.h"
#include "meta/league/screens/LeaderboardLeagueAnimation.h"
#include "meta/league/screens/LeaderboardLeagueAnimations.h"
#include "services/time/TamberTime.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {

void LeaderboardLeageUI::Initialize() {
    // Saved before `OnDataChanged`, which puts the rows back at these positions.
    for (size_t i = 0; i < kFixedRows; ++i)
        fixedsDefaultLocalPositions[i] = FixedFirstThree[i]->transform.LocalPosition();
    rowHeight = CellViewPrefab.Dormant().Get<CellView>().Size;
    // Set before the reload in `OnDataChanged`, for which the list needs its source.
    MyScroller->source = this;
    OnDataChanged();
    InfoButton->onClick.Subscribe(this, [this] {
        if (!standings.empty()) leaderboardInfoPanel->ShowRewardsInfo(currentLeagueID);
    });
}

// `onComplete` is passed to the animation alone, so without one it is not called. Settling first
// lets the animation start from a finished table even if it interrupts another.
void LeaderboardLeageUI::UpdateLeague(std::vector<LeaderboardUser> users, const LeaderboardUser& oldData, int leagueID,
                                      Action onComplete, bool playAnimation) {
    standings = std::move(users);
    ShowLeague(leagueID);
    Settle();
    if (playAnimation) LeaderboardLeagueAnimations::PointsChanged(*this, oldData, std::move(onComplete));
}

void LeaderboardLeageUI::ShowLeague(int leagueID) {
    currentLeagueID = leagueID;
    const LeagueStandings& leagues = LeaderboardManager::Instance()->Standings();
    const LeaderboardLeague& league = *leagues.FindLeague(leagueID);
    // Comparing addresses works because both refer to entries of the same settings.
    const bool isTop = &league == &leagues.TopLeague();
    leagueNameText->SetText(league.Name + " League");
    tournamentRemainingTimeParent->SetActive(isTop);
    tournamentRankUpScoreParent->SetActive(!isTop);
    // The top league's -1 is written too, but its parent is hidden.
    tournamentRankUpScoreText->SetText(std::to_string(league.MaxScore));

    // The looks belong to the screen and the leagues to the remote settings, so an id may have no
    // look of its own.
    const LeagueLook look = NearestEntry(RemoteLeaderboardData::kKey, leagueLooks, leagueID);
    // Frames are compared rather than looks, so a frame shared by several looks stays on.
    for (const LeagueLook& other : leagueLooks) other.frame->SetActive(other.frame == look.frame);
    LeagueIconsMask->SetAnchoredPosition(look.maskPosition);
    LeagueIconsMask->SetSize(look.maskSize);
    CurrentLeagueHighlight->SetAnchoredY(look.highlightY);
}

void LeaderboardLeageUI::Settle() {
    // Renewed first, since the delayed promotion in `ShowLeagueChangeAnimation` is scheduled under
    // `playing`.
    playing.Renew();
    leaderboardInfoPanel->Hide();
    leaguePromoteAnimations->Stop();
    AnimationCellView->gameObject.SetActive(false);
    stopUpdateMyFakeView = false;
    // The list must be working again before the reload, and the scrolling comes last because it
    // needs the new places.
    SetRowsLoose(false);
    data = standings;
    OnDataChanged();
    ScrollToMe();
}

void LeaderboardLeageUI::OnDataChanged() {
    // The order of `data` decides the places; any number a user brought along is overwritten.
    for (size_t i = 0; i < data.size(); ++i) data[i].SetLeagueOrder(int(i) + 1);
    for (size_t i = 0; i < kFixedRows; ++i) {
        CellView& row = *FixedFirstThree[i];
        // A table of two users hides the third row.
        row.gameObject.SetActive(i < data.size());
        row.transform.SetLocalPosition(fixedsDefaultLocalPositions[i]);
        if (i < data.size()) row.SetData(data[i]);
    }
    // A place of 0 means the player is not in the table, and the pinned row keeps its last
    // content.
    if (const int place = MyPlace()) MineView->SetData(data[size_t(place - 1)]);
    // Put back after the reload, so that a refresh does not move the list under the player's
    // finger.
    const float position = MyScroller->ScrollPosition();
    MyScroller->ReloadData();
    MyScroller->SetScrollPosition(position);
}

RecycledCell& LeaderboardLeageUI::GetCellView(RecyclingList& list, int dataIndex) {
    auto& row = static_cast<CellView&>(list.GetCellView(CellViewPrefab));
    // The list starts after the fixed rows: its index 0 is `data[3]`, the fourth place.
    row.SetData(data.at(size_t(dataIndex + kFixedRows)));
    return row;
}

// Place 2 is a fixed row, and place 5 is index 1 of the list. Callers must expect null for a row
// that is not on screen.
CellView* LeaderboardLeageUI::GetCellViewInsideScreen(int place) const {
    if (place >= 1 && place <= kFixedRows) return FixedFirstThree[size_t(place - 1)].Get();
    return static_cast<CellView*>(MyScroller->GetCellViewAtDataIndex(place - 1 - kFixedRows));
}

// Relies on `OnDataChanged` having numbered the places; 0 when the player is missing.
int LeaderboardLeageUI::MyPlace() const {
    const auto mine = std::ranges::find_if(data, &LeaderboardUser::IsMine);
    return mine == data.end() ? 0 : mine->LeagueOrder;
}

void LeaderboardLeageUI::ScrollTo(int place, float seconds) {
    MyScroller->snapTweenTime = seconds;
    MyScroller->SnapTo(place - 1 - kFixedRows);
}

// Loose rows can be moved by an animation without the layout or the scrolling pulling them back.
// The mask is only ever switched on here, so loosening leaves it as it was.
void LeaderboardLeageUI::SetRowsLoose(bool areLoose) {
    ScrollView& view = MyScroller->View();
    view.Content().gameObject.Get<VerticalLayout>().SetEnabled(!areLoose);
    view.SetEnabled(!areLoose);
    MyScroller->SetEnabled(!areLoose);
    if (!areLoose) MyScroller->gameObject.Get<Mask>().SetEnabled(true);
}

void LeaderboardLeageUI::OnLateUpdate() {
    if (!stopUpdateMyFakeView) MineView->gameObject.SetActive(!IsMyRowInView());
}

bool LeaderboardLeageUI::IsMyRowInView() const {
    // This also covers place 0, so without a player the pinned row stays hidden.
    if (MyPlace() <= kFixedRows || AnimationCellView->gameObject.IsActiveSelf()) return true;
    return std::ranges::any_of(data, [this](const LeaderboardUser& user) {
        const CellView* row = user.IsMine() ? GetCellViewInsideScreen(user.LeagueOrder) : nullptr;
        // The row counts as seen only while it is higher than the pinned one, which would
        // otherwise cover it or stand in for it.
        return row && row->transform.Position().y > MineView->transform.Position().y;
    });
}

void LeaderboardLeageUI::StartTimer(float remainingTime) {
    // Stopped first, so that two countdowns never write to the same text.
    timer.Stop();
    timer = engine::StartRoutine(this, TimerCoroutine(std::max(remainingTime, 0.f)));
}

Routine LeaderboardLeageUI::TimerCoroutine(float remainingTime) {
    constexpr float kTickSeconds = 0.5f;
    // From 1 second it shows 1, 0.5 and 0, then ends; a time already past shows 0 once.
    for (double left = remainingTime; left >= 0; left -= kTickSeconds) {
        TamberTime::Instance().DisplayTime(left, *tournamentRemainingTimeText);
        co_await Seconds(kTickSeconds);
    }
}

void LeaderboardLeageUI::ShowClaimRewardPanel(const LeaderboardLeague& league, RewardList rewards,
                                              Action onClaimButtonClicked) {
    leaderboardInfoPanel->Hide();
    leaderboardClaimRewardPanel->ShowPanel(league, std::move(rewards), std::move(onClaimButtonClicked));
}

void LeaderboardLeageUI::ShowLeagueChangeAnimation(int oldLeagueID, int newLeagueID, Action onComplete,
                                                   bool isHurried) {
    constexpr float kConfettiSeconds = 1.35f;
    for (const auto& confetti : confettis) {
        confetti->gameObject.SetActive(true);
        confetti->Play();
    }
    SFXPlayer::Instance()->PlaySuccess();
    // Captured by value, because it may run after this call has returned.
    const auto play = [=, this] { leaguePromoteAnimations->PlayAnimation(oldLeagueID, newLeagueID, onComplete); };
    // Only the wait is skipped; the confetti and the sound have already started.
    if (isHurried) return play();
    Run::After(playing, kConfettiSeconds, play);
}

}  // namespace vorrkal
