/*
 * Runs the playtest program as a separate process and judges it by its exit status, its output and
 * the files that it leaves. The fixture writes a script into a scratch folder and feeds it to the
 * program through the shell, either to the end or until a kill. Tests that start the program more
 * than once on the folder "saves" check what one process hands to the next through the disk, so
 * the order of their runs matters.
 */
#include <sys/stat.h>

#include "engine/storage/Files.h"
#include "support/Shell.h"
#include "support/TestServer.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class Playtest : public testing::Test {
protected:
    /// Runs the program with no display. `script` has semicolons for line breaks.
    support::Outcome Play(const std::string& flags, std::string script, const std::string& backend = "") {
        // Every semicolon becomes a line break, so a script cannot hold one for itself; error
        // messages count the lines that result.
        std::ranges::replace(script, ';', '\n');
        WriteFile(scratch.Path() / "script", script);
        // The shell splits the flags, so a value with spaces needs its own single quotes. Relative
        // paths such as "saves" land in the scratch folder because of the cd. A run that hangs is
        // ended after 300 seconds with status 124, which fails the status checks instead of
        // blocking the suite.
        return support::Shell(fmt::format(
            "cd '{}' && timeout 300 env -u DISPLAY -u WAYLAND_DISPLAY VORRKAL_BACKEND_URL='{}' VORRKAL_GAME_ID={} "
            "VORRKAL_AD_KEY=the-ad-key VORRKAL_GAME_SECRET={} '{}' {} - <script",
            scratch.Path().string(), backend, support::TestServer::kGameId, support::TestServer::kSecret,
            support::Program("playtest").string(), flags));
    }

    /// Runs it on the folder "saves", and kills it once a won level is on the disk, while its result waits for a
    /// finger.
    support::Outcome KillAfterTheWin(const std::string& flags, std::string script) {
        std::ranges::replace(script, ';', '\n');
        // The long wait keeps the script from ending before the kill.
        WriteFile(scratch.Path() / "script", script + "\nwait 100000\n");
        // Looks for the saved win up to 300 times, 0.1 s apart, so for about 30 s; grep's errors
        // are dropped because the file may not exist yet. env replaces itself with the program, so
        // $! is the game's own process; a timeout in front would take the kill in its place. The
        // subshell returns the status from wait. The kill comes even if no win was saved, so
        // callers must check the saved file as well.
        return support::Shell(fmt::format(
            "cd '{}' && (env -u DISPLAY -u WAYLAND_DISPLAY '{}' --data-dir saves {} - <script >/dev/null 2>&1 & "
            "game=$!; for try in $(seq 300); do grep -q pending_level_win saves/prefs.json 2>/dev/null && break; "
            "sleep 0.1; done; kill -KILL $game; wait $game)",
            scratch.Path().string(), support::Program("playtest").string(), flags));
    }
    Json Saved() const { return Json::Parse(ReadFile(scratch.Path() / "saves/prefs.json").value()); }

    support::TempDir scratch;
};

TEST_F(Playtest, NamesWhatIsWrongAndSaysSoInItsStatus) {
    // Flags, script, expected status and a text that the output must hold. Status 2 is for a flag
    // or line that cannot be understood, 1 for a line that was understood but failed when it ran.
    // Remarks and empty lines count: in "# A remark;;wait soon" the bad line is the third. The
    // last case gives up at 3.0 s, the limit that it was given.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"--speed 2", "state", 2, "--speed"},
        {"--seed many", "state", 2, "--seed"},
        {"--now yesterday", "state", 2, "--now"},
        {"--remote nothing", "state", 2, "--remote"},
        {"", "wait 1;jump", 2, "line 2"},
        {"", "# A remark;;wait soon", 2, "line 3"},
        {"", "touch 0.5 7", 2, "line 1"},
        {"", "ads often", 2, "line 1"},
        {"", "state now", 2, "line 1"},
        {"", "state;tap Nothing", 1, R"("error":"line 2)"},
        {"", "until OnGameWon 3", 1, R"({"t":3.0,"error":"line 1)"},
    };
    for (const auto& [flags, script, status, named] : cases) {
        const auto outcome = Play(flags, script);
        EXPECT_EQ(outcome.status, status) << flags << script;
        EXPECT_THAT(outcome.output, HasSubstr(named));
    }
}

TEST_F(Playtest, ColourTagsBecomeTheTerminalsColoursOrGo) {
    const std::string event = "Quillbex Event -> level_components";  // Logged in magenta.
    const auto piped = Play("", "wait 3");
    EXPECT_THAT(piped.output, HasSubstr(event));
    EXPECT_THAT(piped.output, testing::Not(HasSubstr("<color=")));
    // The script command runs the program on a pseudo-terminal, where the colours are expected.
    // Its input is the file that Play wrote above, so this must come after that run.
    const auto onTerminal = support::Shell(fmt::format("cd '{}' && script -qec \"'{}' - <script\" /dev/null",
                                                       scratch.Path().string(), support::Program("playtest").string()));
    EXPECT_THAT(onTerminal.output, HasSubstr("\x1b[35m" + event));
    EXPECT_THAT(onTerminal.output, testing::Not(HasSubstr("<color=")));
}

TEST_F(Playtest, WritesAPictureWithNoDisplay) {
    const auto outcome = Play("", "wait 3;shot picture.png;state");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    const std::string png = ReadFile(scratch.Path() / "picture.png").value();
    // A PNG has an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, so
    // width and height start at byte 16, high byte first: 0x021c is 540 and 0x03c0 is 960. The
    // length is passed because the literal holds zero bytes.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x02\x1c\0\0\x03\xc0", 8));  // 540 x 960
    // A picture of the right size could still be blank, so the frame must also have drawn
    // something.
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr(R"("draw_calls":0)")));
}

TEST_F(Playtest, UntilHearsWhatTheLastTouchCausedAndPlayLevelLeavesTheResultShowing) {
    // A limit of 0 leaves no time for a new event, so each "until" passes only on what the touch
    // before it has already caused; the "state" between does not make it forget.
    const auto outcome = Play("", "throw 0;state;until OnBallThrowed 0;play-level;until OnGameWon 0;state");
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr(R"("popup":"LeaderboardPopup")"));
    // Here a wait stands between the throw and the "until", so the throw's event no longer counts
    // and the line fails with status 1.
    EXPECT_EQ(Play("", "throw 0;wait 0.1;until OnBallThrowed 0.1").status, 1);
}

TEST_F(Playtest, OneSeedGivesOneRun) {
    const auto first = Play("--seed 7", "play-level;state");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Play("--seed 7", "play-level;state").output, first.output);
    // Without a differing run, equal outputs could also come from a program that ignores its seed.
    EXPECT_NE(Play("--seed 8", "play-level;state").output, first.output);
}

TEST_F(Playtest, TheSecretAndTheAdKeyReachNoLogOrFile) {
    support::TestServer server;
    // With logging on, every breadcrumb is written too.
    const auto outcome = Play("--data-dir saves --remote quillbex_logging_enabled=true", "wait 4", server.Url());
    // Shows that the ad code ran and logged; otherwise the search for its key below would prove
    // little.
    EXPECT_THAT(outcome.output, HasSubstr("<MEDIATION> Starting"));
    std::string written = outcome.output;
    for (const auto& file : std::filesystem::directory_iterator(scratch.Path() / "saves")) written += *ReadFile(file);
    for (const char* secret : {support::TestServer::kSecret, "the-ad-key"})
        EXPECT_EQ(written.find(secret), written.npos) << secret;
}

TEST_F(Playtest, TheGameKeepsTheBackendsConfigurationAndStartsOnADamagedFolder) {
    support::TestServer server;
    const char* configuration = R"({"tag":"A","data":{"keys":["banner_enabled"],"values":["false"]}})";
    server.On("/v3/open", {{.body = Json::Object().Set("remote_config_json", configuration).Dump()}});
    const std::string start = "until OnNextLevelLoaded 2;wait 3";
    // The first run gets the configuration from the server; the second has no server, so the
    // banner stays off only if the first run kept the setting in "saves".
    for (const std::string& backend : {server.Url(), std::string()}) {
        const auto outcome = Play("--data-dir saves", start, backend);
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("OnBannerRequested")));
    }
    for (const char* rubbish : {"", "{\"virtualLevel\": [\xff"}) {
        for (const auto& file : std::filesystem::directory_iterator(scratch.Path() / "saves")) WriteFile(file, rubbish);
        const auto outcome = Play("--data-dir saves", start);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }
    // A FIFO that is opened as a file waits for a writer for ever.
    for (const auto& file : std::filesystem::directory_iterator(scratch.Path() / "saves")) {
        std::filesystem::remove(file);
        ASSERT_EQ(mkfifo(file.path().c_str(), 0600), 0);
    }
    // A start that blocks on a FIFO would run into Play's time limit and fail by its status.
    const auto outcome = Play("--data-dir saves", start);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // What is not a regular file by now must have been set aside under a name with ".damaged-" in
    // it.
    for (const auto& file : std::filesystem::directory_iterator(scratch.Path() / "saves"))
        EXPECT_TRUE(is_regular_file(file) || file.path().string().find(".damaged-") != std::string::npos)
            << file.path();
}

TEST_F(Playtest, AKillOnTheResultOfAWonLevelLosesNeitherTheLevelNorItsCoins) {
    const auto killed = KillAfterTheWin("", "play-level");
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
    const Json saved = Saved();
    // The pending win is stored as a string that itself holds JSON, hence the second parse.
    const Json won = Json::Parse(saved.Get("pending_level_win", std::string()));
    const int coins = won.Get("coins", 0);
    ASSERT_GT(coins, 0);

    // The first start pays the pending win and says so. The second must find nothing left to pay:
    // a win paid twice would show the saved balance plus twice the coins.
    for (const int start : {1, 2}) {
        const auto outcome = Play("--data-dir saves", "until OnNextLevelLoaded 5;state");
        ASSERT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(R"("level":2,"level_id":2)")) << start;
        const float balance = saved.Get("currency", 0.f) + float(coins);
        // Goes through Json so that the number is written as the program's own output writes it.
        EXPECT_THAT(outcome.output, HasSubstr(fmt::format(R"("currency":{})", Json::From(balance).Dump()))) << start;
        EXPECT_EQ(outcome.output.find("was won before the game was left") != std::string::npos, start == 1);
    }
}

TEST_F(Playtest, AKillOnTheResultOfAWonProPuzzleOrBossLevelLosesNeitherTheWinNorItsPrize) {
    // At level 11, past its first offers, with the boss level due.
    const char* player =
        R"({"virtualLevel": 10, "level": 10, "currency": 1000, "_first_login": 1, "upgrade_tutorial": 1,
            "rate_use_used": 1, "is_daily_unlocked": 1, "last_upgrade_purchased_level": 10,
            "shop_forceland_last_level": 10, "skin_upgrade_offer_last_level": 10, "LastPlayedBossLevelIndex": 5})";
    const std::string puzzles =
        R"(--remote 'puzzle_levels_data={"PuzzleLevelsActive": true, "PuzzleLevelsFunnel": [600],
            "PuzzleLevelsUnlockLevels": [5], "PuzzleLevelsFees": [100], "PuzzleLevelsPrizes": [250],
            "PuzzleLevelsBallCount": 5}')";
    const std::string bosses = R"(--remote 'level_funnel_json_2={"BossStartLevel": 1, "BossLevelShowInterval": 1}')";
    const char* wonAndPaid = R"("Success":true,.*"Failed":false,"RewardClaimed":true)";
    // Flags, the lines that enter the level, the stored key that records the win, a pattern for
    // its value, the kind of the pending win, and the prize. The puzzle's 250 is set in the flags
    // above; 300 and 50 are not set here, so they must follow the game's own values.
    const std::tuple<std::string, std::string, const char*, const char*, const char*, int> cases[] = {
        {"", "tap ChallengeLevels;tap Play;until OnChallangeLevelLoaded 5", "challenge_level_status_data0", wonAndPaid,
         "pro", 300},
        {puzzles, "tap ChallengeLevels;tap PUZZLETab;wait 1;tap Play;until OnPuzzleLevelLoaded 5",
         "puzzle_level_status_data0", wonAndPaid, "puzzle", 250},
        {bosses, "tap Accept;until OnBossLevelLoaded 5", "CompletedBossLevelIDs", "^316$", "boss", 50},
    };
    for (const auto& [flags, enter, record, marked, kind, prize] : cases) {
        SCOPED_TRACE(kind);
        // Clears the last case's records and pending win. The folder is made by hand because the
        // save is written before the game first runs.
        std::filesystem::remove_all(scratch.Path() / "saves");
        std::filesystem::create_directory(scratch.Path() / "saves");
        WriteFile(scratch.Path() / "saves/prefs.json", player);
        const auto killed = KillAfterTheWin(flags, "until OnNextLevelLoaded 5;wait 1;" + enter + ";play-level");
        ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
        const Json won = Saved();
        // Makes sure that the kill caught the special level's win and not an ordinary one's.
        ASSERT_EQ(Json::Parse(won.Get("pending_level_win", "{}")).Get("kind", ""), kind);

        for (const int start : {1, 2}) {
            const auto outcome = Play("--data-dir saves " + flags, "until OnNextLevelLoaded 5;wait 1");
            ASSERT_EQ(outcome.status, 0) << outcome.output;
            const Json saved = Saved();
            // Counts from the balance on the disk at the kill, so a fee taken before then does not
            // enter the sum. For the puzzle, both starts must end at that balance plus 250.
            EXPECT_FLOAT_EQ(saved.Get("currency", 0.f), won.Get("currency", 0.f) + float(prize)) << start;
            EXPECT_FALSE(saved.Has("pending_level_win"));
            EXPECT_THAT(saved.Get(record, ""), testing::ContainsRegex(marked));
        }
    }
}

}  // namespace
