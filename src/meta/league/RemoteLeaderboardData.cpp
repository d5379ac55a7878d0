/*
 * Reads the league settings from remote JSON, then derives from them the rounds that opponents
 * catch up on and the dates of a season. `Read` parses the built-in text first, then the remote
 * one, whose `Fields` functions check it as a whole; three single values are repaired afterwards.
 * The arithmetic below relies on those repairs, as two of the values are divisors and the third is
 * parsed again for each date. The season functions choose a first and a last day, and
 * `AtResetHour` turns them into exact times.
 */
#include "meta/league/RemoteLeaderboardData.h"

#include <set>

#include "engine/text/Strings.h"
#include "foundation/BadValues.h"
#include "foundation/util/Extensions.h"
#include "services/remote/RemoteValues.h"

namespace vorrkal {
namespace {

using Extensions::GetNextWeekday, Extensions::GetPreviousWeekday;

/// Far more users or rounds than a league needs; a larger count is a slip that would hang the start.
constexpr int kLargestCount = 1000;

/// From its number or its name.
DayOfWeek ReadWeekday(const Json& json) {
    // The position is the day's number, so the order has to match `DayOfWeek`: "saturday" in any
    // case and the number 6 both give `DayOfWeek(6)`.
    constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    for (int day = 0; day < 7; ++day) {
        // A text is compared with the names alone, so a 6 in quotes is refused while a bare 6 is
        // read.
        if (json.IsText() ? EqualsIgnoreCase(json.As<std::string>(), kNames[day]) : json.As<int>() == day)
            return DayOfWeek(day);
    }
    json.Fail("expected a day of the week");
}

// Parts after the third are ignored. "19:00:00" gives 19 * 3600 = 68400 seconds.
TimeSpan ReadTimeOfDay(const std::string& text) {
    const std::vector<int> parts = Extensions::GetIntSplit(text, ':');
    const auto isBelow = [&](size_t part, int limit) { return parts[part] >= 0 && parts[part] < limit; };
    // The size is tested first because `isBelow` indexes `parts` without a check of its own.
    if (parts.size() < 3 || !isBelow(0, 24) || !isBelow(1, 60) || !isBelow(2, 60))
        throw FormatError("ResetHour: expected HH:mm:ss");
    return TimeSpan::FromSeconds(parts[0] * 3600 + parts[1] * 60 + parts[2]);
}

// Counted from 0, so 1 January gives 0 at any hour.
int DayOfYear(DateTime date) { return (date - DateTime(date.Year(), 1, 1)).Days(); }

// `insert` reports false for an ID already in the set, so IDs 0, 1, 1 fail at the third league.
bool HaveDistinctIDs(const std::vector<LeaderboardLeague>& leagues) {
    std::set<int> seen;
    return std::ranges::all_of(leagues, [&](const auto& league) { return seen.insert(league.ID).second; });
}

// The one place is both ends of the range. The skin, if given, comes before the money.
LeaderboardLeagueRewardsWrapper ExamplePrize(int place, int coins, const char* skin = nullptr) {
    const RewardData money{"money", std::to_string(coins)};
    return {{skin ? RewardList{{"skin", skin}, money} : RewardList{money}, money}, place, place};
}

}  // namespace

// The base reads from the same JSON object, so the rewards stand beside the range and not in a
// nested object.
void LeaderboardLeagueRewardsWrapper::Fields(JsonFields& f) {
    f("MinRange", MinRange)("MaxRange", MaxRange);
    RemoteRewardsData::Fields(f);
}

void LeaderboardLeague::Fields(JsonFields& f) {
    f("ID", ID)("Name", Name)("MaxScore", MaxScore)("FirstTimeRewards", FirstTimeRewards);
    f("MaxUserCount", MaxUserCount)("MinUserCount", MinUserCount);
    f("AIAFKChance", AIAFKChance)("AIAddScoreChance", AIAddScoreChance);
    f("AIMinAddScorePercentage", AIMinAddScorePercentage)("AIMaxAddScorePercentage", AIMaxAddScorePercentage);
    f("AICanAddScoreMaxLimit", AICanAddScoreMaxLimit);
    f("AIMaxAddScorePercentageAfterLimit", AIMaxAddScorePercentageAfterLimit);
    f("MinEnemyCount", MinEnemyCount)("MaxEnemyCount", MaxEnemyCount)("EnemyAddScoreChance", EnemyAddScoreChance);
    f("EnemyMinScorePercentage", EnemyMinScorePercentage)("EnemyMaxScorePercentage", EnemyMaxScorePercentage);
    f("EnemyBehindScoreMultiplier", EnemyBehindScoreMultiplier)("EnemyFrontScoreMultiplier", EnemyFrontScoreMultiplier);
    // The largest of the four stands for all of them: 1000 passes and 1001 does not. The failure
    // is filed under `MaxUserCount` whichever count caused it.
    f.Check(std::max({MaxUserCount, MinUserCount, MinEnemyCount, MaxEnemyCount}) <= kLargestCount, "MaxUserCount",
            "a count of users or rivals is too large");
}

void RemoteLeaderboardData::Fields(JsonFields& f) {
    f("Leagues", Leagues)("TournamentLoopRewards", TournamentLoopRewards);
    // `TopLeague` takes the last entry and users refer to their league by ID, so an empty list or
    // a shared ID would leave them without a definite league.
    f.Check(Leagues.size() >= 2 && HaveDistinctIDs(Leagues), "Leagues", "expected two or more, each with its own ID");
    f("RandomEnemyRange", RandomEnemyRange)("ChangeEnemiesLevel", ChangeEnemiesLevel);
    f.Check(RandomEnemyRange >= 0 && RandomEnemyRange <= kLargestCount, "RandomEnemyRange", "out of range");
    // The day goes through a `Json` because it may come as a number or a name. It starts from the
    // current value, so `ReadWeekday` has a valid day even if the field is left untouched.
    Json weekday = Json::From(ResetDayOfWeek);
    f("ResetOnDayOfWeek", ResetOnDayOfWeek)("ResetDayOfWeek", weekday);
    ResetDayOfWeek = ReadWeekday(weekday);
    f("ResetAfterDayCount", ResetAfterDayCount)("ResetHour", ResetHour);
    f("AIAddScoreEveryHour_Hour", AIAddScoreEveryHour_Hour)("AIAddScoreEveryHour_MaxHour", AIAddScoreEveryHour_MaxHour);
    f("CloseAfterXSecond", CloseAfterXSecond);
}

RemoteLeaderboardData RemoteLeaderboardData::Read() {
    const RemoteText text = RemoteValues::NewLeaderboardData();
    // Parsed before the remote text, since every fallback below is taken from it.
    const auto builtIn = FromJsonText<RemoteLeaderboardData>(text.fallback);
    auto data = TryJson<RemoteLeaderboardData>(kKey, text()).value_or(builtIn);
    // `CatchUpCount` divides by this.
    data.AIAddScoreEveryHour_Hour = PositiveOr(kKey, data.AIAddScoreEveryHour_Hour, builtIn.AIAddScoreEveryHour_Hour);
    // `SeasonAfter` divides by the day count, but only when the reset does not follow a weekday;
    // otherwise the value is left as it came.
    if (!data.ResetOnDayOfWeek)
        data.ResetAfterDayCount = PositiveOr(kKey, data.ResetAfterDayCount, builtIn.ResetAfterDayCount);
    // The parsed time is dropped and only the verdict used: `AtResetHour` parses the text again
    // and would throw on "25:00:00".
    if (!TryRead(kKey, [&] { return ReadTimeOfDay(data.ResetHour); })) data.ResetHour = builtIn.ResetHour;
    return data;
}

// The league rows are positional and follow the member order of `LeaderboardLeague`, so a member
// inserted there shifts the values after it.
RemoteLeaderboardData RemoteLeaderboardData::Example() {
    const RewardRanges firstSeason{ExamplePrize(1, 500, "random"), ExamplePrize(2, 400), ExamplePrize(3, 300)};
    // clang-format off
    return {.Leagues = {
        {0, "Bronze",   2000, {ExamplePrize(1, 100, "random")},   50, 48,  5, 20, 50, 80,  3750, 90, 3,  3, 90, 70, 125, 1.65f, 0.85f},
        {1, "Silver",   4000, {ExamplePrize(1, 200, "special1")}, 60, 58,  8, 20, 50, 80, 12250, 90, 3,  3, 80, 65, 115, 1.65f, 0.85f},
        {2, "Gold",     6000, {ExamplePrize(1, 300, "special2")}, 70, 68, 15, 20, 50, 80, 30050, 90, 4,  4, 90, 75, 115, 1.65f, 0.85f},
        {3, "Platinum", 8000, {ExamplePrize(1, 400, "special3")}, 80, 78,  6, 20, 50, 80, 43050, 90, 6,  7, 90, 80, 115, 1.65f, 0.85f},
        {4, "Diamond",    -1, firstSeason,                        50, 50,  3, 20, 50, 80, 70000, 90, 8, 10, 90, 75,  80, 1,     0.85f}},
        // clang-format on
        .TournamentLoopRewards = {ExamplePrize(1, 500), ExamplePrize(2, 400), ExamplePrize(3, 300)},
        .RandomEnemyRange = 5,
        .ChangeEnemiesLevel = 10,
        .ResetOnDayOfWeek = true,
        .ResetDayOfWeek = DayOfWeek::Saturday,
        .ResetAfterDayCount = 2,
        .ResetHour = "19:00:00",
        .AIAddScoreEveryHour_Hour = 1,
        .AIAddScoreEveryHour_MaxHour = 48};
}

int RemoteLeaderboardData::CatchUpCount(TimeSpan span) const {
    // A negative span counts as zero, as when the clock was set back.
    const float hours = std::max(0.f, std::min(float(span.TotalHours()), AIAddScoreEveryHour_MaxHour));
    // With a round each hour and a limit of 48, 60 hours give 48 rounds and 1.6 hours give 2. The
    // last bound matters for very short rounds: 48 hours at 0.01 would be 4800, and become 1000.
    return std::min(RoundToInt(hours / AIAddScoreEveryHour_Hour), kLargestCount);
}

int RemoteLeaderboardData::RoundsIn(TimeSpan span) const {
    // With a round each hour, 0.8 hours would round up to 1 in `CatchUpCount`; here they give 0.
    return span.TotalHours() >= AIAddScoreEveryHour_Hour ? CatchUpCount(span) : 0;
}

DateTime RemoteLeaderboardData::ResetDateFrom(DateTime now) const {
    const DateTime day = ResetOnDayOfWeek ? GetNextWeekday(now, ResetDayOfWeek) : now.AddDays(ResetAfterDayCount);
    // Only the end is used, so `now` merely fills the place of the first day.
    return AtResetHour(now, day).end;
}

LeagueSeason RemoteLeaderboardData::FirstSeason(DateTime now) const {
    if (!ResetOnDayOfWeek) return AtResetHour(now, now.AddDays(ResetAfterDayCount));
    // Looking from yesterday and from tomorrow keeps both ends off today. With a Saturday reset, a
    // first start on a Saturday gets a season from the Saturday before to the one after, 14 days.
    return AtResetHour(GetPreviousWeekday(now.AddDays(-1), ResetDayOfWeek),
                       GetNextWeekday(now.AddDays(1), ResetDayOfWeek));
}

LeagueSeason RemoteLeaderboardData::SeasonAfter(DateTime lastEnd, DateTime now) const {
    if (ResetOnDayOfWeek) {
        // When the last season ended today, the search for the new start begins at today;
        // otherwise it begins at yesterday, as in `FirstSeason`.
        const DateTime from = DayOfYear(lastEnd) == DayOfYear(now) ? now : now.AddDays(-1);
        return AtResetHour(GetPreviousWeekday(from, ResetDayOfWeek), GetNextWeekday(now.AddDays(1), ResetDayOfWeek));
    }
    // Seasons that passed unseen are skipped whole. With 2-day seasons and an end 5 days ago, 2
    // are skipped: the current one starts 4 days after that end and closes 6 days after it.
    const double missedSeasons = std::trunc((now - lastEnd).TotalDays() / ResetAfterDayCount);
    const DateTime start = lastEnd.AddDays(ResetAfterDayCount * missedSeasons);
    return AtResetHour(start, start.AddDays(ResetAfterDayCount));
}

// The hour of both days is dropped before the reset time is added, so callers may pass any moment
// of the day.
LeagueSeason RemoteLeaderboardData::AtResetHour(DateTime firstDay, DateTime lastDay) const {
    const TimeSpan time = ReadTimeOfDay(ResetHour);
    return {firstDay.Date() + time, lastDay.Date() + time};
}

}  // namespace vorrkal
