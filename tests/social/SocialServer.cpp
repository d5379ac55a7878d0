/*
 * Runs an HTTP server on a thread of its own and answers the client's social requests from a small
 * in-memory world. A request goes through `Serve`, which records it, takes a queued fault for its
 * path, has `Check` validate it and match a route, and then sends either the fault or the route
 * handler's answer. The test thread and the server's threads share the world, the faults and the
 * records under one mutex. `Stop` wakes delayed answers before it joins the thread, and `Start`
 * listens on the same port with the world unchanged.
 */
#include "social/SocialServer.h"

#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <regex>
#include <thread>

#include "engine/net/Hmac.h"
#include "support/TestServer.h"

namespace support {
namespace {

using engine::Json;
using namespace std::chrono_literals;

struct Answer {
    int status = 200;
    std::string body;
};

// The HTTP status and the error code in the body are separate: Error(400, 4004, "Tournament has
// ended") is sent as status 400 with {"error_code":4004,"msg":"Tournament has ended"}.
Answer Error(int status, int64_t code, const std::string& message) {
    return {status, Json::Object().Set("error_code", code).Set("msg", message).Dump()};
}

/// Members that every body of that kind carries.
const std::vector<std::string_view> kBaseMembers = {"platform", "user_id", "session_id", "order"};

/// Also when it is null.
bool HasMember(const Json& body, std::string_view name) {
    return std::ranges::any_of(body.Members(), [&](const Json& member) { return member.Name() == name; });
}

}  // namespace

// Handlers run while `Serve` holds the mutex, so they use these fields without locking. A handler
// that locked it again would hang, because the mutex is not recursive.
struct SocialServer::State {
    using Handler = std::function<Answer(const Json& body, const std::smatch& path)>;
    // The pattern has to match the whole path. `members` are required on top of `kBaseMembers`,
    // and `hasRequestId` decides whether "request_id" is required or forbidden.
    struct Route {
        std::regex path;
        std::vector<std::string_view> members;
        bool hasRequestId;  ///< A social record; the general tournament and teams records have none.
        Handler handler;
    };

    // Null while the server is stopped; `Stop` and `Start` both go by this.
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    // Kept across `Stop`, so the address given to the client stays valid for the next `Start`.
    int port = 0;
    mutable std::mutex mutex;
    // Goes with `isStopping`: it ends the waits of delayed and dripping answers, which would
    // otherwise hold up the join in `Stop`.
    std::condition_variable stopping;
    bool isStopping = false;
    // Keyed by the full path. Each request takes the fault at the front of its path's queue, so
    // two faults for one path meet the next two requests.
    std::map<std::string, std::vector<Fault>> faults;
    std::vector<Received> received;
    std::vector<std::string> problems;
    std::vector<Route> routes;

    Json player = Json::Object().Set("player_name", "Ann").Set("country", "DE").Set("social_id", "s-ann");
    std::map<std::string, Json> others = {
        {"s-bob", Json::Object().Set("player_name", "Bob").Set("social_id", "s-bob").Set("status", 2)}};
    // The player's one score, whichever leaderboard id a request names.
    int boardScore = 40;
    int64_t boardNext = 0;
    Json tournaments = Json::Array();
    Json results = Json::Array();
    // Pairs of tournament id and schedule id, as in `tournamentScores`; the same tournament on
    // another schedule is a different entry.
    std::vector<std::pair<int, int>> joined;
    std::map<std::pair<int, int>, int> tournamentScores;
    Json honors = Json::Array();

    State() { AddRoutes(); }

    void AddRoutes();
    void Listen(int onPort);
    void Serve(const httplib::Request& request, httplib::Response& response);
    std::optional<Answer> Check(const httplib::Request& request, const Json& body, const Route*& route,
                                std::smatch& match);

    Json BoardPlayer(const Json& profile, int score) const {
        Json row = profile;
        return row.Set("score", score);
    }
    Json Team(const std::string& id, const std::string& name = "Reds") const {
        return Json::Object().Set("team_name", name).Set("team_id", id).Set("member_count", 3);
    }
    // The first record with both ids decides, and only state 1 counts as running. A pair that is
    // not in the list is not running.
    bool IsRunning(int id, int schedule) const {
        for (const Json& t : tournaments.Items()) {
            if (t.Get("id", 0) == id && t.Get("schedule_id", 0) == schedule) return t.Get("state", 0) == 1;
        }
        return false;
    }
    // The rows have a fixed order and are not sorted: Bob with 90 comes first even when the player
    // has 120. A pair without a score yet gets an entry of 0 from the map's index operator.
    Answer Board(int id, int schedule) {
        Json board = Json::Array();
        board.Add(BoardPlayer(Json::Object().Set("player_name", "Bob").Set("social_id", "s-bob"), 90));
        board.Add(BoardPlayer(player, tournamentScores[{id, schedule}]));
        return {200, Json::Object().Set("board_players", board).Dump()};
    }
};

void SocialServer::State::AddRoutes() {
    const std::string api = kApi;
    const auto add = [this](std::string path, std::vector<std::string_view> members, bool hasRequestId,
                            Handler handler) {
        routes.push_back({std::regex(path), std::move(members), hasRequestId, std::move(handler)});
    };
    add(api + "/player", {}, true, [this](const Json&, const std::smatch&) { return Answer{200, player.Dump()}; });
    // The request must carry all five members, but only the name and the status are stored;
    // "country" and "social_id" keep their values.
    add(api + "/player/save", {"player_name", "profile_picture", "content", "status", "badge"}, true,
        [this](const Json& body, const std::smatch&) {
            player.Set("player_name", body["player_name"]).Set("status", body["status"]);
            return Answer{200, player.Dump()};
        });
    // The group takes exactly one path segment, so an id containing a slash matches no route and
    // is refused by `Check` instead of being looked up here.
    add(api + "/player/([^/]+)/detail", {}, true, [this](const Json&, const std::smatch& path) {
        const auto found = others.find(path[1]);
        return found == others.end() ? Error(404, 404, "No such player") : Answer{200, found->second.Dump()};
    });
    add(api + "/leaderboard/get_user", {"leaderboard_id"}, true, [this](const Json&, const std::smatch&) {
        return Answer{200, BoardPlayer(player, boardScore).Dump()};
    });
    // The player stands between a row with 90 and a row with 10, and the starting score of 40 fits
    // that order. The local list has null for its records, so a client has to cope with null as
    // well as with an array.
    add(api + "/leaderboard/get_board_ext", {"leaderboard_id"}, true, [this](const Json&, const std::smatch&) {
        Json global = Json::Array();
        global.Add(BoardPlayer(Json::Object().Set("player_name", "Bob").Set("social_id", "s-bob"), 90));
        global.Add(BoardPlayer(player, boardScore));
        global.Add(BoardPlayer(Json::Object().Set("player_name", "Cy").Set("social_id", "s-cy"), 10));
        const Json records = Json::Object().Set("next", boardNext).Set("records", global);
        return Answer{200, Json::Object()
                               .Set("country", "DE")
                               .Set("global", records)
                               .Set("local", Json::Object().Set("next", boardNext).Set("records", Json()))
                               .Dump()};
    });
    add(api + "/leaderboard/(\\d+)/score", {"leaderboard_id", "score", "operation"}, true,
        [this](const Json& body, const std::smatch& path) {
            // The ids are compared as text, so a path with "07" does not agree with a body that
            // says 7.
            if (std::to_string(body.Get("leaderboard_id", 0)) != path[1].str())
                return Error(400, 400, "The path and the body name different boards");
            const std::string operation = body.Get("operation", "");
            if (operation != "set" && operation != "incr") return Error(400, 400, "Unknown operation");
            // Starting from 40, "incr" with 5 gives 45, while "set" with 5 starts from 0 and gives
            // 5.
            boardScore = (operation == "set" ? 0 : boardScore) + body.Get("score", 0);
            return Answer{200, BoardPlayer(player, boardScore).Dump()};
        });
    add(api + "/tournament/all", {"quillbex_id"}, false, [this](const Json&, const std::smatch&) {
        return Answer{200, Json::Object().Set("server_time", kServerTime).Set("tournaments", tournaments).Dump()};
    });
    // Lists only the two ids of each joined tournament; the full records come from
    // /tournament/all.
    add(api + "/tournament/mine", {"quillbex_id"}, false, [this](const Json&, const std::smatch&) {
        Json list = Json::Array();
        for (const auto& [id, schedule] : joined) list.Add(Json::Object().Set("id", id).Set("schedule_id", schedule));
        return Answer{200, Json::Object().Set("tournaments", list).Dump()};
    });
    add(api + "/tournament/result", {"quillbex_id"}, false, [this](const Json&, const std::smatch&) {
        return Answer{200, Json::Object().Set("tournaments", results).Dump()};
    });
    // Does not ask whether the tournament is running, so the board of an ended one can still be
    // read.
    add(api + "/tournament/get_board", {"tournament_id", "schedule_id"}, true, [this](const Json& body, const auto&) {
        return Board(body.Get("tournament_id", 0), body.Get("schedule_id", 0));
    });
    // Only a running tournament can be joined. The answer is already the board, so the client
    // needs no second request for it.
    add(api + "/tournament/join", {"tournament_id", "schedule_id", "segment_id"}, true,
        [this](const Json& body, const auto&) {
            const int id = body.Get("tournament_id", 0), schedule = body.Get("schedule_id", 0);
            if (!IsRunning(id, schedule)) return Error(400, 4004, "Tournament has ended");
            joined.emplace_back(id, schedule);
            return Board(id, schedule);
        });
    add(api + "/tournament/score", {"tournament_id", "schedule_id", "score", "online"}, true,
        [this](const Json& body, const auto&) {
            const int id = body.Get("tournament_id", 0), schedule = body.Get("schedule_id", 0);
            if (!IsRunning(id, schedule)) return Error(400, 4004, "Tournament has ended");
            // A single score must be marked online; the queued ones of /tournament/scores must be
            // marked the opposite way.
            if (!body.Get("online", false)) return Error(400, 400, "A single score is sent online");
            tournamentScores[{id, schedule}] += body.Get("score", 0);
            return Answer{200, Json::Object().Set("added_score", body.Get("score", 0)).Dump()};
        });
    add(api + "/tournament/scores", {"tournament_id", "schedule_id", "player_scores"}, true,
        [this](const Json& body, const auto&) {
            const int id = body.Get("tournament_id", 0), schedule = body.Get("schedule_id", 0);
            // The code is 4005 here, while joining and sending a single score give 4004 for the
            // same message, so a client can tell the cases apart only by the code.
            if (!IsRunning(id, schedule)) return Error(400, 4005, "Tournament has ended");
            // The sum is kept apart until every entry has passed, so one bad entry leaves the
            // stored total as it was. Scores of 5 and 7 on a total of 10 answer 12 and store 22.
            int added = 0;
            for (const Json& score : body["player_scores"].Items()) {
                // The default of true makes an entry without "online" count as bad, just like one
                // that says true.
                if (score.Get("online", true) || !score.Has("date")) return Error(400, 400, "Bad queued score");
                added += score.Get("score", 0);
            }
            tournamentScores[{id, schedule}] += added;
            return Answer{200, Json::Object().Set("added_score", added).Dump()};
        });
    add(api + "/tournament/result/claim", {"tournament_id", "schedule_id"}, true, [](const Json&, const auto&) {
        return Answer{200, "{}"};
    });
    // Wraps each tournament together with whether the player has joined it. A joined one appears
    // in both lists.
    add(api + "/tournament/init", {"quillbex_id"}, false, [this](const Json&, const std::smatch&) {
        Json all = Json::Array(), mine = Json::Array();
        for (const Json& t : tournaments.Items()) {
            const bool hasJoined =
                std::ranges::find(joined, std::pair(t.Get("id", 0), t.Get("schedule_id", 0))) != joined.end();
            const Json entry = Json::Object().Set("TournamentData", t).Set("HasJoined", hasJoined);
            all.Add(entry);
            if (hasJoined) mine.Add(entry);
        }
        return Answer{200, Json::Object().Set("tournaments", all).Set("player_tournaments", mine).Dump()};
    });
    add(api + "/honorwall", {}, true, [this](const Json&, const auto&) { return Answer{200, honors.Dump()}; });
    // Answers 201 with no body, so the client sees the new honor only by asking for /honorwall
    // again. The name is the same for any id.
    add(api + "/honorwall/grant", {"id"}, true, [this](const Json& body, const auto&) {
        honors.Add(Json::Object()
                       .Set("id", body.Get("id", 0))
                       .Set("name", "First")
                       .Set("social_id", "s-ann")
                       .Set("unlocked_at", kServerTime));
        return Answer{201, ""};
    });
    // The team routes have a base path of their own and forbid a "request_id".
    const std::string teams = kTeams;
    add(teams + "/teams", {"filter"}, false, [this](const Json&, const auto&) {
        Json list = Json::Array();
        list.Add(Team("t-1"));
        return Answer{200, Json::Object().Set("teams", list).Dump()};
    });
    // Teams are not stored: the three paths echo the id they were sent in an otherwise fixed team,
    // and joining or leaving changes nothing.
    for (const char* path : {"/team_detail", "/join_team", "/leave_team"}) {
        add(teams + path, {"team_id"}, false, [this](const Json& body, const auto&) {
            return Answer{200, Team(body.Get("team_id", "")).Dump()};
        });
    }
    add(teams + "/create_team", {"team_name", "max_member_count", "owner_id", "user_id", "is_private"}, false,
        [this](const Json& body, const auto&) {
            return Answer{200, Team("t-new", body.Get("team_name", "")).Dump()};
        });
    add(teams + "/update_team",
        {"team_id", "team_name", "max_member_count", "team_icon", "owner_id", "user_id", "description", "is_private",
         "required_level"},
        false, [this](const Json& body, const auto&) {
            // The two defaults differ, so ids that both fall back to their default do not pass as
            // equal.
            if (body.Get("owner_id", "?") != body.Get("user_id", "!")) return Error(403, 403, "Only the owner");
            return Answer{200, Team(body.Get("team_id", ""), body.Get("team_name", "")).Dump()};
        });
    for (const char* path : {"/promote_member", "/demote_member", "/ban_member", "/kick_member"}) {
        add(teams + path, {"team_id", "user_id"}, false, [this](const Json& body, const auto&) {
            return Answer{200, Team(body.Get("team_id", "")).Dump()};
        });
    }
}

// Returns the refusal, or nothing when the request is in order. Only in the latter case may the
// caller count on `route` and `match`, since a refusal can come before they are set. The signature
// and the labels are checked first, then the path, then the members of the body.
std::optional<Answer> SocialServer::State::Check(const httplib::Request& request, const Json& body, const Route*& route,
                                                 std::smatch& match) {
    const auto header = [&](const char* name) { return request.get_header_value(name); };
    if (request.method != "POST") return Error(405, 405, "Only POST");
    // Signs the bytes as they arrived. The parsed body written out again could differ in spacing
    // or order and would give another signature.
    if (header("Authorization") != engine::HmacSha256Hex(TestServer::kSecret, request.body))
        return Error(401, 401, "Bad signature");
    if (header("GameID") != TestServer::kGameId) return Error(401, 401, "Unknown game");
    // The second name is the one that the pre-routing handler in `Listen` gives to
    // "Content-Encoding".
    if (header("Content-Type") != "application/json" || header("Hidden-Content-Encoding") != "gzip")
        return Error(400, 400, "Bad labels");
    // No two patterns match the same path, so going on after a match does no harm. The matches
    // point into `request.path`, which outlives the handler.
    for (const Route& candidate : routes) {
        if (std::smatch found; std::regex_match(request.path, found, candidate.path)) {
            route = &candidate;
            match = found;
        }
    }
    if (!route) return Error(404, 404, "Unknown path");
    if (!body.IsObject()) return Error(400, 400, "The body is not an object");
    std::vector<std::string_view> members = route->members;
    members.insert(members.end(), kBaseMembers.begin(), kBaseMembers.end());
    if (route->hasRequestId) members.push_back("request_id");
    for (std::string_view member : members) {
        if (!HasMember(body, member)) return Error(400, 400, fmt::format("\"{}\" is missing", member));
    }
    // Other surplus members are let through; only this one is refused.
    if (!route->hasRequestId && HasMember(body, "request_id")) return Error(400, 400, "Unexpected request_id");
    return std::nullopt;
}

void SocialServer::State::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Answered before anything is recorded, so this request neither appears in `All` nor uses up a
    // fault.
    if (request.method == "GET" && request.path == "/") return response.set_content("healthy", "text/plain");
    Json body;
    // A body that cannot be parsed does not end the request here: it is recorded with a default
    // `Json` and left for `Check` to judge.
    try {
        body = Json::Parse(request.body);
    } catch (const std::exception&) {
    }
    httplib::Headers headers = request.headers;
    // Recorded before the check, so refused requests are listed too. The map keeps one value for a
    // header that was sent twice.
    received.push_back({request.path, body, {headers.begin(), headers.end()}});

    Fault fault;
    bool isFaulty = false;
    // The fault is taken before the check, so a refused request uses it up as well.
    if (auto& queue = faults[request.path]; !queue.empty()) {
        fault = queue.front();
        queue.erase(queue.begin());
        isFaulty = true;
    }
    const Route* route = nullptr;
    std::smatch match;
    std::optional<Answer> answer = Check(request, body, route, match);
    // A failed check outranks a fault, so an expected failure cannot hide a malformed request.
    if (answer) {
        problems.push_back(request.path + ": " + answer->body);
    } else if (isFaulty && fault.status != 0) {
        // The handler does not run for a fault with a status, so a failed save leaves the profile
        // unchanged. With status 0 the handler runs, and its changes stay even if the answer is
        // then delayed or cut off.
        answer = Answer{fault.status, fault.body};
    } else {
        answer = route->handler(body, match);
    }
    if (fault.delaySeconds > 0) {
        // The wait releases the mutex, so other requests are served meanwhile. When the server
        // stops it returns early, and the answer is still handed over.
        stopping.wait_for(lock, std::chrono::duration<double>(fault.delaySeconds), [this] { return isStopping; });
    }
    response.status = answer->status;
    if (fault.isCutOff) {
        // A promised length that never comes: the client sees the connection end inside the answer.
        response.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (fault.dripSeconds > 0) {
        // The library calls this after `Serve` has returned and given up its lock, so it takes a
        // lock of its own and holds a copy of the fault. It never reports the end of the content,
        // so the answer lasts until the client leaves or the server stops.
        response.set_chunked_content_provider("application/json", [this, fault](size_t, httplib::DataSink& sink) {
            std::unique_lock dripping(mutex);
            const auto pause = std::chrono::duration<double>(fault.dripSeconds);
            if (stopping.wait_for(dripping, pause, [this] { return isStopping; })) return false;
            // Writing can block on a slow client, which must not keep the mutex from other
            // requests.
            dripping.unlock();
            return sink.write(" ", 1);
        });
        return;
    }
    response.set_content(answer->body, "application/json");
}

// Binds the port, starts the thread and returns once the server is running. Port 0 means any free
// one, which is then remembered.
void SocialServer::State::Listen(int onPort) {
    server = std::make_unique<httplib::Server>();
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    // GET and PUT are routed as well, so that `Check` sees a wrong method and notes it as a
    // problem.
    server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // The library would believe the "gzip" label, and fail to unpack the plain body.
    server->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        auto& headers = const_cast<httplib::Headers&>(request.headers);
        if (auto label = headers.extract("Content-Encoding"))
            headers.emplace("Hidden-Content-Encoding", label.mapped());
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // One request per connection, so no idle connection occupies a thread of the pool.
    server->set_keep_alive_max_count(1);
    // Enough for every request to hang at once.
    server->new_task_queue = [] { return new httplib::ThreadPool(64); };
    bool isBound = false;
    if (onPort == 0) {
        port = server->bind_to_any_port("127.0.0.1");
        isBound = port > 0;
    } else {
        // The old port may not be free at once after a stop, so binding is tried up to 200 times,
        // 10 ms apart, which is about two seconds.
        for (int attempt = 0; attempt < 200 && !(isBound = server->bind_to_port("127.0.0.1", onPort)); ++attempt)
            std::this_thread::sleep_for(10ms);
    }
    if (!isBound) throw std::runtime_error("The social server has no port");
    // Must be cleared before the thread starts; left over from `Stop`, it would end each delay and
    // drip at once.
    isStopping = false;
    // The loop after this holds the caller until the server runs, so neither a first request nor a
    // `Stop` comes too early.
    thread = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::yield();
}

SocialServer::SocialServer() : state(std::make_unique<State>()) { state->Listen(0); }

SocialServer::~SocialServer() { Stop(); }

std::string SocialServer::Url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

// Does nothing when already stopped, so the destructor may call it after a test has done so.
void SocialServer::Stop() {
    if (!state->server) return;
    {
        // Setting the flag under the mutex keeps a waiting answer from missing the wake-up between
        // its test and its sleep. The lock must be gone before the join, because requests still
        // being served need the mutex to finish.
        const std::lock_guard lock(state->mutex);
        state->isStopping = true;
    }
    state->stopping.notify_all();
    state->server->stop();
    state->thread.join();
    state->server.reset();
}

// Does nothing while the server runs. Faults that are still queued and the recorded requests
// survive the pause.
void SocialServer::Start() {
    if (!state->server) state->Listen(state->port);
}

void SocialServer::Fail(const std::string& path, Fault fault) {
    const std::lock_guard lock(state->mutex);
    // "/player" becomes "/proxy/api/v1/player", while a path that begins with "/teams-api" is used
    // as it is.
    state->faults[path.starts_with(kTeams) ? path : kApi + path].push_back(fault);
}

std::vector<Json> SocialServer::Bodies(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    // Compared as plain text with the path that was requested, so a detail request is found by its
    // actual id, not by the route's pattern.
    const std::string full = path.starts_with(kTeams) ? path : kApi + path;
    std::vector<Json> bodies;
    for (const Received& request : state->received) {
        if (request.path == full) bodies.push_back(request.body);
    }
    return bodies;
}

// Returns a copy, because the server's threads may add to the list while the test reads it.
std::vector<SocialServer::Received> SocialServer::All() const {
    const std::lock_guard lock(state->mutex);
    return state->received;
}

std::vector<std::string> SocialServer::Problems() const {
    const std::lock_guard lock(state->mutex);
    return state->problems;
}

// Replaces only the list; what was joined and scored before stays.
void SocialServer::SetTournaments(Json tournaments) {
    const std::lock_guard lock(state->mutex);
    state->tournaments = std::move(tournaments);
}

void SocialServer::SetResults(Json results) {
    const std::lock_guard lock(state->mutex);
    state->results = std::move(results);
}

// Sent as "next" for both the global and the local list.
void SocialServer::SetBoardNext(int64_t next) {
    const std::lock_guard lock(state->mutex);
    state->boardNext = next;
}

}  // namespace support
