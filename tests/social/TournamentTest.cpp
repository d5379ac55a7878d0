/*
 * Runs tournament commands against a fake server and checks the answers, the bodies received and
 * the keys left in Prefs. A joined score goes to /tournament/score at once; if that fails for
 * another reason than the tournament's end, it is queued under a key of its run, and the key is
 * entered in an index. Later a batch takes the queue to /tournament/scores, and its answer removes
 * what it carried. Sending and answering take frames, so the tests wait for a request to arrive
 * and then for its answer before they look at the queues.
 */
#include <unordered_set>

#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "services/remote/RemoteConfig.h"
#include "social/SocialCommands.h"
#include "social/SocialTest.h"
#include "social/TournamentManager.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;
using support::SocialServer;
using testing::ElementsAre;

// The queue of run 1/1. The key ends with the two numbers in the order SaveOfflineScore takes
// them, so (5, 2) gives "OfflineScores_Tournament_5_2".
constexpr const char* kQueue = "OfflineScores_Tournament_1_1";
// A JSON array of key names, through which all queues are found. It may also hold keys that are
// not queues, and the clean-up has to leave those.
constexpr const char* kIndex = "OfflineScores_KeyIndex";

// State 1 can be joined, 0 cannot, and 2 is completed. The times are set from the server's clock:
// by default the run began 100 seconds ago and ends in an hour.
Json TournamentRecord(int id, int schedule, int state, int64_t end = SocialServer::kServerTime + 3600) {
    return Json::Object()
        .Set("id", id)
        .Set("schedule_id", schedule)
        .Set("start_date", SocialServer::kServerTime - 100)
        .Set("end_date", end)
        .Set("state", state);
}

class TournamentTest : public support::SocialTest {
protected:
    // Gives each test one tournament that can be joined, one that cannot, and one completed result
    // with id 3.
    TournamentTest() {
        Json tournaments = Json::Array();
        tournaments.Add(TournamentRecord(1, 1, 1)).Add(TournamentRecord(2, 4, 0));
        server.SetTournaments(tournaments);
        server.SetResults(Json::Array().Add(TournamentRecord(3, 2, 2)));
    }
    /// Refreshes every second of real time.
    void RefreshFast() { RemoteConfig::GetInstance().Set("tournament_update_interval", "1"); }
    // Flattens the batches in order of arrival. A score that was delivered twice appears twice, so
    // an exact match also proves single delivery. Scores sent one by one are not included.
    std::vector<int> BatchScores() const {
        std::vector<int> scores;
        for (const Json& batch : server.Bodies("/tournament/scores")) {
            for (const Json& score : batch["player_scores"].Items()) scores.push_back(score.Get("score", 0));
        }
        return scores;
    }
    // The order matters: the list has to be loaded before a tournament in it can be joined, and a
    // score is refused until then.
    void JoinFirst() {
        Ok("init");
        Ok("tournaments-init");
        Ok("join 1");
    }
    // The text is the same for any code, so tests that pass different codes show that the code
    // decides and not the message.
    static std::string Ended(int code) {
        return Json::Object().Set("error_code", code).Set("msg", "Tournament has ended").Dump();
    }
};

TEST_F(TournamentTest, JoinedScoresGoOnlineOrWaitOfflineAndAreDeliveredOnce) {
    Ok("init");
    EXPECT_EQ(Ok("tournaments-init").Items().size(), 2);
    // The tournament is running but not joined yet, which is enough to refuse the score.
    EXPECT_EQ(ErrorOf("score 1 5"), "Cannot add score to this tournament.");
    EXPECT_EQ(ErrorOf("join 2"), "Tournament is not in a running state.");
    EXPECT_EQ(Ok("join 1").Items().size(), 2);
    EXPECT_TRUE(Ok("tournaments").Items().at(0).Get("joined", false));

    Ok("score 1 5");
    EXPECT_EQ(server.Bodies("/tournament/score").at(0).Get("score", 0), 5);
    EXPECT_TRUE(Prefs::HasKey("TournamentBoardResponseKey-1-1"));

    server.Stop();
    // Ok holds although the server is down, because a score that is queued counts as accepted.
    Ok("score 1 7");
    // The clock moves on during the test, so only the first digits of the timestamp are fixed.
    EXPECT_THAT(Prefs::GetString(kQueue), testing::MatchesRegex(R"(\[\{"Score":7,"Timestamp":1797415[0-9]+\}\])"));
    EXPECT_EQ(Prefs::GetString(kIndex), R"(["OfflineScores_Tournament_1_1"])");
    server.Start();
    RunUntil([&] { return !BatchScores().empty(); });
    // The batch has only arrived at this point. The queue goes when its answer is handled, so the
    // checks below have to wait for that.
    RunUntilAnswered();
    EXPECT_FALSE(Prefs::HasKey(kQueue));
    EXPECT_EQ(Prefs::GetString(kIndex), "[]");
    // Leaves time for further refreshes. If the queue had survived the answer, 7 would be
    // delivered again and appear twice.
    RunSeconds(70);
    EXPECT_THAT(BatchScores(), ElementsAre(7));
}

TEST_F(TournamentTest, TheEndOfATournamentIsReadFromTheErrorBodyAndDropsItsQueue) {
    JoinFirst();
    // A status of 500 alone would leave the score waiting. Code 4003 in the body marks the end, so
    // the caller gets the error and nothing is queued.
    server.Fail("/tournament/score", {500, Ended(4003)});
    EXPECT_EQ(ErrorOf("score 1 1"), "Tournament has ended");
    EXPECT_FALSE(Prefs::HasKey(kQueue));
    server.Fail("/tournament/score", {400, Ended(4100)});
    Ok("score 1 2");  // Another error: the score waits.
    server.Fail("/tournament/score", {200});
    Ok("score 1 3");  // Taken without an answer, so not queued again.
    // Both halves are needed: score 3 was not queued, and score 2 from before is still waiting.
    EXPECT_EQ(Prefs::GetString(kQueue).find("\"Score\":3"), std::string::npos);
    EXPECT_NE(Prefs::GetString(kQueue).find("\"Score\":2"), std::string::npos);
}

TEST_F(TournamentTest, OneBatchAtATimeAndItsAnswerRemovesOnlyWhatItCarried) {
    // Set ahead of tournaments-init, which starts the refresh routine.
    RefreshFast();
    JoinFirst();
    server.Stop();
    Ok("score 1 7");
    server.Start();
    // The delay outlasts the one-second interval, so a refresh falls due while the first batch is
    // still unanswered.
    server.Fail("/tournament/scores", {.delaySeconds = 1.5});
    RunUntil([&] { return server.Bodies("/tournament/scores").size() == 1; });
    // The server is running again, so this failure is what sends score 8 to the queue.
    server.Fail("/tournament/score", {503, "{}"});
    Ok("score 1 8");  // Queued while the batch is in flight.
    RunUntil([&] { return server.Bodies("/tournament/scores").size() == 2; });
    RunUntilAnswered();
    RunSeconds(5);
    // Clearing the whole queue on the first answer would lose 8, and a second batch sent before
    // that answer would carry 7 twice.
    EXPECT_THAT(BatchScores(), ElementsAre(7, 8));
    EXPECT_FALSE(Prefs::HasKey(kQueue));
}

TEST_F(TournamentTest, AQueueOfARunThatIsNotRunningGoesButAMissingListKeepsEveryQueue) {
    TournamentDataStore& store = TournamentDataStore::Instance();
    // Written straight to the store, for a run that the server's list does not contain.
    store.SaveOfflineScore(9, 9, 4);
    Ok("init");
    server.Stop();
    Ok("tournaments-init");  // Nothing stored of the list: the queue stays.
    // Having no list does not show that a run is over, so the score must not be dropped yet.
    EXPECT_EQ(store.GetOfflineScores(9, 9).size(), 1);
    server.Start();
    // Time for the routine to fetch the list now that the server is back.
    RunSeconds(31);
    RunUntil([&] { return store.GetAllOfflineScoreTournaments().empty(); });  // Run 9/9 is not in the list.
    // The queue was dropped and not delivered: no batch was ever sent.
    EXPECT_TRUE(server.Bodies("/tournament/scores").empty());
}

TEST_F(TournamentTest, ResultsAreClaimedOnceCompleted) {
    JoinFirst();
    EXPECT_EQ(Ok("results").Items().at(0).Get("id", 0), 3);
    Ok("claim 3");
    EXPECT_EQ(server.Bodies("/tournament/result/claim").at(0).Get("tournament_id", 0), 3);
    std::string error;
    // State 1 is still running, so Claim refuses at once and calls the error handler before it
    // returns. This object is a temporary and is gone after the statement.
    TournamentResult(FromJsonText<TournamentData>(TournamentRecord(4, 1, 1).Dump()))
        .Claim({}, [&](const std::string& text) { error = text; });
    EXPECT_EQ(error, "Tournament is not completed.");
    RunFrames(3);
    // Still the one claim from above, so the refused one never reached the server.
    EXPECT_EQ(server.Bodies("/tournament/result/claim").size(), 1);
}

// One that the service does not share works as well, while it outlives its requests.
TEST_F(TournamentTest, ATournamentOfTheCallersOwnJoinsAndScores) {
    Ok("init");
    TournamentManager::Init({});
    RunUntilAnswered();
    // Built from the same record as the service's tournament 1, but a separate object with its own
    // HasJoined.
    Tournament own(FromJsonText<TournamentData>(TournamentRecord(1, 1, 1).Dump()));
    bool isJoined = false, isScored = false;
    own.Join([&](const std::vector<BoardPlayer>&) { isJoined = true; }, {});
    RunUntil([&] { return isJoined; });
    EXPECT_TRUE(own.HasJoined);
    own.AddScore(5, [&] { isScored = true; }, {});
    RunUntil([&] { return isScored; });
    EXPECT_EQ(server.Bodies("/tournament/score").at(0).Get("score", 0), 5);
    // The service still finds its own tournament under the same id.
    EXPECT_EQ(TournamentManager::GetTournamentById(1)->TournamentId(), 1);
}

TEST_F(TournamentTest, TheCachesAndQueuesOutliveARestartUnderTheirOwnKeys) {
    JoinFirst();
    Ok("score 1 5");
    server.Stop();
    // Score 5 went online and fills the caches; 6 finds no server and fills the queue, so every
    // key below has something stored.
    Ok("score 1 6");
    Restart();
    const std::string prefs = *ReadFile(dataDir.Path() / "prefs.json");
    // The names are written out in full because data stored by an earlier run is found only under
    // exactly these keys. Renaming one loses that data.
    for (const char* key :
         {"SocialDataStorePlayerDataStoreKey", "TournamentResponseStoreKey", "MyTournamentsResponseKey",
          "MyTournamentResultsResponseKey", "TournamentBoardResponseKey-1-1", kQueue, kIndex}) {
        EXPECT_THAT(prefs, testing::HasSubstr(fmt::format("\"{}\"", key)));
    }
    RunSeconds(100);                                  // So that the device's clock is far from the server's.
    const Json tournaments = Ok("tournaments-init");  // Offline: from the stored list.
    ASSERT_EQ(tournaments.Items().size(), 2);
    EXPECT_TRUE(tournaments.Items().at(0).Get("joined", false));
    EXPECT_NEAR(double(TournamentManager::Service().GetServerTime()), App().UnixTime(), 1);  // The device's clock.
    EXPECT_EQ(Ok("tournament-board 1").Items().size(), 2);
    // The queue holds just 6, as 5 had already been delivered before the restart.
    EXPECT_EQ(TournamentDataStore::Instance().GetOfflineScores(1, 1).at(0).Score, 6);
}

TEST_F(TournamentTest, TheRefreshHurriesNearAnEndAndNeverOverlapsItself) {
    server.SetTournaments(Json::Array().Add(TournamentRecord(1, 1, 1, SocialServer::kServerTime + 20)));
    Ok("tournaments-init");
    TournamentManagerService& service = TournamentManager::Service();
    // With 20 seconds left the interval is 5 seconds.
    EXPECT_EQ(service.GetUpdateInterval(), 5);
    EXPECT_EQ(service.GetTournamentById(1)->GetRemainingSeconds(), 20);
    const auto fetches = [&] { return server.Bodies("/tournament/all").size(); };

    RunUntilAnswered();
    const size_t before = fetches();
    server.Fail("/tournament/all", {.delaySeconds = 2});  // Many ticks of game time.
    // Waits for the slow request to arrive. It then stays open for two seconds, in which further
    // refreshes could start.
    RunUntil([&] { return fetches() == before + 1; });
    RunUntilAnswered();
    // The count has not moved, so no refresh began while one was open.
    EXPECT_EQ(fetches(), before + 1);

    Ok("tournaments-init");  // A second start keeps the one routine.
    const size_t again = fetches();
    RunSeconds(20);
    // Twenty seconds at an interval of 5 make four fetches, with one to spare for where the count
    // begins. Two routines would make about eight.
    EXPECT_LE(fetches(), again + 5);
}

TEST_F(TournamentTest, RubbishIntervalsGiveTheirDefaultsWithALogLine) {
    // Neither a negative interval nor zero is usable, and each has to fall back separately.
    RemoteConfig::GetInstance().Set("tournament_update_interval", "-3");
    RemoteConfig::GetInstance().Set("tournament_ending_soon_update_interval", "0");
    server.SetTournaments(Json::Array().Add(TournamentRecord(1, 1, 1, SocialServer::kServerTime + 20)));
    Ok("tournaments-init");
    EXPECT_EQ(TournamentManager::Service().GetUpdateInterval(), 5);
    // Neither setting's name contains the other, so each count finds only its own line.
    EXPECT_EQ(log.Count("tournament_update_interval"), 1);
    EXPECT_EQ(log.Count("tournament_ending_soon_update_interval"), 1);
}

TEST_F(TournamentTest, StoredQueueKeysParseBackOrAreDropped) {
    QuillbexLog::SetLoggingEnabled(true);
    TournamentDataStore& store = TournamentDataStore::Instance();
    store.GetOfflineScores(12, 3);  // Reading enters the key.
    // Three numbers where two belong, so this is no run. The next key fails on "x", while a
    // negative number parses.
    store.AddKeyToIndex("OfflineScores_Tournament_1_2_3");
    store.AddKeyToIndex("OfflineScores_Tournament_x_3");
    store.AddKeyToIndex("OfflineScores_Tournament_-4_5");
    using Run = TournamentDataStore::Run;
    EXPECT_THAT(store.GetAllOfflineScoreTournaments(), ElementsAre(Run{12, 3}, Run{-4, 5}));
    EXPECT_EQ(log.Count("Failed to parse tournament key: OfflineScores_Tournament_x_3"), 1);
    // Listing the runs also removed the two bad keys, which leaves 12_3 and -4_5.
    EXPECT_EQ(store.GetAllKeysFromIndex().size(), 2);
    Prefs::SetString(kIndex, "{rubbish");
    // Text that is not JSON reads as an empty index and does not throw. The stored list below
    // likewise reads as absent.
    EXPECT_TRUE(store.GetAllKeysFromIndex().empty());
    Prefs::SetString("TournamentResponseStoreKey", "[1,");
    EXPECT_FALSE(store.GetTournaments());
}

TEST_F(TournamentTest, TheInitialConfigurationMarksTheJoinedTournaments) {
    JoinFirst();
    const Json config = Ok("tournaments-config");
    ASSERT_EQ(config["tournaments"].Items().size(), 2);
    EXPECT_EQ(config["tournaments"].Items().at(1)["TournamentData"].Get("id", 0), 2);
    // Both tournaments are listed, but only the joined one is among the player's.
    ASSERT_EQ(config["player_tournaments"].Items().size(), 1);
    EXPECT_TRUE(config["player_tournaments"].Items().at(0).Get("HasJoined", false));
    const Json body = server.Bodies("/tournament/init").at(0);
    EXPECT_EQ(body.Get("quillbex_id", "?"), body.Get("user_id", "!"));

    server.Fail("/tournament/init", {200, R"({"tournaments":null})"});
    // A null list and an absent one both come out as empty arrays.
    EXPECT_EQ(Ok("tournaments-config").Dump(), R"({"tournaments":[],"player_tournaments":[]})");
    server.Fail("/tournament/init", {403, Ended(4004)});
    EXPECT_EQ(ErrorOf("tournaments-config"), "Tournament has ended");
    server.Fail("/tournament/init", {.isCutOff = true});
    // The text for a broken connection is not fixed, only that there is one.
    EXPECT_THAT(ErrorOf("tournaments-config"), testing::Not(testing::IsEmpty()));

    // Without a failure handler an HTTP error status reaches neither callback.
    server.Fail("/tournament/init", {500, Ended(4004)});
    int calls = 0;
    TournamentManagerOps::GetTournamentInitialConfig([&](const auto&) { ++calls; }, [&](const auto&) { ++calls; });
    // The fifth request: one good answer, the null list, the refusal, the cut-off and this one.
    RunUntil([&] { return server.Bodies("/tournament/init").size() == 5; });
    RunUntilAnswered();
    EXPECT_EQ(calls, 0);
}

TEST_F(TournamentTest, TheCleanUpDeletesEveryQueueAndNoAnswerBringsOneBack) {
    QuillbexLog::SetLoggingEnabled(true);
    TournamentDataStore& store = TournamentDataStore::Instance();
    store.SaveOfflineScore(1, 1, 7);
    store.SaveOfflineScore(5, 2, 8);
    // Not a queue key, so the clean-up has to leave it in the index.
    store.AddKeyToIndex("KeptByAnother");
    server.Fail("/tournament/scores", {.delaySeconds = 1.5});
    // The repository is a temporary, so the answer arrives after it has been destroyed.
    TournamentRepository().SyncOfflineScores(1, 1);
    RunUntil([&] { return server.Bodies("/tournament/scores").size() == 1; });

    Ok("queue-cleanup");  // While the batch of run 1/1 is in flight.
    EXPECT_EQ(log.Count("Cleaned up all offline tournament scores"), 1);
    // The late answer is handled after the clean-up and must not write the queue or its index
    // entry back.
    RunUntilAnswered();
    EXPECT_FALSE(Prefs::HasKey(kQueue));
    EXPECT_FALSE(Prefs::HasKey("OfflineScores_Tournament_5_2"));
    EXPECT_EQ(Prefs::GetString(kIndex), R"(["KeptByAnother"])");
    // After a restart the store starts from what was saved, which shows that the deletion was
    // saved too.
    Restart();
    EXPECT_EQ(Prefs::GetString(kIndex), R"(["KeptByAnother"])");
    EXPECT_TRUE(TournamentDataStore::Instance().GetOfflineScores(5, 2).empty());
}

TEST_F(TournamentTest, RecordsWithoutAnOperationKeepTheirWireForm) {
    const TournamentStatesRequest states{{{1, 2}}};
    EXPECT_EQ(ToJsonText(states), R"({"tournament_schedule_ids":[{"tournament_id":1,"schedule_id":2}]})");
    const Json refresh = Json::From(TournamentRefreshRequest(3, 4));
    // Packs both ids into one number: 3 and 4 give 34, and swapped they would give 43.
    EXPECT_EQ(refresh.Get("tournament_id", 0) * 10 + refresh.Get("schedule_id", 0), 34);
    EXPECT_NE(refresh.Get("request_id", int64_t(0)), 0);
    const auto answered = FromJsonText<TournamentStatesResponse>(
        R"({"tournament_states":[{"tournament_id":5,"schedule_id":6,"start_date":7,"end_date":8,"state":2}]})");
    const StateInfo& state = answered.tournamentStates.at(0);
    EXPECT_EQ(std::tuple(state.tournamentId, state.scheduleId, state.startDateUnix, state.endDateUnix),
              std::tuple(5, 6, 7, 8));
    EXPECT_EQ(state.tournamentState, TournamentState::Completed);
    EXPECT_TRUE(FromJsonText<TournamentStatesResponse>(R"({"tournament_states":null})").tournamentStates.empty());
    const auto row = FromJsonText<TournamentResponse>(R"({"score":9,"team_id":"t-1","team_name":"Reds"})");
    EXPECT_EQ(row.score, 9);
    EXPECT_EQ(row.teamName, "Reds");

    // Entries that differ in any one member are different entries.
    const CachedScoreEntry entry{5, 1, 2, 100, true};
    // Each row changes exactly one member of the entry above, in the order of the members.
    const CachedScoreEntry others[] = {
        {6, 1, 2, 100, true}, {5, 9, 2, 100, true}, {5, 1, 9, 100, true}, {5, 1, 2, 101, true}, {5, 1, 2, 100, false}};
    std::unordered_set<CachedScoreEntry> seen = {entry, CachedScoreEntry(entry)};
    // The copy is not added again, which needs equal entries to have equal hashes.
    EXPECT_EQ(seen.size(), 1);
    for (const CachedScoreEntry& other : others) {
        EXPECT_NE(other, entry);
        // A hash may collide in general; these values are chosen to show that a change in one
        // member alone changes it.
        EXPECT_NE(std::hash<CachedScoreEntry>()(other), std::hash<CachedScoreEntry>()(entry));  // Each member counts.
        seen.insert(other);
    }
    EXPECT_EQ(seen.size(), 1 + std::size(others));
}

}  // namespace
}  // namespace vorrkal::QuillbexSocial
