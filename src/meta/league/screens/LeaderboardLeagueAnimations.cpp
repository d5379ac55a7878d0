/*
 * Replays the player's climb on a table that already holds the new standings. The climb first puts
 * the player's entry back at the old place, then moves it up, by swaps with its neighbours or in a
 * flight, and has the table refill its rows after each change. `me` holds the score and place
 * reached so far, and `newData` the goal. The routines run under the table's `playing`, so a table
 * that settles cuts them short and the completion is not called.
 */
#include "meta/league/screens/LeaderboardLeagueAnimations.h"

#include "engine/core/Log.h"
#include "session/sound/SFXPlayer.h"

namespace vorrkal {
namespace {

using Animations = LeaderboardLeagueAnimations;

constexpr int kFixedRows = LeaderboardLeageUI::kFixedRows;
constexpr int kLongestSmallClimb = 4;
constexpr float kFlightSeconds = 1, kLiftSeconds = 0.25f, kLiftedScale = 1.25f;

// Truncates, so a rising count shows its final value only at fraction 1: halfway from 10 to 13 is
// 11.
int Between(int from, int to, float fraction) { return TruncateToInt(from + (double(to) - from) * Clamp01(fraction)); }

}  // namespace

void Animations::PointsChanged(LeaderboardLeageUI& table, const LeaderboardUser& oldData,
                               std::function<void()> onComplete) {
    // Play takes the animation by value, so it lives in that routine's frame for as long as the
    // inner routines use it.
    StartRoutine(table.playing, Play({table, oldData}, std::move(onComplete)));
}

// The goal is copied now because Rewind takes that entry out of the table. The player must be in
// the table: place 0 would make `at` throw.
Animations::LeaderboardLeagueAnimations(LeaderboardLeageUI& table, const LeaderboardUser& oldData)
    : table(table), owner(table.playing), me(oldData), newData(EntryAt(table.MyPlace())) {}

Routine Animations::Play(LeaderboardLeagueAnimations animation, std::function<void()> onComplete) {
    co_await animation.Choose();
    if (onComplete) onComplete();
}

Routine Animations::Choose() {
    // After a change of league the old place means nothing in this table, so no row moves; Play
    // still calls the completion.
    if (me.LeagueID != newData.LeagueID) co_return;
    if (me.LeagueOrder <= newData.LeagueOrder) {
        co_await CountUp();
        co_return;
    }
    // For example, 8 to 5 climbs row by row, 20 to 2 flies to 5 and climbs the rest, 12 to 9 is a
    // small climb, and 30 to 10 is a flight.
    if (me.LeagueOrder <= VISIBLE_RANK_BAR_COUNT || newData.LeagueOrder <= kFixedRows) {
        co_await Top3IncludedSwitchAnimation();
    } else if (IsSmallClimb()) {
        co_await SwitchAnimation();
    } else {
        co_await ClaimRankAnimation();
    }
    SFXPlayer::Instance()->PlayRankCompleted();
}

// Gives the same answer before and after Rewind limits the old place to the table's size: an old
// place at or past the last row is never small. In a table of 50, a climb from 50 to 47 is a
// flight.
bool Animations::IsSmallClimb() const {
    return me.LeagueOrder - newData.LeagueOrder <= kLongestSmallClimb && me.LeagueOrder < std::ssize(table.data);
}

Routine Animations::CountUp() {
    const auto show = [this](float fraction) {
        const int score = Between(me.Score, newData.Score, fraction);
        if (CellView* row = table.GetCellViewInsideScreen(newData.LeagueOrder)) row->UpdatePoint(score);
        table.MineView->UpdatePoint(score);
    };
    show(0);
    table.MineView->gameObject.SetActive(false);
    table.stopUpdateMyFakeView = true;
    co_await RealSeconds(table.AppearDuration + 0.02f);
    co_await Count(SWITCH_ACTION_DURATION, show);
    table.stopUpdateMyFakeView = false;
}

Routine Animations::SwitchAnimation() {
    Rewind();
    co_await WaitForAppearance();
    co_await SwitchUp();
}

Routine Animations::ClaimRankAnimation() {
    Rewind();
    co_await WaitForAppearance();
    co_await FlyTo(newData.LeagueOrder);
}

Routine Animations::Top3IncludedSwitchAnimation() {
    Rewind();
    const bool isFromBelow = me.LeagueOrder > VISIBLE_RANK_BAR_COUNT;
    // Shows places 4 to 8 right below the fixed rows. This has to follow Rewind, which for a climb
    // from 5 to 2 asks for a position two rows above the list's top.
    if (!isFromBelow) table.MyScroller->SetScrollPosition(0);
    co_await WaitForAppearance();
    // Lands three places short of the goal, so that the last three are climbed row by row.
    if (isFromBelow) co_await FlyTo(newData.LeagueOrder + kFixedRows);
    co_await SwitchUp();
}

void Animations::Rewind() {
    auto& data = table.data;
    // The old place may lie beyond the end of the present table, and the insertion below would
    // then be out of range.
    me.SetLeagueOrder(std::min(me.LeagueOrder, int(data.size())));
    data.erase(data.begin() + newData.LeagueOrder - 1);
    data.insert(data.begin() + me.LeagueOrder - 1, me);
    table.OnDataChanged();
    table.ScrollToMe();
    if (!IsSmallClimb()) return;
    // Every row that is to be passed is in view from the start.
    const float goal = float(newData.LeagueOrder - 1 - kFixedRows) * table.rowHeight;
    // Brings the goal to the top of the list, and only ever scrolls up. For a climb from 14 to 10
    // the goal is 6 rows down, and the five rows in view are places 10 to 14.
    table.MyScroller->SetScrollPosition(std::min(table.MyScroller->ScrollPosition(), goal));
}

Routine Animations::WaitForAppearance() {
    // A finger must not scroll away the rows that are about to move.
    table.MyScroller->View().SetEnabled(false);
    co_await Seconds(table.AppearDuration);
    co_await NextFrame();
    table.MyScroller->View().SetEnabled(true);
}

Routine Animations::SwitchUp() {
    const int steps = me.LeagueOrder - newData.LeagueOrder;
    for (int step = 1; step <= steps; ++step) {
        // The fraction applies to what is left, as `me.Score` moves with each step: from 100 to
        // 200 in four steps the scores are 125, 162, 190 and 200.
        co_await SwitchOnce(Between(me.Score, newData.Score, float(step) / float(steps)));
        co_await NextFrame();
    }
    // Needed when there was no step to take, as when the old place was limited to the new one.
    EntryAt(newData.LeagueOrder).Score = newData.Score;
    table.OnDataChanged();
}

Routine Animations::SwitchOnce(int score) {
    const int place = me.LeagueOrder;
    CellView* mine = table.GetCellViewInsideScreen(place);
    CellView* passed = table.GetCellViewInsideScreen(place - 1);
    // With either row out of view nothing is moved on screen, and only the data below changes.
    if (mine && passed) {
        table.SetRowsLoose(true);
        // Here the row leaves the list for the last fixed row. The list's mask would cut it off,
        // and the fixed rows, being siblings, could be drawn over it.
        if (place == kFixedRows + 1) {
            table.MyScroller->gameObject.Get<Mask>().SetEnabled(false);
            table.MyScroller->transform.SetAsLastSibling();
        }
        mine->transform.SetAsLastSibling();
        SFXPlayer::Instance()->PlayRank();
        const Vec3 low = mine->transform.Position(), high = passed->transform.Position();
        const auto show = [&](float fraction) {
            mine->transform.SetPosition(Lerp(low, high, fraction));
            passed->transform.SetPosition(Lerp(high, low, fraction));
            mine->UpdatePoint(Between(me.Score, score, fraction));
        };
        co_await Count(SWITCH_ACTION_DURATION, show);
        table.SetRowsLoose(false);
    }
    me.Score = score;
    me.SetLeagueOrder(place - 1);
    // `me` already carries its new score and place when it is written one place up; the entry it
    // replaces comes back from the exchange and drops to the place left free.
    EntryAt(place) = std::exchange(EntryAt(place - 1), me);
    table.OnDataChanged();
}

Routine Animations::FlyTo(int place) {
    CellView& floating = *table.AnimationCellView;
    RecyclingList& list = *table.MyScroller;
    const int fromPlace = me.LeagueOrder;
    const float fromScroll = list.ScrollPosition();
    const CellView* row = table.GetCellViewInsideScreen(fromPlace);
    if (!row) {
        log::Info("Not Exist - league up?");
        // This climbs all the way to the final place, so a SwitchUp that follows the flight finds
        // no steps left.
        co_await SwitchUp();  // It passes rows that are out of view at once.
        co_return;
    }
    const Vec3 from = row->transform.Position();
    // The list jumps to the goal just to measure where the row will land, and is put back before
    // the routine next waits. `from` is read earlier, because scrolling may give the row's view to
    // another place.
    table.ScrollTo(place, 0);
    const float toScroll = list.ScrollPosition();
    const Vec3 to = table.GetCellViewInsideScreen(place)->transform.Position();
    list.SetScrollPosition(fromScroll);

    list.View().SetEnabled(false);
    floating.SetData(me);
    floating.transform.SetPosition(from);
    floating.transform.SetLocalScale(Vec3{1});
    floating.gameObject.SetActive(true);
    EntryAt(fromPlace).HideContent = true;
    table.OnDataChanged();
    co_await tween::Scale(owner, floating.transform, kLiftedScale, kLiftSeconds);

    // The gap that the row has left travels up with it, so that the places beside it stay true.
    const auto show = [&](float fraction) {
        const float eased = Evaluate(Ease::InOutSine, fraction);
        // A frame may pass several places, so the gap is swapped up one by one until it has caught
        // up: from 30 to 10, at an eased half, it stands at 20. The sound plays once for such a
        // frame.
        for (const int reached = RoundToInt(Lerp(float(fromPlace), float(place), eased)); table.MyPlace() > reached;) {
            std::swap(EntryAt(table.MyPlace() - 1), EntryAt(table.MyPlace()));
            table.OnDataChanged();
            if (table.MyPlace() == reached) SFXPlayer::Instance()->PlayRank();
        }
        list.SetScrollPosition(Lerp(fromScroll, toScroll, eased));
        floating.transform.SetPosition(Lerp(from, to, eased));
        floating.UpdatePoint(Between(me.Score, newData.Score, fraction));
        floating.UpdateRank(table.MyPlace());
    };
    co_await Count(kFlightSeconds, show);
    co_await tween::Scale(owner, floating.transform, 1.f, kLiftSeconds);

    // The final score is already counted, so steps that follow don't change it. Writing `me` over
    // the gap also makes the row's content visible again, as HideContent was set only on the
    // table's entry.
    me.Score = newData.Score;
    me.SetLeagueOrder(place);
    EntryAt(place) = me;
    table.OnDataChanged();
    floating.gameObject.SetActive(false);
    list.View().SetEnabled(true);
}

Tween Animations::Count(float seconds, std::function<void(float)> show) const {
    return tween::Value(owner, 0.f, 1.f, seconds, std::move(show)).SetEase(Ease::Linear);
}

}  // namespace vorrkal
