/*
 * Starts the app with its services against a test server and watches the loader give way to the
 * game. The open request gets a configuration, an error or no answer in time; the tests then check
 * the values in force, the saved copy on disk, the events and the scene index. Files in the data
 * directory outlast the restarts within a test, so a launch builds on the one before it.
 */
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "services/Services.h"
#include "services/remote/RemoteValues.h"
#include "services/remote/SavedConfiguration.h"
#include "services/sdk/QuillbexCore.h"
#include "services/sdk/QuillbexUI.h"
#include "support/TestServer.h"

namespace vorrkal {
namespace {

using Answer = support::TestServer::Answer;

constexpr const char* kSavedCopy = "QUILLBEX_REMOTE_CONFIG_DATA";

class StartUpTest : public support::BackendTest {
protected:
    // The configuration travels as a text inside the JSON body, so the app has to parse twice.
    // Other members of record go out beside the three set here.
    static Answer OpenAnswer(int chestLevel, Json record = Json::Object()) {
        const auto configuration =
            fmt::format(R"({{"tag":"B","data":{{"keys":["chest_start_level"],"values":["{}"]}}}})", chestLevel);
        return {.body = record.Set("user_id", "u1").Set("hash", "h1").Set("remote_config_json", configuration).Dump()};
    }
    // Discards the running app first, so a test can launch repeatedly. Loader is added before
    // Game, which makes them scenes 0 and 1, and the subscription comes before Start so that no
    // early event is missed.
    void Launch() {
        Restart();
        InstallServices(*app);
        Scene::Current().Add("Loader", [](GameObject& root) { root.Add<QuillbexUI>(); });
        Scene::Current().Add("Game", [](GameObject&) {});
        QuillbexCore::GetNotices().onSdkEvent.Subscribe(
            Owner::None(), [this](const SdkEvent& event) { events[event.name] = event.parameters; });
        app->Start();
    }
    void ReachTheGame() {
        Launch();
        RunUntil([] { return Scene::Current().Index() == 1; });
    }
    // Alters only the options, so it counts from the next launch.
    void GoOffline() { options.settings["VORRKAL_BACKEND_URL"] = ""; }
    std::string File(const char* name) { return ReadFile(dataDir.Path() / name).value(); }

    // The latest parameters under each event name; a relaunch does not clear them.
    std::map<std::string, Json> events;
};

TEST_F(StartUpTest, AFirstStartOfflineTakesOnlyTheLoaderTime) {
    GoOffline();
    ReachTheGame();
    EXPECT_NEAR(Time::Now(), 1.53, 0.03);
    EXPECT_TRUE(RemoteConfig::GetInstance().IsFirstOpen());
    EXPECT_EQ(File(kSavedCopy), R"({"tag":"NO_TAG","data":{"keys":[],"values":[]}})");
    // Get would give 0 if the event or its member were absent, so -1 also proves that it was sent.
    EXPECT_EQ(events["open_request"].Get("is_using_remote_config", 0), -1);
    const int64_t installTime = QuillbexCore::Instance()->installation.installTime;
    EXPECT_EQ(File("QUILLBEX_FIRST_OPEN_TIME"), std::to_string(installTime));

    // The later of two values for a key has to win: with 9 seconds the loader could not be gone
    // within three frames.
    for (const char* seconds : {"9", "0"})
        AddToSavedConfiguration(dataDir.Path(), "quillbex_minimum_time_to_load_gamescene", seconds);
    *options.startUnixTime += 1000;
    ReachTheGame();
    EXPECT_LE(Time::FrameCount(), 3);
    EXPECT_FALSE(RemoteConfig::GetInstance().IsFirstOpen());
    EXPECT_EQ(QuillbexCore::Instance()->installation.installTime, installTime);
}

TEST_F(StartUpTest, TheBackendsConfigurationIsAppliedCachedAndKeptOffline) {
    AddToSavedConfiguration(dataDir.Path(), "quillbex_logging_enabled", "true");
    // The answers are used in order: a configuration for the first launch, then 204 without a body
    // for the second.
    server.On("/v3/open", {OpenAnswer(3), {204}});
    ReachTheGame();
    EXPECT_EQ(RemoteValues::GetChestStartLevel(), 3);
    EXPECT_EQ(events["open_request"].Get("is_using_remote_config", 0), 1);
    EXPECT_GT(log.Count("<SaveToFile> "), 0);
    EXPECT_EQ(log.Count(server.kSecret), 0);
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) {
        EXPECT_THAT(*ReadFile(file), testing::Not(testing::HasSubstr(server.kSecret)));
    }

    ReachTheGame();
    const auto second = server.Received("/v3/open").at(1);
    // The second request hands back the hash, the user and the tag that the first answer brought.
    EXPECT_EQ(
        second.Record().Get("hash", "") + second.Record().Get("user_id", "") + second.Record().Get("user_tag", ""),
        "h1u1B");
    EXPECT_EQ(Json::Parse(second.body).Require<int64_t>("session_id"),
              QuillbexCore::Instance()->GetCurrentSession().startTime);
    EXPECT_TRUE(events.contains("hashed_open_response"));

    GoOffline();
    ReachTheGame();
    EXPECT_EQ(RemoteValues::GetChestStartLevel(), 3);
}

TEST_F(StartUpTest, NoBadAnswerReplacesTheSavedCopy) {
    AddToSavedConfiguration(dataDir.Path(), "chest_start_level", "2");
    const std::string saved = File(kSavedCopy);
    // The bodies fail at different depths: no JSON at all, a bare null, and a sound record around
    // a configuration that is cut short. The last body is good, so its status of 500 alone has to
    // rule it out.
    for (const Answer& answer : std::vector<Answer>{{204},
                                                    {204},
                                                    {200, "<html>"},
                                                    {200, ""},
                                                    {200, "null"},
                                                    {200, R"({"remote_config_json":"{\"da"})"},
                                                    {500, OpenAnswer(3).body}}) {
        server.On("/v3/open", {answer});
        ReachTheGame();
        EXPECT_EQ(File(kSavedCopy), saved) << answer.status << answer.body;
        EXPECT_EQ(events["open_request"].Get("is_using_remote_config", 0), -1);
    }
}

TEST_F(StartUpTest, AHangingBackendCostsFiveSecondsAndItsLateAnswerIsNotApplied) {
    Answer late = OpenAnswer(3);
    late.isHeldBack = true;
    server.On("/v3/open", {late});
    Launch();
    // Checks at 4.9 and 5.05 seconds enclose the limit of five.
    RunSeconds(4.9);
    EXPECT_EQ(Scene::Current().Index(), 0);
    RunSeconds(0.15);
    EXPECT_EQ(Scene::Current().Index(), 1);

    server.Release();
    RunUntilAnswered();
    // The late answer is still recorded, hence its hash, but the settings stay as the game began
    // with them: 14 is the default, where the answer says 3.
    EXPECT_EQ(QuillbexCore::Instance()->GetOpenResponse().hash, "h1");
    EXPECT_EQ(RemoteValues::GetChestStartLevel(), 14);
    EXPECT_EQ(File(kSavedCopy), RemoteConfig::kEmptyConfiguration);
    EXPECT_EQ(server.Received("/v3/user").size(), 1);
}

TEST_F(StartUpTest, ABlockedPlayerOrAnOldVersionStaysOnTheLoader) {
    for (const char* record : {R"({"user_blocked":true})", R"({"internal_config":{"update_required":true}})"}) {
        server.On("/v3/open", {OpenAnswer(3, Json::Parse(record))});
        Launch();
        RunFrames(1);
        RunUntilAnswered();
        // Twice the time after which a silent backend is given up, so it is the content of the
        // answer that holds the loader.
        RunSeconds(10);
        EXPECT_EQ(Scene::Current().Index(), 0) << record;
    }
}

TEST_F(StartUpTest, TheReachabilityCheckHoldsTheLoaderUntilTheBackendAnswersAgain) {
    server.On("/v3/open", {OpenAnswer(3, Json::Parse(R"({"internal_config":{"reachability_check_enabled":true}})"))});
    // A header that promises a body which never comes breaks the connection.
    const Answer broken{.headers = {{"Transfer-Encoding", "chunked"}}};
    server.On("/v2/time", {broken});
    Launch();
    // Two lines show that the check repeats by itself; the good answer set below is then found
    // without a relaunch.
    RunUntil([this] { return log.Count("No connection.") == 2; });
    EXPECT_EQ(Scene::Current().Index(), 0);

    server.On("/v2/time", {{}});
    RunUntil([] { return Scene::Current().Index() == 1; });
}

TEST_F(StartUpTest, NoDamagedFileStopsTheStart) {
    server.On("/v3/open", {OpenAnswer(3), {204}});
    ReachTheGame();
    Prefs::SetInt("level", 4);
    Restart();
    std::map<std::filesystem::path, std::string> files = {{dataDir.Path() / "Time_Spend", "12"}};
    // The sound texts are kept in memory so that each round damages them afresh and not what the
    // last round left, which matters for "half".
    for (const auto& file : std::filesystem::directory_iterator(dataDir.Path())) files[file] = *ReadFile(file);

    for (const std::string rubbish : {"", "\xff\xfe\x01{]", "-9223372036854775808", "[]", "half"}) {
        for (const auto& [path, text] : files)
            WriteFile(path, rubbish == "half" ? text.substr(0, text.size() / 2) : rubbish);
        ReachTheGame();
        EXPECT_GT(QuillbexCore::Instance()->installation.installTime, 0);
        Restart();
    }
    // Four lines for five rounds, because half the digits of a time still read as a positive
    // number. The least 64-bit number reads as well, but is negative and so no install time.
    EXPECT_EQ(log.Count("\"QUILLBEX_FIRST_OPEN_TIME\""), 4);
}

}  // namespace
}  // namespace vorrkal
