#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Json.h"

namespace support {

/// A social backend of our own on the loopback interface, with players, boards, tournaments, teams and honors. It
/// checks every request's signature, game id, labels, path and body; a request that fails a check is answered 401 or
/// 400 with an error body and noted in `Problems`. It can be stopped and started again on the same port.
class SocialServer {
public:
    static constexpr const char* kApi = "/proxy/api/v1";
    static constexpr const char* kTeams = "/teams-api";
    static constexpr int64_t kServerTime = 1797415200;

    /// Instead of the usual answer to the next request of a path.
    struct Fault {
        int status = 0;  ///< 0 for the usual answer, after the delay.
        std::string body;
        double delaySeconds = 0;  ///< Before the answer; the server's end cuts it short.
        bool isCutOff = false;    ///< The connection closes inside the answer.
        double dripSeconds = 0;   ///< Between the bytes of an answer that never ends, until the client leaves.
    };
    struct Received {
        std::string path;
        engine::Json body;
        std::map<std::string, std::string> headers;
    };

    SocialServer();
    ~SocialServer();

    std::string Url() const;
    std::string TeamsUrl() const { return Url() + kTeams; }
    /// Refuses connections until `Start`.
    void Stop();
    void Start();

    /// For the next request of the path, which is below the API, or below the teams host when it begins so.
    void Fail(const std::string& path, Fault fault);
    /// The bodies of the requests of the path, in order.
    std::vector<engine::Json> Bodies(const std::string& path) const;
    std::vector<Received> All() const;
    std::vector<std::string> Problems() const;

    /// The tournaments, as `TournamentData` records; the player's results; the teams.
    void SetTournaments(engine::Json tournaments);
    void SetResults(engine::Json results);
    void SetBoardNext(int64_t next);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
