/*
 * Plays the advertisement policy and the analytics around it against a local ad provider and a
 * test server. A test may first script the backend, then starts the game with remote settings,
 * asks for ads and compares the results that arrive on the event bus with what was reported and
 * logged. Preferences carry over from one start to the next within a test, and several tests build
 * on that. The later tests feed revenue, levels and play time to the reporters, and the last one
 * checks the condition language by itself.
 */
#include "engine/storage/Prefs.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/ads/AdvertisementHandler.h"
#include "services/ads/LocalAdProvider.h"
#include "services/analytics/Condition.h"
#include "services/analytics/MilestoneReporters.h"
#include "services/analytics/Quillbex.h"
#include "services/analytics/QuillbexAnalyticsReporter.h"
#include "services/analytics/TamberEventUtils.h"
#include "services/sdk/QuillbexCore.h"
#include "support/GameTest.h"
#include "support/TestServer.h"

namespace vorrkal {
namespace {

using playtest::Ads;
using testing::ElementsAre;
using testing::IsEmpty;
using enum TBRewardedAdResult;

AdvertisementHandler& Policy() { return *AdvertisementHandler::Instance(); }

class AdsTest : public support::GameTest {
protected:
    // The passed levels go into the preferences before the game starts, so that it starts with
    // them. Results are heard only from 3 s on, so whatever the start itself brings does not
    // count.
    void Start(const Remote& remote = {}, int levelsPassed = 1) {
        Prefs::SetInt("virtualLevel", levelsPassed);
        StartGame(remote);
        RunSeconds(3);
        Hear<GameEvents::OnInterstitialAdResult>();
        Hear<GameEvents::OnRewardedAdResult>();
    }
    template <class Record>
    void Hear() {
        // The subscription belongs to no owner, as the fixture has no lifetime to tie it to.
        Bus().Subscribe<Record>(Owner::None(), [this](const Record& ad) { results.push_back(ad.Result); });
    }
    /// The results that follow from the request.
    std::vector<TBRewardedAdResult> Ask(void (AdvertisementHandler::*show)()) {
        (Policy().*show)();
        RunSeconds(1);
        // Hands the results over and empties the list in one step, so the next request sees only
        // its own.
        return std::exchange(results, {});
    }
    std::string WatchRewarded() {
        std::string calls;
        // Each callback adds its word, so the returned text shows which ones ran, in which order
        // and how often.
        Policy().ShowRewarded(RewardedAdCategory::Level, RewardedAdSource::NormalLevel, "revive", *game,
                              {[&] { calls += "finished "; }, [&] { calls += "skipped "; }, [&] { calls += "failed "; },
                               [&](bool has) { calls += has ? "has " : "none "; }});
        RunSeconds(1);
        // A rewarded ad's result lands in the same list as an interstitial's. It is dropped here,
        // or the next Ask would return it too.
        results.clear();
        return calls;
    }
    // Has to be called before the game starts, as the addresses and keys are passed through the
    // options. The first answer carries the settings under test, and events and transactions get
    // an empty one.
    void UseBackend(const Json& openResponse) {
        server.On("/v3/open", {{.body = openResponse.Dump()}});
        for (const char* path : {"/v3/event", "/v3/transaction"}) server.On(path, {{}});
        options.settings = {{"VORRKAL_BACKEND_URL", server.Url()},
                            {"VORRKAL_GAME_ID", server.kGameId},
                            {"VORRKAL_GAME_SECRET", server.kSecret}};
    }

    static constexpr auto kSuccess = &AdvertisementHandler::ShowSuccessInterstitial;
    std::vector<TBRewardedAdResult> results;
    support::TestServer server;
};

TEST_F(AdsTest, InterstitialsKeepTheLevelThresholdAndTheCoolDown) {
    Start({}, 0);
    // With no level passed the ad after a success is held back, while the one after a restart is
    // shown. Nothing is reported as not shown, since that report belongs to the cool-down.
    EXPECT_THAT(Ask(kSuccess), ElementsAre(Skipped));
    EXPECT_THAT(Ask(&AdvertisementHandler::ShowRestartInterstitial), ElementsAre(Finished));
    EXPECT_THAT(Reported("ad_not_shown"), IsEmpty());

    Start();  // The stamp outlasts the program.
    RunSeconds(28);
    EXPECT_THAT(Ask(kSuccess), ElementsAre(Skipped));
    EXPECT_EQ(Reported("ad_not_shown").at(0).Get("interstitial_interval", 0), 30);
    // These 3 s and the second that Ask runs carry the time over the 30 s interval.
    RunSeconds(3);
    EXPECT_THAT(Ask(kSuccess), ElementsAre(Finished));

    // A stamp that cannot be read must not block ads. The result is Failed and not Skipped, which
    // shows that the ad was really tried.
    Prefs::SetString("lastInterstitialUsedTime", "rubbish");
    game->SetAds(Ads::Failed);
    EXPECT_THAT(Ask(&AdvertisementHandler::ShowFailInterstitial), ElementsAre(Failed));
}

TEST_F(AdsTest, ARewardedAdAnswersOnceAndRestartsTheCoolDownUnlessItFails) {
    // The third value is what an interstitial gives right afterwards: Skipped when the rewarded ad
    // restarted the cool-down, Finished when it did not. An ad that is not there answers `none`
    // and calls nothing else.
    const std::tuple<Ads, const char*, TBRewardedAdResult> cases[] = {{Ads::Finished, "has finished ", Skipped},
                                                                      {Ads::Skipped, "has skipped ", Skipped},
                                                                      {Ads::Failed, "has failed ", Finished},
                                                                      {Ads::Unavailable, "none ", Finished}};
    Start();
    for (const auto& [mode, calls, nextInterstitial] : cases) {
        // Without this the cool-down left by the case before would decide the result of this one.
        Prefs::DeleteKey("lastInterstitialUsedTime");
        game->SetAds(mode);
        EXPECT_EQ(WatchRewarded(), calls);
        // The mode applies to interstitials as well, so it goes back to Finished before one is
        // asked for.
        game->SetAds(Ads::Finished);
        RunFrames(2);
        EXPECT_THAT(Ask(kSuccess), ElementsAre(nextInterstitial)) << calls;
    }
    EXPECT_EQ(Reported("ad_is_not_ready").size(), 1u);
    EXPECT_EQ(log.Count("Watched 1 Rewarded"), 1);
}

TEST_F(AdsTest, RemoteSwitchesAndTheNoAdsRewardChangeThePolicy) {
    Start({{"rw_not_reset_inter_active", "true"}});
    EXPECT_TRUE(LocalAdProvider::Instance().IsBannerShown());
    WatchRewarded();
    // Right after a rewarded ad this would be Skipped, but the switch keeps that ad from
    // restarting the cool-down.
    EXPECT_THAT(Ask(kSuccess), ElementsAre(Finished));

    Start({{"new_interstitial_active", "true"}});
    WatchRewarded();
    // No interstitial was asked for here. The one shown came along with the rewarded ad.
    EXPECT_EQ(AdsShown("interstitial").size(), 1u);

    PlayerPrefsController::SetNoAdsRewardActive(true);
    // The reward needs an end that is still ahead, so it is set to tomorrow before the start.
    PlayerPrefsController::SetNoAdsRewardEndTime(DateTime::Now().AddDays(1));
    Start({{"new_leaderboard_noAds_reward_active", "true"}});
    // The reward takes away interstitials and the banner, but a rewarded ad is still there for the
    // player who wants it.
    EXPECT_EQ(WatchRewarded(), "has finished ");
    EXPECT_THAT(AdsShown("interstitial"), IsEmpty());
    EXPECT_FALSE(LocalAdProvider::Instance().IsBannerShown());

    Prefs::SetInt("creative_disable_ads_enabled", 1);
    Start({{"admin_panel_active", "true"}});
    // The reward is given at once and no ad is shown. The finish is called before the
    // availability, the other way round from a real ad.
    EXPECT_EQ(WatchRewarded(), "finished has ");
    EXPECT_THAT(AdsShown("rewarded"), IsEmpty());
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterGrowingWaitsEvenWithABadList) {
    StartGame({{"retry_periods", "2,soon"}});
    game->SetAds(Ads::Unavailable);
    RunSeconds(35);
    std::vector<int> waits;
    double last = 0;
    for (const Json& line : output) {
        // Turns the times of the requests into the gaps between them. The first gap is counted
        // from 0.
        if (line.Get("analytics", "") == "OnInterstitialRequested")
            waits.push_back(RoundToInt(line.Get("t", 0.0) - std::exchange(last, line.Get("t", 0.0))));
    }
    // The waits double up to 16 and then the list from the settings takes over with its 2. They
    // add up to 33 s, which is why the test runs for 35.
    EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 2));
    // The unreadable `soon` is dropped with a single line in the log, however many retries follow.
    EXPECT_EQ(log.Count("retry_periods"), 1);
}

TEST_F(AdsTest, TheBidFloorLoadsEveryTierAndShowsTheHighest) {
    UseBackend(Json::Parse(R"({"ad_config":{"bidfloor_enabled":true,"bidfloor_int_enabled":true}})"));
    Start({{"tb_custom_rewarded_ad_unit_id_android", "own"}});
    const auto units = [this](const char* event) {
        std::vector<std::string> found;
        for (const Json& params : Reported(event)) found.push_back(params.Get("adUnitId", ""));
        return found;
    };
    EXPECT_THAT(units("OnInterstitialLoadedEvent"),
                ElementsAre("interstitial-high", "interstitial-mid", "interstitial-normal"));
    // A custom unit takes the place of the rewarded tiers, so a single one is loaded.
    EXPECT_THAT(units("OnRewardedVideoLoadedEvent"), ElementsAre("own"));
    Ask(kSuccess);
    // With three tiers loaded, the one shown and dismissed is the highest.
    EXPECT_THAT(units("OnInterstitialDismissedEvent"), ElementsAre("interstitial-high"));
}

TEST_F(AdsTest, WithAdsDisabledTheGameStopsWaitingForThem) {
    UseBackend(Json::Parse(R"({"internal_config":{"ads_disabled":true}})"));
    Start();
    EXPECT_EQ(game->EventCount("OnTamberAdsSdkInitialized"), 0);
    // The event has not come after the 3 s of the start and must come within 2.1 s more, so the
    // game gives up waiting after about 5 s.
    game->Until("OnTamberAdsSdkInitialized", 2.1);
    EXPECT_EQ(WatchRewarded(), "none ");
}

TEST_F(AdsTest, AnAppOpenAdFollowsALongAbsence) {
    Start({{"app_open_ads_enabled", "true"}, {"app_open_ad_unit_id_android", "open"}, {"app_open_delay_hour", "0"}});
    // One absence on either side of 30 s. The first must show nothing, so the count after the
    // second is 1.
    for (const int away : {29, 31}) {
        app->SetPaused(true);
        RunSeconds(away);
        app->SetPaused(false);
        EXPECT_EQ(AdsShown("app_open").size(), away > 30 ? 1u : 0u);
    }
}

TEST_F(AdsTest, TheLocalCardsEndByAFingerOrByTheirCountdown) {
    Start();
    game.reset();  // It would end the ads itself.
    const auto showRewarded = [] {
        Policy().ShowRewarded(RewardedAdCategory::Other, RewardedAdSource::Other, "chest");
    };
    showRewarded();
    // The skip button has to be there before the countdown is over, since a tap on it must end the
    // ad as Skipped.
    RunSeconds(1.9);
    EXPECT_TRUE(TapButton("SkipAd"));
    RunSeconds(1);
    showRewarded();
    // The countdown must not run on a tween, or this call would leave the card standing for ever.
    tween::KillAll();  // As a level reload does.
    RunSeconds(2.2);
    Policy().ShowInterstitial(InterstitialAdSource::Other);
    RunSeconds(9);
    EXPECT_TRUE(TapButton("CloseAd"));
    RunSeconds(1);
    // In order: the rewarded ad skipped by a finger, the one that ran out by itself, and the
    // interstitial closed by a finger.
    EXPECT_THAT(results, ElementsAre(Skipped, Finished, Finished));
    EXPECT_FALSE(FindReachableButton("CloseAd"));
}

TEST_F(AdsTest, RevenueFeedsTheMilestonesTheForwardingAndTheBackendsConditions) {
    // The first condition is broken on purpose. It must not keep the second from being checked.
    UseBackend(Json::Parse(R"({"internal_config":{"dynamic_events_enabled":true},"dynamic_events":[
        {"token":"broken","condition":"ltv >"},{"token":"rich00","condition":"ltv >= 2 && level < 5"}]})"));
    Start({{"rev_fw_threshold", "2"}});
    // The amounts are exact in binary and add up to exactly 3, so the sum can be compared without
    // a tolerance.
    for (const double revenue : {0.5, 2.25, 0.125, 0.125})
        LocalAdProvider::Instance().onNotice.Emit({.kind = AdNotice::RevenuePaid, .revenue = revenue});

    EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue(), 3);
    // The revenue passes 2 with the second payment, at 2.75, and stays above it for two more. The
    // milestone and the token are still sent once each.
    EXPECT_EQ(log.Count("Attribution event"), 2);
    EXPECT_EQ(log.Count("Attribution event: qv0002"), 1);
    EXPECT_EQ(Prefs::GetString("TB_Sent_Tokens"), "rich00");
    const auto forwards = Reported("fb_revenue_forwarding");
    ASSERT_EQ(forwards.size(), 2u);
    // One payment of 0.125 is below the threshold of 0.2, so it is kept until the next one makes
    // 0.25.
    EXPECT_EQ(forwards[1].Dump(), R"({"lifetime_revenue":3.0,"revenue_to_send":0.25,"frequency":0.2,"threshold":0.2})");
}

TEST_F(AdsTest, MilestonesAreSentOnlyAtTheirOwnValues) {
    // Level 10 counts for both reporters and 120 for the second alone. Levels 11 and 110 lie
    // between the milestones and send nothing.
    for (const int level : {10, 11, 110, 120}) {
        AdjustAnalyticsReporter::RaiseLevelCompleted(level);
        FacebookAnalyticsReporter::ReportLevelCompleted(level);
    }
    // 599 s is still minute 9, while 610 and 620 s both fall in minute 10, which must be sent
    // once.
    for (const float seconds : {599.f, 610.f, 620.f}) {
        PlayerPrefsController::SetTimeSpentInApp(seconds);
        AdjustAnalyticsReporter::ReportTimeSpentInApp();
    }
    // One more than the ten that make the milestone, to see that the eleventh sends nothing.
    for (int i = 0; i < 11; ++i) TamberEventUtils::GetInstance().OnInterstitialWatched();
    EXPECT_THAT(log.lines, ElementsAre("Attribution event: lv0010", R"(App event: Completed Level 10 {"Level":10})",
                                       R"(App event: Completed Level 120 {"Level":120})", "Attribution event: mn0010",
                                       "Attribution event: qf0010"));
}

TEST_F(AdsTest, TheBackendGetsFourParametersOfEachKindAndNoFloats) {
    UseBackend(Json::Object());
    Prefs::SetFloat("currency", 7.9f);
    StartGame();
    // The backend has four places for whole numbers, so `e`, the fifth, is left out. The float
    // `lost` goes to the log but not to the backend, while the double `x` goes to both.
    Analytics::SendEvent("probe",
                         {{"a", 1}, {"lost", 1.5f}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"x", 0.5}, {"s", "text"}});
    Analytics::ReportCurrencyTransaction(-120, "shop_upgrade");
    ASSERT_TRUE(game->WaitFor([this] { return !server.Received("/v3/transaction").empty(); }, 20));

    const Json transaction = server.Received("/v3/transaction")[0].Record();
    EXPECT_EQ(transaction.Get("amount", 0), -120);
    // The balance of 7.9 is cut down to 7, not rounded up.
    EXPECT_EQ(transaction.Get("final_amount", 0), 7);
    std::string probe;
    for (const auto& request : server.Received("/v3/event")) {
        // The game sends events of its own to the same address, so the right one is picked by its
        // type.
        if (request.Record().Get("type", "") == "probe") probe = request.Record().Dump();
    }
    // `d` in the fourth place shows that the float before `b` used up no place.
    EXPECT_THAT(probe, testing::HasSubstr(
                           R"("key_int4":"d","value_int4":4,"key_double1":"x","value_double1":0.5,"key_double2":"")"));
    EXPECT_THAT(probe, testing::HasSubstr(R"("key_string1":"s","value_string1":"text")"));
    EXPECT_EQ(log.Count("probe : Level - 1, a - 1, lost - 1.5, b - 2"), 1);
}

TEST(Conditions, BindAndBeforeOrAndRefuseRubbish) {
    const ConditionVariables variables{{"level", 10}};
    // With level 10 this reads as true || (false && false), which is true. The brackets in the
    // next line make it (true || false) && false, which is false.
    EXPECT_TRUE(EvaluateCondition("level==10 || level<3 && level>20", variables));
    EXPECT_FALSE(EvaluateCondition("(level==10 || level<3) && level>20", variables));
    // In turn: nothing at all, no comparison, an unknown variable, a bracket too many, and nesting
    // so deep that it must be refused before it uses up the stack.
    for (const std::string& text : {std::string(), std::string("level"), std::string("coins > 1"),
                                    std::string("level > 1)"), std::string(100000, '(')})
        EXPECT_THROW(EvaluateCondition(text, variables), FormatError);
}

}  // namespace
}  // namespace vorrkal
