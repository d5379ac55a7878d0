/*
 * Runs the whole game through pro, puzzle and boss levels and checks what each costs, pays, stores
 * and shows. A test calls Begin to set the save and the remote values, enters a special level
 * through a button or a controller, ends it with Win or Lose, and goes on with Leave. Win and Lose
 * report the end straight to the hub, so only the tests about moves, the boss clock and the
 * puzzles really throw. What was stored is read back through Pro and Balance. Saves outlast a
 * restart within a test, so cases that share a loop have to reset what they depend on.
 */
#include "ScreenTest.h"
#include "engine/core/Assets.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "playtest/Bot.h"
#include "session/hub/Currency.h"
#include "session/hub/GameStatusHandler.h"
#include "session/levels/BossLevelsController.h"
#include "session/levels/ChallengeLevelController.h"
#include "session/levels/LevelLoader.h"
#include "session/levels/LevelSystem.h"
#include "ui/boss/BossLevelScreens.h"
#include "ui/challenge/ChallengeLevelInGamePanel.h"
#include "ui/challenge/ChallengeLevelPanel.h"
#include "ui/challenge/ChallengeLevelResults.h"
#include "ui/challenge/ChallengeLevelRow.h"
#include "ui/framework/UIManager.h"
#include "ui/results/ChallengeLevelDynamicBar.h"

namespace vorrkal {
namespace {

using Stored = PlayerPrefsController;

// The four lists run in step, one entry for each puzzle. Five entries give the five rows that the
// menu test counts and the indices 0 to 4 that PuzzleLevelTest plays.
constexpr const char* kPuzzlesOn =
    R"({"PuzzleLevelsActive": true, "PuzzleLevelsFunnel": [600, 601, 602, 603, 604],
        "PuzzleLevelsUnlockLevels": [1, 1, 1, 1, 1], "PuzzleLevelsFees": [0, 0, 0, 0, 0],
        "PuzzleLevelsPrizes": [250, 450, 650, 850, 1100], "PuzzleLevelsBallCount": 5})";

class SpecialLevelsTest : public ScreenTest {
protected:
    /// With no league and no ladder, and past the level's first offers.
    void Begin(int level, float balance, Remote remote = {}) {
        // Goes into this call's own copy, ahead of the pairs that the test passed.
        remote.insert(remote.begin(), {{"new_leaderboard_active", "false"}, {"leaderboard_active", "false"}});
        Prefs::SetInt("rate_use_used", 1);
        StartAt(level, balance, remote);
        playtest::Bot(*game).ClearTheView();
    }
    // The outcome is marked finished before the hub hears of the win. The half second does not
    // cover the whole result screen, so tests that tap its buttons wait 3 seconds more.
    void Win() {
        Hub().Outcome().MarkFinished();
        Hub().LevelCompleted();
        game->Wait(0.5);
    }
    // Waits longer than Win, because its caller looks for the header and the buttons of the fail
    // screen right afterwards.
    void Lose() {
        Hub().LevelFail();
        game->Wait(1.5);
    }
    // Enters past the menu and so past its fee: a balance of 300 is still 300 after a replay begun
    // here.
    void StartPro(int index) {
        ChallengeLevelController::Instance()->SetGameForChallangeLevel(index);
        game->Until("OnChallangeLevelLoaded", 5);
        playtest::Bot(*game).ClearTheView();
    }
    /// Leaves the result and waits for the next level, of whichever kind.
    void Leave(const std::string& button) {
        Play("tap " + button);
        // While the next scene loads there may be no hub, so it is asked for before each use. A
        // fresh outcome alone is not enough, as the level must also be ready for its first touch.
        game->WaitFor(
            [] { return GameStatusHandler::Instance() && !Hub().Outcome().IsEnded() && Hub().IsAwaitingFirstTouch(); },
            10);
        game->Wait(0.5);
        // Some callers check that the challenge menu has opened, so it must not be cleared away
        // here. With the menu open, only popups over it are tapped off, three at most.
        if (!Shows("CHALLENGES")) return playtest::Bot(*game).ClearTheView();
        for (int popups = 0; popups < 3 && game->TryTap("PopupBackground"); ++popups) game->Wait(0.6);
    }
    template <class Panel>
    static Panel& Screen() {
        // Finds hidden panels too, so a test may fetch one before it is shown. The result is
        // dereferenced unchecked: the panel has to be somewhere under the UI manager.
        return *UIManager::Instance()->GetComponentInChildren<Panel>(Inactive::Include);
    }
    static GameStatusHandler& Hub() { return *GameStatusHandler::Instance(); }
    static float Balance() { return Currency::Instance().CurrentCurrency(); }
    static ChallengeLevelStatusData Pro(int index) { return Stored::GetChallengeLevelStatusData(index); }
    // Looks through inactive tabs as well, so rows count even while their tab is not selected.
    // Without a tab of that type the list is empty.
    static std::vector<ChallengeLevelRow*> Rows(ChallengeLevelTabType type) {
        std::vector<ChallengeLevelRow*> rows;
        for (ChallengeLevelTab* tab :
             UIManager::Instance()->GetComponentsInChildren<ChallengeLevelTab>(Inactive::Include)) {
            if (tab->Type() != type) continue;
            for (const Ref<ChallengeLevelRow>& row : tab->Rows()) rows.push_back(row.Get());
        }
        return rows;
    }
};

TEST_F(SpecialLevelsTest, AProLevelCostsItsFeeUsesItsLivesPaysItsPrizeOnceAndLeadsBackToTheMenu) {
    Begin(10, 1000);
    Play("tap ChallengeLevels");
    Photograph("challenge-menu");
    Play("tap Close\ntap ChallengeLevels");
    // Closing and opening again doubles the clicks and the openings, while the unlock must still
    // be reported a single time.
    EXPECT_EQ(Reported("pro_button_clicked").size(), 2u);
    EXPECT_EQ(Reported("pro_UI_opened").size(), 2u);
    ASSERT_EQ(Reported("pro_level_unlocked").size(), 1u) << "once for each level";
    EXPECT_EQ(Reported("pro_level_unlocked")[0].Get("pro_level_id", 0), 500);
    EXPECT_TRUE(Shows("AT 20 LVL"));

    Play("tap Play");
    game->Until("OnChallangeLevelLoaded", 5);
    game->Wait(0.5);
    // The fee of 150 is gone from the 1000, and entering has already taken the first of three
    // lives, before any loss.
    EXPECT_EQ(Balance(), 850);
    EXPECT_EQ(Pro(0).LivesLeft, 2);
    EXPECT_TRUE(Shows("LIVES") && Shows("2"));
    Photograph("challenge-ingame");

    // Since entry takes a life, the first loss finds 2 left, and each retry takes another: 2, 1,
    // 0. At 0 the retry gives way to the offer of more lives.
    const std::pair<int, const char*> losses[] = {{2, "2 LIVES LEFT!"}, {1, "1 LIVE LEFT!"}, {0, "NO LIVES LEFT!"}};
    for (const auto& [lives, header] : losses) {
        Lose();
        EXPECT_TRUE(Shows(header)) << header;
        EXPECT_TRUE(Pro(0).Failed);
        EXPECT_EQ(CanTap("Retry"), lives > 0);
        EXPECT_EQ(CanTap("MoreLives"), lives == 0);
        if (lives == 2) Photograph("challenge-fail");
        if (lives > 0) Leave("Retry");
    }
    Photograph("challenge-fail-no-lives");
    // The ad's result has to be set before Leave taps the button that shows the ad. Afterwards the
    // level stands at 2 lives, as after a first entry.
    Play("ads finished");
    Leave("MoreLives");
    EXPECT_EQ(Pro(0).LivesLeft, 2);
    EXPECT_EQ(ChallengeLevelController::Instance()->GetChallangeLevelId(), 500);

    const int tasks = game->EventCount("OnTaskProgressed");
    Win();
    EXPECT_GT(game->EventCount("OnTaskProgressed"), tasks);
    game->Wait(3);
    EXPECT_TRUE(Shows("300"));
    Photograph("challenge-success");
    // Taken after the win and before leaving the result, so the difference is the prize alone, and
    // shows that it is paid on the way out.
    const float beforePrize = Balance();
    Leave("NoThanks");
    EXPECT_EQ(Balance() - beforePrize, 300);
    EXPECT_TRUE(Pro(0).Success && Pro(0).RewardClaimed && !Pro(0).Failed);
    EXPECT_TRUE(Shows("CHALLENGES")) << "the next normal level opens the menu";
    EXPECT_TRUE(CanTap("PlayAgain"));
    Photograph("challenge-menu-won");
    Play("tap Close");
    LevelLoader::Instance().LoadLevelScene();
    game->Until("OnNextLevelLoaded", 5);
    game->Wait(0.5);
    EXPECT_FALSE(Shows("CHALLENGES")) << "but only once";
}

TEST_F(SpecialLevelsTest, PlayInTheInvitationAfterAWinPassesTheWonLevelFirstAndOpensTheMenu) {
    Begin(10, 0, {{"pro_level_popup", "true"}});
    Win();
    // The wait only gives the popup time to come; the assertion after it is what fails the test if
    // it does not.
    game->WaitFor([this] { return Popup() == "ChallengeLevelPopUpPanel"; }, 5);
    ASSERT_EQ(Popup(), "ChallengeLevelPopUpPanel");
    EXPECT_EQ(Reported("pro_popup_seen").size(), 1u);
    Photograph("challenge-invitation");
    Play("tap Play");
    game->Until("OnNextLevelLoaded", 5);
    game->Wait(0.5);
    // The player stood at 10 and won, so 11 means that the win was passed before the menu opened.
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 11);
    EXPECT_TRUE(Shows("CHALLENGES"));
    StartAndWait();
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 11) << "passed once, also after a restart";
    EXPECT_EQ(Popup(), "") << "once at each level";
}

TEST_F(SpecialLevelsTest, TheMultipliedPrizeIsTakenOnlyAfterAFinishedAd) {
    const std::tuple<const char*, bool> cases[] = {
        {"skipped", false}, {"failed", false}, {"unavailable", false}, {"finished", true}};
    for (const auto& [ads, isPaid] : cases) {
        SCOPED_TRACE(ads);
        // Has to come before Begin. A win that the last case left unclaimed would be paid at the
        // next start, and the balance would then be 300 where 0 is expected.
        Stored::SetChallengeLevelStatus({.Index = 0});
        Begin(10, 0);
        StartPro(0);
        Play(fmt::format("ads {}", ads));
        Win();
        game->Wait(3);
        Play("tap ClaimBonus");
        // Read between the tap and the wait, while the result screen is still up, since a paid
        // claim goes on to the next level. At a multiplier of 3 the balance must reach 900.
        const int multiplier = Screen<ChallengeLevelSuccessPanel>().challengeLevelDynamicBar->GetCurrentMultiplier();
        Play("wait 2");
        if (!isPaid) {
            EXPECT_EQ(Balance(), 0);
            EXPECT_FALSE(Pro(0).RewardClaimed) << "nothing is stored before the ad has finished";
            EXPECT_TRUE(CanTap("ClaimBonus") && CanTap("NoThanks")) << "both buttons can be used again";
            continue;
        }
        game->WaitFor([] { return GameStatusHandler::Instance() && Hub().IsAwaitingFirstTouch(); }, 5);
        EXPECT_EQ(Balance(), 300.f * float(multiplier));
        EXPECT_TRUE(Pro(0).RewardClaimed);
    }
}

TEST_F(SpecialLevelsTest, AWinLeftOnItsResultIsPaidAtTheNextStartAndAReplayPaysOnlyThroughTheAd) {
    Begin(10, 0, {{"pro_level_popup", "true"}});
    StartPro(0);
    Win();
    game->Wait(3);
    // The result was never left, so the prize is still unclaimed when the game starts again. The
    // second restart below shows that the claim is stored along with the payment.
    StartAndWait();  // As after a kill.
    EXPECT_EQ(Balance(), 300) << "the plain prize";
    EXPECT_TRUE(Pro(0).Success && Pro(0).RewardClaimed && !Pro(0).Failed);
    StartAndWait();
    EXPECT_EQ(Balance(), 300) << "once";

    ChallengeLevelStatusData status = Pro(0);
    // Gives the replay a worse record to beat. Pro returns a copy, so the change takes effect only
    // when it is stored again.
    status.BestInputCount = 2;
    Stored::SetChallengeLevelStatus(status);
    StartPro(0);
    Win();
    game->Wait(3);
    EXPECT_TRUE(Reported("pro_popup_seen").empty()) << "no invitation over a pro level's result";
    Leave("NoThanks");
    EXPECT_EQ(Balance(), 300) << "closing pays nothing again";
    EXPECT_EQ(Pro(0).BestInputCount, 1) << "one throw beats two";

    StartPro(0);
    Win();
    game->Wait(3);
    while (game->TryTap("PopupBackground")) game->Wait(0.6);  // The offer of an upgrade for an ad.
    const ChallengeLevelDynamicBar& bar = *Screen<ChallengeLevelSuccessPanel>().challengeLevelDynamicBar;
    // Waits for 3 so that the claim is surely worth more than the plain prize. The bar may move on
    // before the tap lands, so the value is read again after it and merely has to exceed 1. At 3
    // the balance ends at 300 + 900 = 1200.
    game->WaitFor([&] { return bar.GetCurrentMultiplier() == 3; }, 3);
    Play("tap ClaimBonus");
    const int multiplier = bar.GetCurrentMultiplier();
    EXPECT_GT(multiplier, 1);
    game->WaitFor([] { return GameStatusHandler::Instance() && !Hub().Outcome().IsEnded(); }, 10);
    EXPECT_EQ(Balance(), 300.f + 300.f * float(multiplier)) << "the ad pays the multiplied prize again";
}

TEST_F(SpecialLevelsTest, RowsNeedEveryListAndTheModeAndTabsNeedPuzzles) {
    const std::tuple<const char*, std::string, std::string, size_t, size_t> cases[] = {
        // Remote values stay for the later cases.
        {"pro levels off", "pro_level_mode", "false", 0, 0},
        {"the defaults", "pro_level_mode", "true", 5, 0},
        {"puzzles on", "puzzle_levels_data", kPuzzlesOn, 5, 5},
        {"two fees", "pro_level_fees", "150,300", 2, 5},
    };
    for (const auto& [name, key, value, proRows, puzzleRows] : cases) {
        SCOPED_TRACE(name);
        Begin(10, 1000, {{key, value}});
        UIManager::Instance()->ShowChallengeLevelPanel();
        game->Wait(0.5);
        // Two fees leave two pro rows although the other lists are longer, because a row needs its
        // entry in each of them. The puzzle rows stay at 5 in that case, as the case before it
        // switched them on.
        EXPECT_EQ(Rows(ChallengeLevelTabType::CHALLENGE_LEVELS).size(), proRows);
        EXPECT_EQ(Rows(ChallengeLevelTabType::PUZZLE_LEVELS).size(), puzzleRows);
        auto& menu = Screen<ChallengeLevelPanel>();
        // The second swipe checks the end of the tabs: with puzzles the selection stays at 1 and
        // does not run on to 2, and without them it stays at 0.
        menu._swipeDetector->OnSwipe.Emit(SwipeDetectorDirection::Left);
        menu._swipeDetector->OnSwipe.Emit(SwipeDetectorDirection::Left);
        EXPECT_EQ(menu.SelectedTab(), puzzleRows > 0 ? 1 : 0) << "a swipe reaches only a tab that is there";
        EXPECT_EQ(CanTap("PUZZLETab"), puzzleRows > 0);
        EXPECT_FALSE(CanTap("ProLevelTest")) << "only for a debugger";
        if (puzzleRows > 0) {
            game->Wait(0.5);
            Photograph("challenge-menu-puzzles");
            menu._swipeDetector->OnSwipe.Emit(SwipeDetectorDirection::Right);
            EXPECT_EQ(menu.SelectedTab(), 0);
        }
    }
}

TEST_F(SpecialLevelsTest, TheFreeTestStartIsThereOnlyForADebugger) {
    Begin(10, 1000, {{"debugger_active", "true"}});
    UIManager::Instance()->ShowChallengeLevelPanel();
    game->Wait(0.5);
    Play("tap ProLevelTest");
    game->Until("OnChallangeLevelLoaded", 5);
    // An entry through the Play button would leave 850 and 2 lives here.
    EXPECT_EQ(Balance(), 1000) << "no fee";
    EXPECT_EQ(Pro(0).LivesLeft, 3) << "and no life taken";
}

TEST_F(SpecialLevelsTest, TheMoveBudgetDrawsALineBetweenMovesAndTheNextAimAfterItLoses) {
    // The first number of each list is the budget of pro level 0. Lines stand between moves, so 5
    // moves have 4 lines, 1 move has none, and 0 moves must give none as well, not a negative
    // count.
    const std::tuple<const char*, int, size_t> cases[] = {{"5,4,4,3,4", 5, 4}, {"0,4,4,3,4", 0, 0}, {"1", 1, 0}};
    for (const auto& [inputs, budget, lines] : cases) {
        SCOPED_TRACE(inputs);
        Begin(10, 0, {{"pro_level_input_active", "true"}, {"pro_level_inputs", inputs}});
        StartPro(0);
        auto& panel = Screen<ChallengeLevelInGamePanel>();
        EXPECT_EQ(panel.MoveCount(), budget);
        EXPECT_EQ(panel.moveCountPanelLineParent->transform.Children().size(), lines);
        if (budget == 5) Photograph("challenge-moves");
        if (budget == 0) Play("touch 0.5 0.55");  // The first touch aims, and so loses at once.
        // A throw may win the level before the budget is used up, so the loop also ends once no
        // aim is possible.
        for (int move = 0; move < budget && playtest::Bot::CanAim(); ++move) {
            playtest::Bot(*game).Throw(0);
            game->WaitFor([] { return playtest::Bot::CanAim() || Hub().Outcome().IsEnded(); }, 20);
        }
        EXPECT_TRUE(game->WaitFor([] { return Hub().Outcome().IsEnded(); }, 10))
            << "the aim after the last move loses, unless the level was won";
    }
}

TEST_F(SpecialLevelsTest, ABossLevelComesOnItsScheduleRunsAgainstItsClockAndPaysOnce) {
    Begin(
        2, 0,
        {{"level_funnel_json_2",
          R"({"LevelFunnel": [1, 2, 3, 4, 5], "LoopLevelFunnel": [5], "BossStartLevel": 2, "BossLevelShowInterval": 1})"}});
    // Level 2 itself brings no invitation; it comes at level 3, after the win.
    EXPECT_EQ(Popup(), "");
    Win();
    game->Wait(3);
    Play("tap NoThanks");
    game->Until("OnNextLevelLoaded", 5);
    game->Wait(1.5);
    EXPECT_EQ(LevelSystem::GetLevelIndex(), 3);
    EXPECT_EQ(Popup(), "BossLevelPopupPanel");
    EXPECT_EQ(Reported("boss_level_popup_seen").size(), 1u);
    EXPECT_TRUE(Shows("50"));
    Photograph("boss-invitation");
    Play("tap Accept");
    game->Until("OnBossLevelLoaded", 5);
    game->Wait(0.5);
    EXPECT_TRUE(Shows("1:00"));
    Photograph("boss-ingame");

    auto& clock = Screen<BossLevelIngamePanel>();
    playtest::Bot(*game).Throw(0);
    // The throw gets the level under way first. Cutting the clock to half a second then saves
    // waiting out the minute, and the one second wait has to leave it at exactly 0, not below.
    clock.RemainingTime = 0.5f;
    game->Wait(1);
    EXPECT_EQ(clock.RemainingTime, 0);
    EXPECT_TRUE(Hub().Outcome().IsEnded() && !Hub().Outcome().IsWon()) << "out of time";
    game->Wait(1);
    EXPECT_TRUE(Shows("+15 SEC"));
    Photograph("boss-fail");
    Play("ads finished\ntap Revive\nwait 1.5");
    // The clock stood at 0, so all 15 seconds come from the revive. The tolerance matches the 1.5
    // seconds waited since the tap.
    EXPECT_NEAR(clock.RemainingTime, 15, 1.5) << "the revive adds what it offered";
    EXPECT_TRUE(Shows("0:14") || Shows("0:15"));

    Win();
    game->Wait(1);
    while (game->TryTap("PopupBackground")) game->Wait(0.6);
    Photograph("boss-success");
    // The second tap must not pay again: the balance below is 50, not 100.
    Play("tap Claim\ntap Claim");
    game->Until("OnNextLevelLoaded", 5);
    EXPECT_EQ(Balance(), 50);
    EXPECT_EQ(BossLevelsController::Instance()->GetCompletedBossLevelIDs(), std::vector{316});
    EXPECT_FALSE(BossLevelsController::Instance()->IsLoadingBossLevel);
}

TEST_F(SpecialLevelsTest, TheReviveOfferIsWhatTheReviveAddsAndARatioBelowOneCountsAsOne) {
    // The offer is the total divided by the ratio, made only while less than that remains. 60 / 4
    // gives 15, so 10 seconds left get 15 and 20 get nothing. 50 / 4 is 12.5: 12.2 still lies
    // below it, so the check uses the uncut value, while the offer itself is cut to 12. A ratio of
    // 0 counts as 1 and offers the full 60.
    const std::tuple<const char*, float, int, int> cases[] = {
        {"4", 10, 60, 15}, {"4", 20, 60, 0}, {"4", 12.2f, 50, 12}, {"4", 0, 60, 15}, {"0", 10, 60, 60}};
    for (const auto& [ratio, remaining, total, added] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", ratio, remaining, total));
        StartAt(1, 0, {{"BossLevelTimeRwRatio", ratio}, {"BossLevelTimeRwCheckRatio", ratio}});
        EXPECT_EQ(BossLevelReviveSeconds(remaining, total), added);
    }
    // Fractions are dropped, not rounded, and seconds are padded to two digits: 75.9 reads 1:15
    // and 9.5 reads 0:09.
    for (const auto& [seconds, text] : {std::pair{75.9f, "1:15"}, {9.5f, "0:09"}, {0.f, "0:00"}})
        EXPECT_EQ(BossLevelIngamePanel::FormatTime(seconds), text);
}

// The parameter is the puzzle's index, used both to start it and to look up its stored status.
class PuzzleLevelTest : public SpecialLevelsTest, public testing::WithParamInterface<int> {};

TEST_P(PuzzleLevelTest, TheBotSolvesItWithItsOneMove) {
    Begin(10, 0, {{"puzzle_levels_data", kPuzzlesOn}});
    const int levelBefore = LevelLoader::Instance().GetActiveLevelID();
    ChallengeLevelController::Instance()->SetGameForPuzzleLevel(GetParam());
    game->Until("OnPuzzleLevelLoaded", 5);
    // The loader goes on naming the normal level while a puzzle is being played.
    EXPECT_EQ(LevelLoader::Instance().GetActiveLevelID(), levelBefore);
    game->Wait(0.5);
    Photograph(fmt::format("puzzle-{}", GetParam()));
    playtest::Bot bot(*game);
    // Must be set before PlayLevel, which runs it in the middle of the level.
    bot.afterFirstThrow = [&] {
        game->Wait(1.5);
        Photograph(fmt::format("puzzle-{}-play", GetParam()));
    };
    EXPECT_TRUE(bot.PlayLevel().isWon);
    game->Wait(3);
    Leave("NoThanks");
    EXPECT_TRUE(Stored::GetPuzzleLevelStatusData(GetParam()).Success);
}

// The end of the range is not included, so this plays indices 0 to 4.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleLevelTest, testing::Range(0, 5));

}  // namespace
}  // namespace vorrkal
