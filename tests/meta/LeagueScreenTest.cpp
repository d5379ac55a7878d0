/*
 * Drives the running game through wins, promotions, season ends and absences, and checks what the
 * league popup shows, pays and reports. StartWithScore stores a table whose places can be worked
 * out by hand, Win hands points to the popup, and the tests then wait, tap buttons and compare the
 * screen text, the coins and the reported events. ComeBackAfter starts again on a moved clock,
 * which is how a season ends while nobody plays. The settings and the count of continuations
 * belong to the fixture, so a test that wants other settings has to change them before
 * StartWithScore sends them.
 */
#include "engine/core/Assets.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "foundation/prefs/ShopPrefManager.h"
#include "meta/league/LeaderboardManager.h"
#include "meta/league/screens/LeaderboardLeageUI.h"
#include "meta/league/screens/LeaderboardLeagueAnimation.h"
#include "meta/league/screens/LeaderboardPopup.h"
#include "playtest/Bot.h"
#include "services/remote/ConfigVars.h"
#include "session/hub/Currency.h"
#include "session/levels/LevelLoader.h"
#include "ui/ScreenTest.h"
#include "ui/framework/PopupPanelController.h"
#include "ui/framework/UIManager.h"

namespace vorrkal {
namespace {

using namespace testing;

constexpr const char* kPopup = LeaderboardPopup::kKey;
constexpr double kHour = 3600, kDay = 24 * kHour;

// The clock starts on 2026-12-16 at 10:00, and the dates in the tests are worked out from that:
// three days and nine hours later is Saturday the 19th at 19:00.
class LeagueScreenTest : public ScreenTest {
protected:
    /// The sample leagues, 2000 points apart, with opponents who never score.
    LeagueScreenTest() {
        // The waits in the tests are measured against these six seconds: a shorter one finds the
        // popup still open.
        settings.CloseAfterXSecond = 6;
        for (auto& league : settings.Leagues) league.AIAddScoreChance = league.EnemyAddScoreChance = 0;
        // These are the two leagues that StartWithScore uses. The climb test counts on a table of
        // exactly 30 rows, the player and 29 opponents.
        settings.Leagues[0].MinUserCount = settings.Leagues[4].MinUserCount = 0;
    }
    /// In the first league or the last, among 29 opponents: the best has 1500 more than its threshold, each next one
    /// 50 less. The season ends on Saturday, three days and nine hours from now.
    void StartWithScore(int score, int level = 1) {
        // 8000 is the threshold of the last league, 4 * 2000, so a score from there on goes into
        // league 4. A score from 2000 to 7999 would still be filed under league 0, so pass either
        // less than 2000 or at least 8000.
        const int id = score < 8000 ? 0 : 4;
        const auto names = FromJsonText<LeaderboardNames>(ReadAsset("league/names.json")).Names;
        // The player is the user with ID -1. LastUserID matches the highest opponent ID given out
        // below, and LastOnlineDate is the present, so that the start does not count as a return
        // after an absence.
        LeaderboardData data{.Users = {{-1, "YOU", score, id}},
                             .LastUserID = 29,
                             .LastTournamentEndDate = "12/19/2026 19:00:00",
                             .LastOnlineDate = DateTime::Now().ToString()};
        // In league 0 the scores run from 1500 down to 100, in league 4 from 9500 down to 8100.
        // The names are taken twelve apart, so the list needs at least 337 of them.
        for (int i = 0; i < 29; ++i)
            data.Users.push_back({i + 1, names[size_t(i) * 12], id * 2000 + 1500 - 50 * i, id});
        // The save has to be stored before StartAt, because the game reads it while starting.
        PlayerPrefsController::SetLeaderboardData(ToJsonText(data));
        StartAt(level, 0, {{RemoteLeaderboardData::kKey, ToJsonText(settings)}});
    }
    // Lies halfway between two opponents: place 5 gives 1325, below the fourth with 1350 and above
    // the fifth with 1300. Up to 24 points can be added without changing the place. Valid for
    // places 1 to 30; add 8000 for the last league.
    static int ScoreForPlace(int place) { return 1575 - 50 * place; }
    // Counts from the previous start and not from the moment reached by waiting, and repeated
    // calls add up. A negative value sets the clock back.
    void ComeBackAfter(double seconds) {
        *options.startUnixTime += seconds;
        StartAndWait();
    }
    /// As the success panel hands over.
    void Win(int score) {
        // The points are not sent at once: the first event leaves a callback for when the popup is
        // shown, so it must be fired before ShowPopup. The callback holds its own copy of the
        // event because it may run after this function has returned.
        const GameEvents::OnShowLeaderboard show{score, [this] { ++continuations; }};
        Bus().Fire(GameEvents::AddLeaderboardOnShown{[show] { Bus().Fire(show); }});
        UIManager::Instance()->ShowPopup<LeaderboardPopup>(OpenType::self_open);
    }
    // ASSERT_TRUE leaves only this function, so a button that does not come within 20 seconds is
    // reported by name and the calling test runs on.
    void AwaitButton(const char* name) {
        ASSERT_TRUE(game->WaitFor([&] { return CanTap(name); }, 20)) << name;
        game->Wait(0.7);
    }
    void Press(const char* name) {
        AwaitButton(name);
        game->Tap(name);
    }

    // Needs the league to be switched on: with new_leaderboard_active set to false there is no
    // instance, as the end of the first test shows.
    static LeaderboardManager& Manager() { return *LeaderboardManager::Instance(); }
    static const LeaderboardUser& Me() { return Manager().Standings().Player(); }
    static float Coins() { return Currency::Instance().CurrentCurrency(); }
    static LeaderboardLeageUI& Table() {
        return *UIManager::Instance()->GetPopupPanel<LeaderboardPopup>()->LeaderboardLeagueUI;
    }
    /// The floating row while there is one, or else the player's own.
    static CellView* MyRow() {
        // During a climb the moving row is a cell of its own outside the table, so looking up the
        // player's place would find the wrong cell or none.
        if (Table().AnimationCellView->gameObject.IsActive()) return Table().AnimationCellView.Get();
        return Table().GetCellViewInsideScreen(
            std::ranges::find_if(Table().Data(), &LeaderboardUser::IsMine)->LeagueOrder);
    }

    RemoteLeaderboardData settings = RemoteLeaderboardData::Example();
    // Counts how often the popup has let the game go on. It is not reset between two starts in the
    // same test.
    int continuations = 0;
};

TEST_F(LeagueScreenTest, ANewPlayersWinIsCountedShownAndKept) {
    StartAndWait();
    EXPECT_EQ(Popup(), "");
    Win(150);
    game->Wait(3);
    Photograph("league-first-win");
    EXPECT_TRUE(Shows("Bronze League") && Shows("YOU") && Shows("150"));
    const Json seen = Reported("leaderboard_seen").at(0);
    EXPECT_EQ(seen.Get("added_score", 0), 150);
    // A smaller number is a better place, so the win has to lower it.
    EXPECT_LT(seen.Get("current_rank_order", 0), seen.Get("previous_rank_order", 0));
    game->Wait(3);
    EXPECT_EQ(Popup(), "");
    EXPECT_EQ(continuations, 1);

    // Writes out the whole standings as text, so that one comparison covers each user. The places
    // are set to zero first and take no part in it.
    const auto everyone = [] {
        LeaderboardData data;
        Manager().Standings().Store(data);
        for (auto& user : data.Users) user.LeagueOrder = 0;
        return ToJsonText(data);
    };
    const std::string before = everyone();
    ComeBackAfter(60);
    EXPECT_EQ(everyone(), before);
    EXPECT_EQ(Me().Score, 150);
    EXPECT_EQ(LeaderboardManager::GetScore(), 150);

    // With the league switched off remotely the manager is not created at all, even though a saved
    // table exists.
    StartAndWait({{"new_leaderboard_active", "false"}});
    EXPECT_FALSE(LeaderboardManager::Instance());
}

TEST_F(LeagueScreenTest, EveryClimbKeepsThePlayerInViewAndCountsSteadilyUpToTheNewStanding) {
    // Covers standing still, steps of one or a few places, and the whole way from the last place
    // to the first.
    for (const auto& [from, to] :
         {std::pair{12, 12}, {2, 2}, {12, 10}, {20, 16}, {25, 12}, {30, 29}, {10, 4}, {6, 2}, {15, 3}, {30, 1}}) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        StartWithScore(ScoreForPlace(from));
        // Ten points above the middle stay inside the 25-point gap, so the place is still exactly
        // the wanted one: from 25 to 12 the score goes from 325 to 985, between 950 and 1000.
        const int goal = ScoreForPlace(to) + 10;
        Win(goal - ScoreForPlace(from));
        int shown = ScoreForPlace(from);
        // Before the first step the row must still show the old score and place, or the climb
        // would begin with a jump.
        EXPECT_EQ(MyRow()->PointText->text, std::to_string(shown));
        EXPECT_EQ(MyRow()->Data().LeagueOrder, from);
        for (int frame = 0; frame < 240; ++frame, game->Step()) {
            ASSERT_TRUE(MyRow());
            const int now = ToInt(MyRow()->PointText->text);
            // The number may pause but must not run backwards or past the goal in any frame.
            ASSERT_THAT(now, AllOf(Ge(shown), Le(goal)));
            // The pin is for a player who is out of view, so from the second check on it must stay
            // hidden throughout the climb.
            ASSERT_FALSE(frame > 0 && Table().MineView->gameObject.IsActive());
            shown = now;
            if (frame == 88 && (from == 25 || from == 6)) Photograph(fmt::format("league-climb-from-{}", from));
        }
        EXPECT_EQ(shown, goal);
        // The same cell, not just an equal one: this holds only when the floating row has gone and
        // the table's own row has taken over.
        EXPECT_EQ(MyRow(), Table().GetCellViewInsideScreen(to));
        EXPECT_EQ(Table().Data().size(), 30u);
        EXPECT_TRUE(std::ranges::is_sorted(Table().Data(), std::greater{}, &LeaderboardUser::Score));
    }
}

TEST_F(LeagueScreenTest, ThePinStandsInForARowThatIsScrolledAwayAndThePrizesCanBeReadInPeace) {
    StartWithScore(ScoreForPlace(20));
    Win(1);
    game->Wait(2);
    // Scrolls far enough for the player's row at place 20 to leave the view, so the pin has to
    // appear with that place.
    Table().MyScroller->SetScrollPosition(40);
    game->Step();
    EXPECT_TRUE(Table().MineView->gameObject.IsActive() && Shows("20."));
    Photograph("league-pin");

    game->Tap("LeagueInfo");
    // Longer than the six seconds after which the popup closes by itself. That LeagueContinue can
    // still be tapped below shows that the open prize list holds the closing back.
    game->Wait(8);
    Photograph("league-info");
    EXPECT_EQ(Reported("info_button_tapped").at(0).Get("rewards", ""),
              "range: 1-1, rewards: skin_name: random,currency: 100, - ");
    game->Tap("LeagueInfoClose");
    game->Tap("LeagueContinue");
    EXPECT_EQ(continuations, 1);
}

TEST_F(LeagueScreenTest, APromotionIsCelebratedAndPaidBeforeTheLevelGoesOn) {
    // 1325 + 900 = 2225, past the 2000 points where the second league begins.
    StartWithScore(ScoreForPlace(5));
    Win(900);
    game->Wait(2.7);
    Photograph("league-confetti");
    // The old league's name has to stay up until the change of league is played.
    EXPECT_TRUE(Shows("Bronze League"));
    AwaitButton("LeagueChangeSkip");
    Photograph("league-change-old");
    game->Wait(1.6);
    Photograph("league-change-new");
    EXPECT_TRUE(Shows("Silver League") && Shows("RANK UP!"));
    AwaitButton("LeagueClaim");
    Photograph("league-claim-coins");
    // Nothing is paid while the prize is merely on show; the tap pays it.
    EXPECT_EQ(Coins(), 0);
    game->Tap("LeagueClaim");
    // The prize is 100 coins and a random skin, and at level 1 the default adds another 100 for
    // the skin.
    EXPECT_EQ(Coins(), 200) << "no skin is open yet, so the default stands in";
    game->Wait(8);
    Photograph("league-silver");
    // A fall to a lower league plays the same, under another headline.
    LeaderboardLeagueAnimation& change = *Table().leaguePromoteAnimations;
    // Played directly, from league 1 to league 0, without touching the standings. The table must
    // afterwards still show the player at the place the manager has.
    change.PlayAnimation(1, 0, {});
    game->Wait(2.8);  // The old emblem has gone and the new one has grown in.
    Photograph("league-change-down");
    EXPECT_TRUE(Shows("Bronze League") && Shows("NEW LEAGUE") && !Shows("RANK UP!"));
    change.Stop();
    EXPECT_EQ(MyRow()->Data().LeagueOrder, Manager().Standings().PlaceOf(Me()));
    EXPECT_EQ(continuations, 0);
    game->Tap("LeagueContinue");
    EXPECT_EQ(continuations, 1);
    // The two events name different leagues: the rise reports the one reached, the prize the one
    // left behind.
    EXPECT_EQ(Reported("rank_up").at(0).Get("tier", ""), "Silver");
    EXPECT_EQ(Reported("leaderboard_reward_claimed").at(0).Get("tier", ""), "Bronze");
}

TEST_F(LeagueScreenTest, ASkinPrizeIsPresentedAndTheTableComesBack) {
    Prefs::SetBool("is_daily_unlocked", true);  // Or the task panel opens over the league.
    // 1900 + 100 lands exactly on 2000, so the threshold itself already belongs to the higher
    // league. At level 5 a skin is open, unlike at level 1.
    StartWithScore(1900, 5);
    std::string title;
    Bus().Subscribe<GameEvents::OnNewSkinAvailable>(
        Owner::None(), [&](const GameEvents::OnNewSkinAvailable& record) { title = record.Title; });
    Win(100);
    Press("LeagueChangeSkip");
    AwaitButton("LeagueClaim");
    Photograph("league-claim-skin");
    game->Tap("LeagueClaim");
    EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased("fruit"));
    EXPECT_EQ(title, "LEADERBOARD RANK REWARD");
    // The skin may be presented on a panel above the league. Hiding that panel must bring the
    // table back and not end the popup.
    if (Popup() != kPopup) UIManager::Instance()->popupPanelController->ActivePopup()->HidePopup();
    game->Wait(10);
    EXPECT_TRUE(Shows("Silver League"));
    EXPECT_FALSE(CanTap("LeagueClaim"));
    // The skin was given, so the 100 coins come without the default's 100.
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(continuations, 0);
}

TEST_F(LeagueScreenTest, ARealWinLeadsThroughAPromotionWithASkinToTheNextLevel) {
    // One point short of the second league, so whatever the played level scores is enough for a
    // promotion.
    StartWithScore(1999, 5);
    Play("play 1");
    EXPECT_EQ(Me().LeagueID, 1);
    EXPECT_EQ(Reported("leaderboard_reward_claimed").size(), 1u);
    EXPECT_TRUE(ShopPrefManager::IsBallSkinPurchased("fruit"));
}

TEST_F(LeagueScreenTest, APrizeIsPaidOnceHoweverThePlayerLeaves) {
    // The first way must stay first: it compares continuations with 0 and 1, and the count runs on
    // through all three. It hides the popup with the prize still unclaimed, and the claim must
    // remain on offer. The other two leave without tapping the claim.
    const std::function<void()> ways[] = {
        [&] {
            game->Tap("LeagueContinue");
            Press("LeagueChangeSkip");
            UIManager::Instance()->GetPopupPanel<LeaderboardPopup>()->HidePopup();
            Press("LeagueClaim");
            EXPECT_EQ(continuations, 0);
            Press("LeagueContinue");
            EXPECT_EQ(continuations, 1);
        },
        [&] { LevelLoader::Instance().RestartLevel(); },
        [&] { ComeBackAfter(1); },
    };
    for (const auto& leave : ways) {
        StartWithScore(ScoreForPlace(20));
        // 575 + 1500 = 2075, a promotion in each pass.
        Win(1500);
        game->Wait(1.2);
        leave();
        game->Wait(10);
        EXPECT_EQ(Coins(), 200);
        // A further start would pay again if the prize were still noted as owed.
        ComeBackAfter(1);
        EXPECT_EQ(Coins(), 200);
    }
}

TEST_F(LeagueScreenTest, ABoosterThatStandsInIsGivenAndBadEntriesAreLeftOut) {
    // Of the first list, the skin cannot be given at level 1, so two power punches stand in, and
    // "much" is no amount and drops out. The second list must not be paid as well, which the
    // finish ball count of 0 shows.
    settings.Leagues[0].FirstTimeRewards = {
        {{{{"skin", "random"}, {"money", "much"}, {"no_ads", "30"}, {"money", "5"}}, RewardData{"power_punch", "2"}},
         1,
         1},
        {{{{"skin", "random"}, {"finish_ball", "1"}}}, 1, 3}};
    StartWithScore(1900);
    Win(100);
    Press("LeagueChangeSkip");
    AwaitButton("LeagueClaim");
    Photograph("league-claim-many");
    EXPECT_TRUE(Shows("x2") && Shows("30 minutes"));
    game->Tap("LeagueClaim");
    EXPECT_EQ(PlayerPrefsController::GetPowerPunchBoosterCount(), 2);
    EXPECT_EQ(PlayerPrefsController::GetFinishBallBoosterCount(), 0);
    // The league pays the 5 coins as they are; RewardManager::GiveRewards would round them to
    // fifties.
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Reported("leaderboard_reward_claimed").at(0).Get("no_ads", ""), "30");
}

TEST_F(LeagueScreenTest, SeasonsEndWhileThePlayerIsAwayAndPayOnceEach) {
    StartWithScore(8000 + ScoreForPlace(2));
    Win(1);
    game->Wait(2);
    Photograph("league-diamond");
    // A few seconds have passed since the start, so the three days and nine hours have just
    // dropped to eight full hours.
    EXPECT_TRUE(Shows("3d : 8h"));
    game->Tap("LeagueInfo");
    game->Wait(1);
    Photograph("league-info-places");
    EXPECT_TRUE(Shows("3.") && Shows("300"));

    // Monday the 21st, two days after the season's end. The prize is offered without a win, the
    // score falls back to the league's threshold of 8000, and the next end is the Saturday after.
    ComeBackAfter(5 * kDay);
    Press("LeagueClaim");
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Me().Score, 8000);
    EXPECT_EQ(Manager().LastTournamentEndDate(), DateTime(2026, 12, 26, 19));
    Press("LeagueContinue");
    EXPECT_EQ(Popup(), "") << "it opened once";

    // Back to the 11th, before the season that has been paid, and then forward to the 21st again.
    // The popup may open, but without a prize.
    ComeBackAfter(-10 * kDay);
    EXPECT_EQ(Popup(), "");
    ComeBackAfter(10 * kDay);
    EXPECT_FALSE(CanTap("LeagueClaim")) << "turning the clock back and forth ends no season twice";
    Press("LeagueContinue");
    Win(50);

    // Leads to January 20, past four Saturdays, yet there is one claim. It adds 500 to the 400
    // from before, and the next end is the first Saturday still ahead.
    ComeBackAfter(30 * kDay);
    Press("LeagueClaim");
    EXPECT_EQ(Coins(), 900) << "the loop's first prize has no skin, and so no default either";
    EXPECT_EQ(Manager().LastTournamentEndDate(), DateTime(2027, 1, 23, 19));
}

TEST_F(LeagueScreenTest, AWinAfterTheSeasonsEndCountsInTheNewOneAndFillsTheTable) {
    *options.startUnixTime += 3 * kDay + 9 * kHour - 8;
    // The clock now stands eight seconds before the season's end. The restart comes first because
    // StartWithScore writes the current time into the save.
    Restart();
    StartWithScore(8000 + ScoreForPlace(9));
    game->Wait(8);
    Win(70);
    AwaitButton("LeagueNoReward");
    Photograph("league-no-prize");
    game->Tap("LeagueNoReward");
    game->Wait(1);
    // The old 9125 points are gone: the new season starts at 8000 and the 70 points count there.
    EXPECT_TRUE(Shows("8070") && Shows("6d : 23h"));
    EXPECT_THAT(Reported("leaderboard_reward_claimed"), IsEmpty());
    EXPECT_EQ(continuations, 0);

    // Below the last league a season's end leaves the score alone, so here it is 1125 + 70 = 1195
    // and no prize screen comes between.
    StartWithScore(ScoreForPlace(9));
    game->Wait(8);
    Win(70);
    game->Wait(3);
    EXPECT_TRUE(Shows("Bronze League") && Shows(std::to_string(ScoreForPlace(9) + 70)));
    EXPECT_EQ(Manager().LastTournamentEndDate(), DateTime(2026, 12, 26, 19));
}

TEST_F(LeagueScreenTest, OpponentsPlayOnWhileThePlayerIsAwayAndTheBotGetsPastTheNews) {
    // With no saved table the player enters with this running score. The fixture's settings are
    // not sent here, so its zero chances do not apply and the opponents can score during the
    // absence.
    Prefs::SetInt(LeaderboardManager::kRunningScore.key, 4000);
    StartAndWait();
    const int place = Manager().Standings().PlaceOf(Me());
    ComeBackAfter(2 * kDay);
    game->Wait(8);
    Photograph("league-gold");
    EXPECT_EQ(Popup(), kPopup);
    EXPECT_GT(Manager().Standings().PlaceOf(Me()), place);
    playtest::Bot(*game).PlayLevel();
}

TEST_F(LeagueScreenTest, TheDebugConsoleAddsPointsAndMovesTheClock) {
    StartAndWait();
    ConfigVars& vars = ConfigVars::Instance();
    vars.PlayerAvgScorePerLevel = "7";
    vars.ChangeAvgScore();
    EXPECT_THAT(PlayerPrefsController::GetLeaderboardData()->LastAddedPlayerScores, Each(7));
    vars.LocalDate = "12/28/2026 08:00:00";
    vars.ChangeDate();
    // The 28th is a Monday, so the season ends on the Saturday of that week, which already lies in
    // the next year.
    EXPECT_EQ(vars.TournamentEndDate, "01/02/2027 19:00:00");
    vars.TestPoint = 30;
    vars.AddPointToLeaderboard();
    EXPECT_EQ(Popup(), kPopup);
    EXPECT_EQ(Me().Score, 30);
}

TEST_F(LeagueScreenTest, DamagedSavesAndOddSettingsStillGiveATable) {
    // Two leagues with IDs that do not start at 0, no prizes, and a last league without a usable
    // upper limit.
    const std::string tiny = R"({"CloseAfterXSecond": 9, "Leagues": [{"ID": 7, "Name": "Tin", "MaxScore": 9050},
                                 {"ID": 9, "Name": "Zinc", "MaxScore": -1}]})";
    const std::pair<std::string, std::string> cases[] = {
        {"{", ""},
        {R"({"Users": [{"ID": 4}]})", ""},
        {R"({"Users": [{"ID": -1, "Name": "YOU", "Score": 9000, "LeagueID": 77}], "CompleteLevelCount": -3})", ""},
        {"", tiny},
    };
    // The score is stored anew for each case, so a table that cannot take one from the save still
    // has to reach 9000 + 100 = 9100.
    for (const auto& [stored, remote] : cases) {
        SCOPED_TRACE(stored + remote);
        LeaderboardManager::kRunningScore.Set(9000);
        PlayerPrefsController::SetLeaderboardData(stored);
        StartAndWait({{RemoteLeaderboardData::kKey, remote}});
        Win(100);
        game->Wait(2.4);
        EXPECT_TRUE(Shows("YOU") && Shows("9100"));
        if (stored == "{") Photograph("league-platinum");
    }
    // Goes on from the last case, which therefore has to stay last: 9100 passes Tin's limit of
    // 9050, so there is a promotion to Zinc, and no prize for it.
    Press("LeagueChangeSkip");
    Press("LeagueNoReward");
    Press("LeagueInfo");
    EXPECT_TRUE(CanTap("LeagueInfoClose"));
}

}  // namespace
}  // namespace vorrkal
