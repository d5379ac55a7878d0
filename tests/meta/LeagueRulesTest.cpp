/*
 * Checks the league's arithmetic without playing a level: seating, gains per round, promotion,
 * refilling, rivals, seasons, and the reading of remote settings. Most tests seat a small table
 * with chosen scores through Seat, then alternate PlayRound, which changes scores, with
 * UpdateStandings, which moves users between leagues and refills them. Results are read back
 * through Stored, the same data that a save would hold. The standings go on using the fixture's
 * settings after they are built, so a test can change a rule between two rounds.
 */
#include <set>

#include "engine/core/Assets.h"
#include "meta/league/LeagueStandings.h"
#include "services/remote/RemoteConfig.h"
#include "services/remote/RemoteValues.h"
#include "support/TestApp.h"

namespace vorrkal {
namespace {

using namespace testing;
using Who = LeagueStandings::Leagues;

class LeagueRulesTest : public support::AppTest {
protected:
    /// The player and opponents 1, 2, ... with those scores, each in the league of its score. Nobody is added.
    LeagueStandings& Seat(int playerScore, const std::vector<int>& scores, const std::vector<int>& rivals = {}) {
        // The player has ID -1. A league spans 2000 points and the last one is open, so 4500
        // belongs to league 2 and 9000 to league 4.
        LeaderboardData data{.Users = {{-1, "YOU", playerScore, std::min(playerScore / 2000, 4)}},
                             .LastEnemyIDs = rivals,
                             .CompleteLevelCount = 1};
        for (const int score : scores) {
            const int id = ++data.LastUserID;
            // IDs count up from 1 in the order of the scores, and the last member marks those
            // named in rivals, so that the flag and LastEnemyIDs agree.
            data.Users.push_back({id, "N" + std::to_string(id), score, std::min(score / 2000, 4), false,
                                  std::ranges::count(rivals, id) > 0});
        }
        // Turns refilling off, so only the given users exist. It overwrites the settings, so a
        // test that wants a refill must set MinUserCount after calling Seat.
        for (auto& each : settings.Leagues) each.MinUserCount = 0;
        league.emplace(settings, names).Restore(data);
        league->UpdateStandings();
        return *league;
    }
    LeaderboardData Stored() const {
        LeaderboardData data;
        league->Store(data);
        return data;
    }
    // Stored order, not ranking: the player first, then the opponents as they were seated. The
    // expected lists below rely on that.
    std::vector<int> Scores() const {
        std::vector<int> scores;
        for (const auto& user : Stored().Users) scores.push_back(user.Score);
        return scores;
    }
    /// Takes the luck out of every round.
    void MakeCertain() {
        for (auto& each : settings.Leagues) {
            each.AIAddScoreChance = each.EnemyAddScoreChance = each.EnemyMinScorePercentage = 100;
            each.EnemyMaxScorePercentage = 100;
            each.AIMinAddScorePercentage = each.AIMaxAddScorePercentage = 20;
            each.AIMaxAddScorePercentageAfterLimit = 50;
        }
    }

    // Declared before the league, which refers to it, so it is also destroyed after it.
    RemoteLeaderboardData settings = RemoteLeaderboardData::Example();
    LeaderboardNames names = FromJsonText<LeaderboardNames>(ReadAsset("league/names.json"));
    std::optional<LeagueStandings> league;
};

TEST_F(LeagueRulesTest, ANewLeagueSeatsThePlayerByScoreAmongOpponentsWithTheirOwnNames) {
    for (const auto& [score, expected] : {std::pair{0, 0}, {2000, 1}, {4500, 2}, {99999, 4}}) {
        league.emplace(settings, names).CreateUsers(score);
        EXPECT_EQ(league->PlayerLeague().ID, expected);
        std::set<std::string> seen;
        for (const auto& user : Stored().Users) {
            EXPECT_TRUE(seen.insert(user.Name).second && !user.Name.starts_with("Player")) << user.Name;
            EXPECT_EQ(user.LeagueID, std::min(user.Score / 2000, 4));
        }
    }
    // With a single name to hand out, the seats must still be filled.
    names.Names = {"Only"};
    league.emplace(settings, names).CreateUsers(0);
    EXPECT_GT(Stored().Users.size(), 300u);
}

TEST_F(LeagueRulesTest, OpponentsGainByRoleAndAreCappedOnlyInThePlayersLeagueAndNotWhileAway) {
    MakeCertain();
    Seat(500, {900, 100, 300, 2500, 9000}, {1, 2}).PlayRound(100);
    // Opponents 1 and 2 are rivals and gain 85 and 165. The others gain 20, which is 20 percent of
    // the player's 100, whatever their league.
    EXPECT_THAT(Scores(), ElementsAre(600, 985, 265, 320, 2520, 9020));

    settings.Leagues[0].AICanAddScoreMaxLimit = 650;
    league->PlayRound(100);
    // With the limit at 650 all three opponents in the player's league gain 50, the 50 percent set
    // for after the limit. Those in other leagues still gain 20.
    EXPECT_THAT(Scores(), ElementsAre(700, 1035, 315, 370, 2540, 9040));

    league->CatchUp(2, Who::BelowTop);  // The average is 100 at first.
    league->CatchUp(1, Who::Top);
    // Away rounds ignore that limit. Two rounds below the top give the rivals 2 x 85 and 2 x 165
    // and the others 2 x 20; the top league gets its single round of 20 from the second call. The
    // player's score stays at 700.
    EXPECT_THAT(Scores(), ElementsAre(700, 1205, 645, 410, 2580, 9060));
}

TEST_F(LeagueRulesTest, TheRingOfScoresStartsAtItsSecondEntry) {
    Seat(0, {});
    for (int score = 1; score <= 10; ++score) league->RememberScore(score);
    // The first score goes to index 1, so the tenth wraps round to index 0. The sum is 55, and the
    // average of 5.5 is cut to 5.
    EXPECT_THAT(Stored().LastAddedPlayerScores, ElementsAre(10, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_EQ(league->AveragePlayerScore(), 5);
}

TEST_F(LeagueRulesTest, AFullLeagueTakesThePlayerButNoOpponentAndTheOneLeftIsRefilled) {
    MakeCertain();
    names.Names = {};
    settings.Leagues[1].MaxUserCount = 1;
    // Opponent 3 alone fills league 1. The round lifts the player to 6900 and opponent 1 to 2990,
    // so both outgrow league 0 while the league above is full.
    Seat(1900, {1990, 700, 3000}, {2}).PlayRound(5000);
    settings.Leagues[0].MinUserCount = 2;

    // The result points at the league the player has left, inside the settings themselves; it is
    // null when there was no promotion. By score alone 6900 would belong to league 3, but one
    // update climbs a single step.
    EXPECT_EQ(league->UpdateStandings(), &settings.Leagues[0]);
    EXPECT_EQ(league->PlayerLeague().ID, 1) << "one league at a time";
    const auto& bronze = league->TableOf(settings.Leagues[0]);
    ASSERT_EQ(bronze.size(), 2u);
    for (const auto* user : bronze) {
        // IDs up to 3 were given out by Seat, so a higher one proves a newcomer and not an old
        // opponent who stayed.
        EXPECT_GT(user->ID, 3);
        EXPECT_THAT(user->Name, AnyOf("N1", "N2")) << "the names of those who left are free again";
    }
}

TEST_F(LeagueRulesTest, AnEmptiedLeagueIsRefilledOnceWithOpponentsWhoBelongInIt) {
    Seat(0, {});
    settings.Leagues[1].MinUserCount = 5;
    // If newcomers had scores from another league they would move away, and each update would add
    // five more. The total must stay at the player and five.
    for (int update = 0; update < 3; ++update) league->UpdateStandings();
    EXPECT_EQ(Stored().Users.size(), 6u);
}

TEST_F(LeagueRulesTest, RivalsComeFromThePlacesAroundThePlayerAndAreNeverTheLastOnes) {
    std::vector<int> silver;
    for (int i = 1; i <= 30; ++i) silver.push_back(3000 - 10 * i);  // Opponent i is on place i.
    settings.Leagues[0].EnemyAddScoreChance = 0;
    // Without gains the opponents keep their scores, so the player's score alone decides the
    // place.
    for (auto& each : settings.Leagues) each.AIAddScoreChance = 0;
    settings.Leagues[1].MinEnemyCount = settings.Leagues[1].MaxEnemyCount = 12;
    const auto rivalsAt = [&](int score, const std::vector<int>& last = {}) {
        Seat(0, silver, last).PlayRound(score);
        league->UpdateStandings();
        return Stored().LastEnemyIDs;
    };
    // 2845 falls between opponent 15 with 2850 and opponent 16 with 2840. Nine rivals come from
    // around that place, five above and four below, and zeros fill the other three of the twelve
    // slots. At the top or the bottom of the table all nine come from one side, and opponent 2, a
    // rival last time, is passed over.
    EXPECT_THAT(rivalsAt(2845), UnorderedElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0));
    EXPECT_THAT(rivalsAt(3500, {2}), UnorderedElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0));
    EXPECT_THAT(rivalsAt(2000), UnorderedElementsAre(22, 23, 24, 25, 26, 27, 28, 29, 30, 0, 0, 0));
}

TEST_F(LeagueRulesTest, ASeasonResetKeepsTheOrder) {
    Seat(8500, {8100, 9000, 500}).ResetTopLeague();
    league->UpdateStandings();
    EXPECT_THAT(Scores(), ElementsAre(8000, 8000, 8000, 500));
    // The three scores are now equal, yet the player must stay second, as 8500 was behind 9000.
    EXPECT_EQ(league->PlaceOf(league->Player()), 2);
}

TEST_F(LeagueRulesTest, TheCalendar) {
    const auto day = [](int date, int hour = 19) { return DateTime(2026, 12, date, hour); };  // The 5th is a Saturday.
    const auto is = [](DateTime start, DateTime end) { return FieldsAre(start, end); };
    EXPECT_THAT(settings.FirstSeason(day(16, 10)), is(day(12), day(19)));
    // On a reset day before the reset hour, the first season does not end that same evening but a
    // week later.
    EXPECT_THAT(settings.FirstSeason(day(19, 10)), is(day(12), day(26)));
    EXPECT_THAT(settings.SeasonAfter(day(12), day(12, 20)), is(day(12), day(19)));
    // Seasons missed while away are skipped: the one returned is the one that contains the given
    // time.
    EXPECT_THAT(settings.SeasonAfter(day(5), day(22, 8)), is(day(19), day(26)));
    settings.ResetOnDayOfWeek = false;
    EXPECT_THAT(settings.FirstSeason(day(16, 10)), is(day(16), day(18)));
    // Without a weekday, seasons follow each other in steps of two days from the last one: 5, 7,
    // 9, 11. The 10th lies in the step from 9 to 11.
    EXPECT_THAT(settings.SeasonAfter(day(5), day(10, 8)), is(day(9), day(11)));

    // Less than one interval gives nothing, even 0.9. Above that halves round to the even number,
    // so 1.5 and 2.5 both give 2, and time beyond 48 hours is not counted.
    for (const auto& [hours, rounds] : {std::pair{-5., 0}, {0.9, 0}, {1.5, 2}, {2.5, 2}, {30, 30}, {72, 48}})
        EXPECT_EQ(settings.RoundsIn(TimeSpan::FromHours(hours)), rounds) << hours;
    EXPECT_EQ(settings.CatchUpCount(TimeSpan::FromHours(0.9)), 1);
}

TEST_F(LeagueRulesTest, UnusableRemoteSettingsGiveWayToTheBuiltInOnes) {
    RemoteValues::SetRemoteValuesHelper({.LeaderboardData = ReadAsset("remote/league.json")});
    // Goes through the remote store, so the text takes the same way as a delivered one. Comparing
    // as JSON text covers every stored field at once.
    const auto read = [](const std::string& text) {
        RemoteConfig::GetInstance().Set(RemoteLeaderboardData::kKey, text);
        return RemoteLeaderboardData::Read();
    };
    const RemoteLeaderboardData builtIn = RemoteLeaderboardData::Read();
    EXPECT_EQ(builtIn.ResetDayOfWeek, DayOfWeek::Saturday);
    EXPECT_EQ(ToJsonText(read(ToJsonText(settings))), ToJsonText(settings));
    // Each of these is refused as a whole: broken or empty text, fewer than two leagues, a
    // repeated ID, a weekday that does not exist, and counts far too large.
    for (const char* text : {"", "{", "{}", R"({"Leagues": [{"ID": 0}]})", R"({"Leagues": [{"ID": 0}, {"ID": 0}]})",
                             R"({"Leagues": [{"ID": 0}, {"ID": 1}], "ResetDayOfWeek": 9})",
                             R"({"Leagues": [{"ID": 0}, {"ID": 1, "MinUserCount": 2000000000}]})",
                             R"({"Leagues": [{"ID": 0}, {"ID": 1}], "RandomEnemyRange": 2000000000})"})
        EXPECT_EQ(ToJsonText(read(text)), ToJsonText(builtIn)) << text;

    // Here the leagues are usable, so only the hour, which has the wrong type, and the absent
    // fields take built-in values.
    const auto mended = read(R"({"Leagues": [{"ID": 0}, {"ID": 1}], "ResetHour": "19:00"})");
    EXPECT_EQ(mended.Leagues.size(), 2u);
    EXPECT_EQ(mended.ResetHour, builtIn.ResetHour);
    EXPECT_EQ(mended.ResetAfterDayCount, builtIn.ResetAfterDayCount);
    EXPECT_EQ(mended.AIAddScoreEveryHour_Hour, builtIn.AIAddScoreEveryHour_Hour);
    EXPECT_EQ(log.Count(RemoteLeaderboardData::kKey), 1);
}

TEST_F(LeagueRulesTest, AbsurdNumbersNeitherWrapAScoreNorMakeEndlessRounds) {
    Seat(INT32_MAX - 5, {}).PlayRound(100);
    // Adding 100 would pass the largest int by 95, so the score stops at the limit instead of
    // turning negative.
    EXPECT_EQ(league->Player().Score, INT32_MAX);
    settings.AIAddScoreEveryHour_Hour = 1e-7f;
    // An hour holds ten million intervals of this length; the count is capped at 1000.
    EXPECT_EQ(settings.RoundsIn(TimeSpan::FromSeconds(3600)), 1000);
}

TEST_F(LeagueRulesTest, WithTheBuiltInDataANewPlayerClimbsAfterEveryWinAndSoonRanksUp) {
    settings = FromJsonText<RemoteLeaderboardData>(ReadAsset("remote/league.json"));
    // Luck is left in here, so the bounds must hold for twenty separate players.
    for (int player = 0; player < 20; ++player) {
        league.emplace(settings, names).CreateUsers(0);
        int wins = 0, climbs = 0;
        for (bool isPromoted = false; !isPromoted;) {
            const int before = league->PlaceOf(league->Player());
            league->PlayRound(150 + 40 * wins++);  // About what the first levels give.
            // The returned pointer becomes true on a promotion, which ends the loop. A promotion
            // counts as a climb because places in two different leagues cannot be compared.
            isPromoted = league->UpdateStandings();
            climbs += isPromoted || league->PlaceOf(league->Player()) < before;
        }
        // One win may pass without a climb. The scores run 150, 190, 230 and so on, so promotion
        // has to come between a total of 840 after four wins and 2320 after eight.
        EXPECT_GE(climbs, wins - 1);
        EXPECT_THAT(wins, AllOf(Ge(4), Le(8)));
    }
}

}  // namespace
}  // namespace vorrkal
