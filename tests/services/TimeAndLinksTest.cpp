/*
 * Moves a simulated clock, which starts at 10:00 on 16 December 2026, and checks what follows from
 * it: server time, countdown texts and callbacks, play time and login days. Launch links are
 * checked in the same way, by restarting with other options. Saved values outlast a restart, so
 * the rows of some tables depend on the rows before them.
 */
#include "engine/canvas/Text.h"
#include "foundation/prefs/PlayerPrefsController.h"
#include "services/sdk/ProcessDeepLinkManager.h"
#include "services/time/RemainingTimeText.h"
#include "services/time/TamberTime.h"
#include "services/time/TimeEventController.h"
#include "support/TestServer.h"

namespace vorrkal {
namespace {

using ServerTimeTest = support::BackendTest;
using TimeAndLinksTest = support::AppTest;

TEST_F(ServerTimeTest, TheDateHeaderIsReadAsLocalTimeAndAnythingElseGivesTheDevicesTime) {
    options.utcOffsetSeconds = 3 * 3600;
    // The header's 01:00 is local time at an offset of three hours, so it becomes 22:00 of the day
    // before. The usual HTTP date form is not read, and a status of 500 rules out even a readable
    // header; both leave the device's 10:00.
    const std::tuple<int, std::string, std::string> cases[] = {{200, "12/18/2026 01:00:00", "12/17/2026 22"},
                                                               {200, "Fri, 18 Dec 2026 01:00:00 GMT", "12/16/2026 10"},
                                                               {500, "12/18/2026 01:00:00", "12/16/2026 10"}};
    for (const auto& [status, header, expected] : cases) {
        server.On("/v2/time", {{.status = status, .headers = {{"Date", header}}}});
        Restart();
        RunUntil([] { return TamberTime::Instance().IsResultComplete(); });
        EXPECT_EQ(TamberTime::Instance().NowDateTime().ToString("MM/dd/yyyy HH"), expected);
    }
}

TEST_F(ServerTimeTest, ARequestThatHangsEndsWithTheDevicesTime) {
    // The answer is never released, so only a time limit can complete the result, and the header's
    // 18 December must not show.
    server.On("/v2/time", {{.headers = {{"Date", "12/18/2026 01:00:00"}}, .isHeldBack = true}});
    RunUntil([] { return TamberTime::Instance().IsResultComplete(); });
    EXPECT_EQ(TamberTime::Instance().NowDateTime().ToString("MM/dd/yyyy"), "12/16/2026");
}

TEST_F(TimeAndLinksTest, CountdownTextsHaveThreeForms) {
    auto& text = GameObject::Create("Text").Add<Text>();
    TamberTime& time = TamberTime::Instance();
    // The comma runs DisplayTime first, which writes into text, and then returns what was written.
    const auto shown = [&](double seconds) { return time.DisplayTime(seconds, text), text.text; };
    for (const auto& [seconds, expected] :
         {std::pair{27 * 3600, "1d : 3h"}, {36000, "10:00:00"}, {3599, "59:59"}, {-2, "00:00"}}) {
        EXPECT_EQ(shown(seconds), expected);
    }
    time.OnHourTextLocalization = [] { return "s_saat"; };
    time.OnDayTextLocalization = [] { return " "; };
    time.OnIsRightToLeftLanguages = [] { return true; };
    // 53 hours are 2 days and 5 hours. Right to left, the hours come first and each unit stands
    // before its number; "s_saat" is shortened to its "s".
    EXPECT_EQ(shown(53 * 3600), "s5 : d 2");
}

TEST_F(TimeAndLinksTest, CountdownsEndOnTimeWhileHiddenAndGoWithTheirText) {
    std::string ended;
    const auto countdown = [&](const char* id, auto end) -> GameObject& {
        GameObject& object = GameObject::Create(id);
        object.Add<Text>();
        object.Add<RemainingTimeText>().SetEndTime(id, end, [&ended, id] { ended += id; });
        return object;
    };
    // Ends lie at 2 and 3 seconds, at the coming midnight and at the midnight already past, which
    // fires at once. Destroying an object cancels its callback, while hiding it does not. The
    // malformed date never fires, although it would be in the past.
    GameObject& destroyed = countdown("destroyed ", DateTime::UtcNow().AddSeconds(2));
    GameObject& hidden = countdown("hidden ", DateTime::UtcNow().AddSeconds(3));
    GameObject& shown = countdown("tomorrow ", "17/12/2026");
    countdown("today ", "16/12/2026");
    countdown("malformed ", "2026-12-15");
    RunSeconds(1);
    destroyed.Destroy();
    hidden.SetActive(false);
    RunSeconds(1.9);
    // 2.9 seconds have passed, just short of the hidden countdown's end.
    EXPECT_EQ(ended, "today ");
    RunSeconds(2.2);
    EXPECT_EQ(ended, "today hidden ");
    EXPECT_TRUE(hidden.Get<RemainingTimeText>().IsTimePassed());
    EXPECT_EQ(shown.Get<Text>().text, "13:59:55");
}

TEST_F(TimeAndLinksTest, ThePartnerMarkLastsUntilAnotherLinkComes) {
    // The rows build on each other: the second start has no link and keeps the mark of the first,
    // and the third clears it with a link to another host.
    const std::tuple<const char*, const char*, bool> starts[] = {{"friend", "vorrkal://friend?a=1", true},
                                                                 {"friend", "", true},
                                                                 {"friend", "vorrkal://other", false},
                                                                 {"", "vorrkal://friend", false}};
    for (const auto& [host, link, isPartner] : starts) {
        options.settings["VORRKAL_PARTNER_HOST"] = host;
        options.launchLink = link;
        Restart();
        EXPECT_EQ(ProcessDeepLinkManager::Instance().IsCustomUser(), isPartner) << host << link;
    }
    app->onLink.Emit("vorrkal://later");
    EXPECT_EQ(ProcessDeepLinkManager::Instance().deeplinkURL, "vorrkal://later");
}

TEST_F(TimeAndLinksTest, EachSecondOfPlayCountsOnceAndEachMilestoneIsSentOnce) {
    PlayerPrefsController::SetTimeSpentInApp(299);
    for (int i = 0; i < 2; ++i) GameObject::Create("Time").Add<TimeEventController>();
    RunSeconds(35);
    // 30 of the 35 seconds have been stored by now, and two controllers have not doubled them. The
    // way from 299 to 329 crosses 300 seconds, the five minute milestone, once.
    EXPECT_EQ(PlayerPrefsController::GetTimeSpentInApp(), 329);
    EXPECT_EQ(log.Count("Time Spent in App 5"), 1);
}

TEST_F(TimeAndLinksTest, LoginDaysCountWhileNoDayIsMissed) {
    // Hours add up from 10:00, and calendar days count, not spans of 24 hours: 15 hours later is
    // 01:00 of the next day, so 2, and two more hours change nothing. The last step skips a whole
    // day and starts again at 1.
    for (const auto& [hoursLater, days] : {std::pair{0, 1}, {15, 2}, {2, 2}, {24, 3}, {48, 1}}) {
        *options.startUnixTime += hoursLater * 3600;
        Restart();
        GameObject::Create("Time").Add<TimeEventController>();
        RunFrames(1);
        EXPECT_EQ(Prefs::GetInt("ConsecutiveDays"), days);
    }
    EXPECT_EQ(log.Count("Consecutive days in App "), 2);
}

}  // namespace
}  // namespace vorrkal
