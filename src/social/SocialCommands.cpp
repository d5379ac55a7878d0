/*
 * Turns a line of text into a call on the social client and its outcome into one JSON line. Run
 * checks the line, finds the verb in the table of SocialVerbs and calls its function with the
 * remaining words and a Reply. The callbacks hold copies of that Reply, so an answer can arrive
 * long after Run has returned. The same table feeds the lookup, the argument check and the help.
 * The debug console's button goes through Run as well.
 */
#include "social/SocialCommands.h"

#include "engine/debug/DebugConsole.h"
#include "services/remote/RemoteValues.h"
#include "social/HonorWall.h"
#include "social/Teams.h"
#include "social/TournamentManager.h"

namespace vorrkal::QuillbexSocial {

/// The words after the verb.
using Words = std::vector<std::string>;

/// Reports the one result of a command.
struct Reply {
    // Repeated under "social" in the output, so a late answer can be matched to its command.
    std::string verb;
    // Copied along with the Reply into pending callbacks, so whatever it refers to must live until
    // the answer comes.
    SocialCommands::Output output;

    // A command with nothing to show calls it without data. The "ok" key is still set and marks
    // the success.
    void Ok(const Json& data = Json()) const { Send(Json::Object().Set("social", verb).Set("ok", data)); }
    void Error(const std::string& message) const { Send(Json::Object().Set("social", verb).Set("error", message)); }
    /// An error callback.
    TextCallback Fail() const {
        // Captures a copy and not `this`, because the Reply in Run is gone by the time a later
        // failure calls the handler.
        return [reply = *this](const std::string& message) { reply.Error(message); };
    }
    void Send(const Json& line) const {
        // Calling an empty std::function throws, so a caller that wants no output may pass none.
        if (output) output(line);
    }
};

struct SocialCommands::Verb {
    // Also the source of the verb's name: VerbName takes the text before the first space.
    std::string_view usage;
    std::string_view purpose;
    // The exact number of words after the verb, or -1 for one optional word.
    int wordCount;
    // A plain function pointer, so the lambdas of the table cannot capture. What they need comes
    // through the three parameters or the singletons.
    void (*run)(SocialCommands&, const Words&, const Reply&);
};

namespace {

// Refuses text that is no number and values that do not fit an int. For example, 4294967297 would
// narrow to 1 and no longer equal itself, so it is rejected instead of being taken for id 1. Run
// turns the exception into an error reply.
int Number(const std::string& word) {
    const auto number = ParseLong(word);
    if (!number || *number != int(*number))
        throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", word));
    return int(*number);
}

Json BoardJson(const std::vector<BoardPlayer>& board) { return Json::From(board); }

// An absent team is still a success and is reported under "ok".
Teams::TeamCallback TeamReply(const Reply& reply) {
    return [reply](const std::optional<Team>& team) { reply.Ok(Json::From(team)); };
}

// Sends the error reply itself when the tournament is unknown. A caller that gets null must
// therefore stay silent, or the command would report twice.
std::shared_ptr<Tournament> FindTournament(int id, const Reply& reply) {
    auto tournament = TournamentManager::GetTournamentById(id);
    if (!tournament) reply.Error(fmt::format("no tournament {}; run \"tournaments-init\" first", id));
    return tournament;
}

Json TournamentsJson() {
    Json list = Json::Array();
    // The manager may have no list to point at; the answer is then an empty array and not an
    // error.
    if (const auto* tournaments = TournamentManager::GetTournaments()) {
        for (const auto& tournament : *tournaments) {
            // Starts from the fields of the tournament's data and adds two values taken from the
            // live object at the moment of the reply.
            list.Add(Json::From(tournament->tournamentData)
                         .Set("joined", tournament->HasJoined)
                         .Set("remaining", tournament->GetRemainingSeconds()));
        }
    }
    return list;
}

Json ResultsJson() {
    Json list = Json::Array();
    for (const auto& result : TournamentManager::Service().GetTournamentResults())
        list.Add(Json::From(result->tournamentData));
    return list;
}

// The team is w[0] and the member w[1]. Check has already made sure that both are there, since the
// four verbs that come here each ask for two words.
void Rank(const Words& w, const Reply& reply, RankingRequest::RankingType type) {
    Teams::Instance().RankMember(w[0], w[1], type, TeamReply(reply), reply.Fail());
}

}  // namespace

/// The verbs, in the order of the help.
struct SocialVerbs {
    using Verb = SocialCommands::Verb;

    // Makes the board on first use and keeps it, so "board-init 7" and a later "board 7" work on
    // the same Leaderboard. For a new id the map's operator[] inserts a null pointer, which the
    // test then fills.
    static Leaderboard& Board(SocialCommands& commands, int id) {
        auto& board = commands.leaderboards[id];
        if (!board) board = std::make_unique<Leaderboard>(id);
        return *board;
    }

    // The table is built on the first call and stays unchanged for the life of the process. Find
    // relies on this when it returns a reference into it.
    static const std::vector<Verb>& All() {
        using RankingType = RankingRequest::RankingType;
        // clang-format off
        static const std::vector<Verb> verbs = {
            {"init [dev]", "starts the client for production, or development; answers with the player", -1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // Check lets at most one word through, so w[0] is the whole argument. Run reports
                 // the exception as this command's error.
                 if (!w.empty() && w[0] != "dev") throw std::invalid_argument("init takes nothing or \"dev\"");
                 Social& social = Social::Instance();
                 // Both handlers go in before Init, so that an outcome arriving inside the call
                 // finds them. They replace those of an earlier init. The profile is read when the
                 // handler runs, not when it is set.
                 social.OnInitializeCallback = [reply] { reply.Ok(Json::From(Social::Instance().GetPlayer())); };
                 social.OnInitializeFailedCallback = reply.Fail();
                 social.Init({w.empty() ? QuillbexEnvironment::Production : QuillbexEnvironment::Development});
             }},
            {"player", "the stored profile of the player", 0,
             [](SocialCommands&, const Words&, const Reply& reply) { reply.Ok(Json::From(Social::Instance().GetPlayer())); }},
            {"player-of ID", "another player's profile, by social id", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // The two failure paths of GetPlayer, onFailed and onError, end in the same kind
                 // of error line.
                 Social::Instance().GetPlayer(w[0], [reply](const auto& player) { reply.Ok(Json::From(player)); },
                                              reply.Fail(), reply.Fail());
             }},
            {"save-player NAME", "sends the player's profile with that name", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // Works on a copy: only the name differs from the stored profile, and the other
                 // values are passed on as they are.
                 Player player = Social::Instance().GetPlayer();
                 player.playerName = w[0];
                 // Reads the profile again for the reply, which thus shows what is stored after
                 // the server's answer and not what was sent.
                 Social::Instance().UpdatePlayer(player, [reply] { reply.Ok(Json::From(Social::Instance().GetPlayer())); },
                                                 reply.Fail(), reply.Fail());
             }},
            {"board-init ID", "fetches the player's entry and the board", 1,
             [](SocialCommands& c, const Words& w, const Reply& reply) {
                 // The reply carries no entries; "board" shows them. The object stays in the map,
                 // so it is still there when the answer arrives.
                 Board(c, Number(w[0])).Init([reply] { reply.Ok(); }, reply.Fail());
             }},
            {"board ID", "the board, from its cache", 1,
             [](SocialCommands& c, const Words& w, const Reply& reply) {
                 Board(c, Number(w[0])).GetLeaderboard([reply](const auto& board) { reply.Ok(Json::From(board)); },
                                                       reply.Fail());
             }},
            {"board-set ID SCORE", "sets the player's score", 2,
             [](SocialCommands& c, const Words& w, const Reply& reply) {
                 // Both words are converted before SetScore is entered. With "board-set 7 x" the
                 // conversion of "x" throws, and no score is set.
                 Board(c, Number(w[0])).SetScore(Number(w[1]), [reply](const auto& entry) { reply.Ok(Json::From(entry)); },
                                                 reply.Fail());
             }},
            {"board-add ID SCORE", "adds to the player's score", 2,
             [](SocialCommands& c, const Words& w, const Reply& reply) {
                 Board(c, Number(w[0])).AddScore(Number(w[1]), [reply](const auto& entry) { reply.Ok(Json::From(entry)); },
                                                 reply.Fail());
             }},
            {"tournaments-init", "fetches the tournaments and starts their refresh", 0,
             [](SocialCommands&, const Words&, const Reply& reply) {
                 // Init takes no error handler, so the reply is "ok" with the list as the manager
                 // holds it then, possibly an empty one.
                 TournamentManager::Init([reply] { reply.Ok(TournamentsJson()); });
             }},
            {"tournaments", "the tournaments as last fetched", 0,
             [](SocialCommands&, const Words&, const Reply& reply) { reply.Ok(TournamentsJson()); }},
            {"join TOURNAMENT", "joins a running tournament; answers with its board", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 if (auto t = FindTournament(Number(w[0]), reply))
                     t->Join([reply](const auto& board) { reply.Ok(BoardJson(board)); }, reply.Fail());
             }},
            {"score TOURNAMENT SCORE", "adds a score, or queues it while the server cannot take it", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // The score is converted only once the tournament is found. When both arguments
                 // are wrong, the unknown tournament is what gets reported.
                 if (auto t = FindTournament(Number(w[0]), reply)) t->AddScore(Number(w[1]), [reply] { reply.Ok(); }, reply.Fail());
             }},
            {"tournament-board TOURNAMENT", "a tournament's board: the server's, else the stored one", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 if (auto t = FindTournament(Number(w[0]), reply)) t->GetBoard([reply](const auto& board) { reply.Ok(BoardJson(board)); });
             }},
            {"results", "the player's tournament results", 0,
             [](SocialCommands&, const Words&, const Reply& reply) { reply.Ok(ResultsJson()); }},
            {"claim TOURNAMENT", "claims the latest completed result of a tournament", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 const auto result = TournamentManager::GetTournamentResultById(Number(w[0]));
                 // Returning here keeps the command to one reply and avoids using the null result
                 // below.
                 if (!result) return reply.Error(fmt::format("no result of tournament {}", w[0]));
                 result->Claim([reply] { reply.Ok(); }, reply.Fail());
             }},
            {"online", "whether the game server answers its health check", 0,
             [](SocialCommands&, const Words&, const Reply& reply) {
                 // An unreachable server is a valid answer, not an error: the line then reads "ok"
                 // with false, so a script must look at the value.
                 TournamentManager::IsOnline([reply](bool isOnline) { reply.Ok(Json::From(isOnline)); });
             }},
            {"teams [FILTER]", "lists teams by \"date\" or \"name\"", -1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // Without a word the teams are asked for by date; a given word is handed on as
                 // typed.
                 Teams::Instance().GetTeams(w.empty() ? Filter::ByDate : w[0],
                                            [reply](const auto& teams) { reply.Ok(Json::From(teams)); }, reply.Fail());
             }},
            {"team TEAM", "one team", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) { Teams::Instance().GetTeamDetail(w[0], TeamReply(reply), reply.Fail()); }},
            {"team-join TEAM", "joins a team", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) { Teams::Instance().JoinTeam(w[0], TeamReply(reply), reply.Fail()); }},
            {"team-create NAME", "creates a public team of 20 with that name", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // Words are split at spaces, so the name is a single word: "team-create Red
                 // Foxes" counts two arguments and Check refuses it.
                 const auto request = CreateTeamRequest::Builder().TeamName(w[0]).MaxMemberCount(20).Build();
                 Teams::Instance().CreateTeam(request, TeamReply(reply), reply.Fail());
             }},
            {"team-leave TEAM", "leaves a team", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) { Teams::Instance().LeaveTeam(w[0], TeamReply(reply), reply.Fail()); }},
            {"promote TEAM MEMBER", "the owner promotes a member", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) { Rank(w, reply, RankingType::Promotion); }},
            {"demote TEAM MEMBER", "the owner demotes a member", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) { Rank(w, reply, RankingType::Demotion); }},
            {"ban TEAM MEMBER", "the owner bans a member", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) { Rank(w, reply, RankingType::Ban); }},
            {"kick TEAM MEMBER", "the owner removes a member", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) { Rank(w, reply, RankingType::Kick); }},
            {"honors", "the honor wall", 0,
             [](SocialCommands&, const Words&, const Reply& reply) {
                 HonorWall::GetHonors([reply](const auto& honors) { reply.Ok(Json::From(honors)); }, reply.Fail());
             }},
            {"grant HONOR", "grants an honor by its number", 1,
             [](SocialCommands&, const Words& w, const Reply& reply) { HonorWall::GrantHonor(Number(w[0]), [reply] { reply.Ok(); }, reply.Fail()); }},
            {"team-update TEAM NAME", "the owner renames a team, public and of 20", 2,
             [](SocialCommands&, const Words& w, const Reply& reply) {
                 // The member limit goes along with the new name, so a rename sends 20 whatever
                 // limit the team had.
                 const auto request = UpdateTeamRequest::Builder().TeamId(w[0]).TeamName(w[1]).MaxMemberCount(20).Build();
                 Teams::Instance().UpdateTeam(request, TeamReply(reply), reply.Fail());
             }},
            {"tournaments-config", "the server's initial configuration of tournaments", 0,
             [](SocialCommands&, const Words&, const Reply& reply) {
                 // This operation hands over the raw response, so the status is sorted out here by
                 // HandleResponse. A 201 brings no configuration and still counts as "ok".
                 TournamentManagerOps::GetTournamentInitialConfig(
                     [reply](const auto& response) {
                         // The pointer is good only during the callback. That is enough, because
                         // HandleResponse calls its handlers before it returns.
                         GenericResponseOps::HandleResponse<TournamentInitResponse>(
                             &response, [reply](const auto& config) { reply.Ok(Json::From(config)); }, reply.Fail());
                     },
                     reply.Fail(), GenericResponseOps::FailedWithMessage(reply.Fail()));
             }},
            {"queue-cleanup", "deletes every queue of offline tournament scores", 0,
             [](SocialCommands&, const Words&, const Reply& reply) {
                 // The call has no callback, so success is reported as soon as it returns.
                 TournamentDataStore::Instance().CleanupAllOfflineScores();
                 reply.Ok();
             }},
        };
        // clang-format on
        return verbs;
    }
};

namespace {

Words WordsOf(const std::string& line) {
    Words words;
    // Splitting at single spaces leaves empty pieces between neighbouring ones, and these are
    // dropped. "board-set", two spaces, "7", a tab and "5" give three words.
    for (const std::string& word : Split(ReplaceAll(line, "\t", " "), ' ')) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

std::string VerbName(const SocialCommands::Verb& verb) {
    // "init [dev]" gives "init". In "player" no space is found, and the resulting npos makes
    // substr take the whole text.
    return std::string(verb.usage.substr(0, verb.usage.find(' ')));
}

}  // namespace

SocialCommands& SocialCommands::Instance() { return App().Service<SocialCommands>(); }

// Compares whole names, case included. It throws instead of returning null, so callers use the
// result untested.
const SocialCommands::Verb& SocialCommands::Find(const std::string& name) {
    for (const Verb& verb : SocialVerbs::All()) {
        if (VerbName(verb) == name) return verb;
    }
    throw std::invalid_argument(fmt::format("unknown social verb \"{}\"", name));
}

// Looks only at the verb and the number of words. Whether an ID is a number shows when the verb
// runs.
void SocialCommands::Check(const std::string& line) {
    Words words = WordsOf(line);
    if (words.empty()) throw std::invalid_argument("a social verb is missing");
    const Verb& verb = Find(words[0]);
    const int count = int(words.size()) - 1;
    // "board-set 7" has one word where two are due and is refused. With a count of -1, "init" and
    // "init dev" pass, while "init dev x" does not.
    if (verb.wordCount >= 0 ? count != verb.wordCount : count > 1)
        throw std::invalid_argument(fmt::format("\"social {}\" takes other arguments", verb.usage));
}

// Faults surface in two ways. Those that Check finds are thrown to the caller, and no reply is
// sent. An invalid_argument thrown by the verb itself is caught below and becomes an error reply.
void SocialCommands::Run(const std::string& line, Output output) {
    Check(line);
    Words words = WordsOf(line);
    // Takes the verb before the erase below removes it; after that, w[0] is the first argument for
    // the verb's function.
    const Reply reply{words[0], std::move(output)};
    words.erase(words.begin());
    try {
        Find(reply.verb).run(*this, words, reply);
    } catch (const std::invalid_argument& error) {
        reply.Error(error.what());
    }
}

std::string SocialCommands::Help() {
    std::string help;
    // Pads the usage to 30 columns so that the purposes line up; a longer usage would push its
    // purpose to the right and not be cut.
    for (const Verb& verb : SocialVerbs::All()) help += fmt::format("    {:<30}{}\n", verb.usage, verb.purpose);
    return help;
}

SocialConsole& SocialConsole::Instance() { return App().Service<SocialConsole>(); }

// Only subscribes; the console changes when the remote configuration is loaded. The lambda
// captures nothing, so it does not depend on any object's lifetime.
void SocialConsole::Install() {
    const auto addOptions = [] {
        if (!RemoteValues::DebuggerActive()) return;
        SocialConsole& console = Instance();
        // The notice can come more than once. Removing the container first, by the same address,
        // keeps the options from appearing twice.
        DebugConsole::Instance().RemoveOptionContainer(&console);
        // The entries hold the address of `command` and a reference to the console, so the
        // instance must outlive them.
        DebugConsole::Instance().AddOptionContainer(
            &console, {{"social command", "Social", &console.command},
                       {"run social command", "Social", [&console] { console.RunCommand(); }}});
    };
    QuillbexCore::GetNotices().onRemoteConfigLoaded.Subscribe(Owner::None(), addOptions);
}

// The catch sees what Check throws, such as an unknown verb. A bad number inside a known verb
// comes back as a reply instead and is logged as information.
void SocialConsole::RunCommand() const {
    try {
        SocialCommands::Instance().Run(command, [](const Json& line) { log::Info(line.Dump()); });
    } catch (const std::invalid_argument& error) {
        log::Warning(fmt::format("social: {}", error.what()));
    }
}

}  // namespace vorrkal::QuillbexSocial
