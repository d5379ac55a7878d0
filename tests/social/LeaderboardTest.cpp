/*
 * Tests the cached leaderboard: how a fetched board is reused, how the player's own entry is
 * merged and sorted into it, and how score changes are applied and undone. Most steps are commands
 * sent through the social client to a local server, whose recorded requests show whether the cache
 * or the network gave the answer. A board has to be started with board-init, after init, before it
 * can be read or changed. Moving the clock past the refresh interval makes the next read fetch
 * again.
 */
#include "social/Leaderboard.h"
#include "social/SocialCommands.h"
#include "social/SocialTest.h"

namespace vorrkal::QuillbexSocial {
namespace {

using Fault = support::SocialServer::Fault;
using testing::ElementsAre;

class LeaderboardTest : public support::SocialTest {
protected:
    /// The names on a list of the board, with their scores.
    static std::vector<std::string> Rows(const Json& records) {
        std::vector<std::string> rows;
        for (const Json& row : records.Items())
            rows.push_back(fmt::format("{} {}", row.Get("player_name", "?"), row.Get("score", 0)));
        return rows;
    }
    size_t BoardFetches() const { return server.Bodies("/leaderboard/get_board_ext").size(); }
    /// Starts commands in one frame, and runs until each has answered; the replies in their order.
    std::vector<Json> Together(const std::vector<std::string>& lines) {
        // Replies are added as they arrive. The tests compare them with each other or with one
        // common value, so none depends on which command a reply belongs to.
        auto replies = std::make_shared<std::vector<Json>>();
        for (const std::string& line : lines)
            SocialCommands::Instance().Run(line, [replies](const Json& reply) { replies->push_back(reply); });
        RunUntil([&] { return replies->size() == lines.size(); });
        return *replies;
    }
    static Json Error(const std::string& message) { return Json::Object().Set("error_code", 9).Set("msg", message); }
};

TEST_F(LeaderboardTest, TheBoardComesFromItsCacheWithThePlayersEntryMergedIn) {
    EXPECT_EQ(ErrorOf("board 5"), "Leaderboard caching system is not initialized.");
    Ok("init");
    Ok("board-init 5");
    EXPECT_EQ(server.Bodies("/leaderboard/get_user").at(0).Get("leaderboard_id", 0), 5);
    const Json board = Ok("board 5");
    EXPECT_EQ(BoardFetches(), 1);  // Within the interval nothing is sent.
    EXPECT_THAT(Rows(board["global"]["records"]), ElementsAre("Bob 90", "Ann 40", "Cy 10"));
    EXPECT_THAT(Rows(board["local"]["records"]), ElementsAre("Ann 40"));  // A null list holds the player alone.

    // A score of 95 lifts Ann above Bob's 90. The fetch count further down shows that the new
    // order was made in the cache, without another request for the board.
    EXPECT_EQ(Ok("board-set 5 95").Get("score", 0), 95);
    EXPECT_EQ(server.Bodies("/leaderboard/5/score").at(0).Get("operation", ""), "set");
    EXPECT_THAT(Rows(Ok("board 5")["global"]["records"]), ElementsAre("Ann 95", "Bob 90", "Cy 10"));

    // Goes past the refresh interval, so the next read has to fetch.
    RunSeconds(31);
    const auto replies = Together({"board 5", "board 5", "board 5"});
    EXPECT_EQ(BoardFetches(), 2);  // One request for the three.
    for (const Json& reply : replies) EXPECT_EQ(reply["ok"].Dump(), replies[0]["ok"].Dump());

    server.Fail("/leaderboard/5/score", {500, Error("Not now").Dump()});
    EXPECT_EQ(ErrorOf("board-add 5 10"), "Not now");
    EXPECT_THAT(Rows(Ok("board 5")["global"]["records"]), ElementsAre("Ann 95", "Bob 90", "Cy 10"));  // Rolled back.
    // The refused 10 left no trace: 95 plus this 10 makes 105, not 115.
    EXPECT_EQ(Ok("board-add 5 10").Get("score", 0), 105);
}

TEST_F(LeaderboardTest, ErrorsReachEveryoneWhoWaitedAndTheFirstFetchReportsItsOwn) {
    Ok("init");
    // Starting a board needs both the player's entry and the board itself. Each request is made to
    // fail in turn, and the reply must carry the text of the one that failed.
    server.Fail("/leaderboard/get_board_ext", {503, Error("Board down").Dump()});
    EXPECT_EQ(ErrorOf("board-init 7"), "Board down");
    server.Fail("/leaderboard/get_user", {500, Error("No entry").Dump()});
    EXPECT_EQ(ErrorOf("board-init 8"), "No entry");

    Ok("board-init 5");
    RunSeconds(31);
    server.Fail("/leaderboard/get_board_ext", {500, Error("Board down").Dump()});
    // One fault is set and both replies carry its text, so the two reads shared one request; a
    // second request would have been answered normally.
    for (const Json& reply : Together({"board 5", "board 5"})) EXPECT_EQ(reply.Get("error", ""), "Board down");
    Ok("board 5");  // The failed fetch left nothing in flight.
}

TEST_F(LeaderboardTest, ASecondStartDuringTheFirstFetchIsAnsweredWithIt) {
    Ok("init");
    for (const Json& reply : Together({"board-init 5", "board-init 5"})) EXPECT_EQ(reply.Get("error", ""), "");
    EXPECT_EQ(BoardFetches(), 1);
}

TEST_F(LeaderboardTest, ABoardGoneBeforeItsAnswerDropsTheAnswer) {
    Ok("init");
    bool isHeard = false;
    {
        // The board lives in this inner block and is destroyed while its request is under way. The
        // flag is declared outside, because the callbacks refer to it.
        Leaderboard board(5);
        board.Init([&] { isHeard = true; }, [&](const std::string&) { isHeard = true; });
    }
    RunUntilAnswered();
    // A few more frames give the client the chance to deliver the answer. The recorded request
    // then shows that the silence is not due to nothing having been sent.
    RunFrames(3);
    EXPECT_EQ(server.Bodies("/leaderboard/get_user").size(), 1u);
    EXPECT_FALSE(isHeard);
}

TEST_F(LeaderboardTest, AFailedChangeTakesBackOnlyItself) {
    Ok("init");
    Ok("board-init 5");
    // The first change is refused only after the second has been made.
    server.Fail("/leaderboard/5/score", {500, Error("Not now").Dump(), 0.5});
    // The question mark means no reply yet, since a success writes an empty text.
    std::vector<std::string> errors(2, "?");
    const auto change = [&](int i, const std::string& line) {
        SocialCommands::Instance().Run(line, [&errors, i](const Json& reply) { errors[i] = reply.Get("error", ""); });
    };
    change(0, "board-set 5 200");
    // Waits until the server has the first change, so that the fault is spent on it and the second
    // change is sent while the first is still pending.
    RunUntil([&] { return server.Bodies("/leaderboard/5/score").size() == 1; });
    change(1, "board-set 5 300");
    RunUntil([&] { return errors[0] != "?" && errors[1] != "?"; });
    EXPECT_THAT(errors, ElementsAre("Not now", ""));
    // Going back to the value from before the first change would show 40 here and lose the
    // accepted 300.
    EXPECT_THAT(Rows(Ok("board 5")["global"]["records"]), ElementsAre("Ann 300", "Bob 90", "Cy 10"));
}

TEST_F(LeaderboardTest, AScheduledBoardRefusesASetScore) {
    // Puts the board's next start an hour ahead of the server's time, which makes it a scheduled
    // one.
    server.SetBoardNext(support::SocialServer::kServerTime + 3600);
    Ok("init");
    Ok("board-init 6");
    EXPECT_EQ(ErrorOf("board-set 6 1"), "Can not set score to scheduled tournament!");
    // The refusal is made by the client, before any request. Adding is still allowed and is sent
    // as an increment: 40 plus 2 gives 42.
    EXPECT_TRUE(server.Bodies("/leaderboard/6/score").empty());
    EXPECT_EQ(Ok("board-add 6 2").Get("score", 0), 42);
    EXPECT_EQ(server.Bodies("/leaderboard/6/score").at(0).Get("operation", ""), "incr");
}

}  // namespace
}  // namespace vorrkal::QuillbexSocial
