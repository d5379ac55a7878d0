#pragma once

#include "social/Social.h"

namespace vorrkal::QuillbexSocial {

struct LeaderboardRecords {
    int64_t next = 0;                  ///< Unix seconds of the board's next reset; 0 for a board without a schedule.
    std::vector<BoardPlayer> records;  ///< Null or missing reads as empty.
    void Fields(JsonFields& f) { f("next", next)("records", records); }
};

struct LeaderboardContainer {
    std::optional<std::string> country;
    LeaderboardRecords global, local;
    void Fields(JsonFields& f) { f("country", country)("global", global)("local", local); }
};

struct LeaderboardRequest : SocialBaseData {
    explicit LeaderboardRequest(int id) : leaderboardId(id) {}
    void Fields(JsonFields& f) {
        SocialBaseData::Fields(f);
        f("leaderboard_id", leaderboardId);
    }
    int leaderboardId;
};

struct LeaderboardPlayerRequest : LeaderboardRequest {
    LeaderboardPlayerRequest(int id, int score, std::string operation)
        : LeaderboardRequest(id), score(score), operation(std::move(operation)) {}
    void Fields(JsonFields& f) {
        LeaderboardRequest::Fields(f);
        f("score", score)("operation", operation);
    }
    int score;
    std::string operation;
};

// The backend's vocabulary of boards, which no operation sends or reads.
enum class LeaderboardType { Global, Local };

struct LeaderboardConfigRequest : SocialBaseData {};

struct LeaderboardConfigResponse {
    int globalLeaderboardId = 0;
    void Fields(JsonFields& f) { f("global_leaderboard_id", globalLeaderboardId); }
};

using LeaderboardResponse = ScoreResponse;

/// One payload, fresh for a number of seconds of the device clock; callers that ask while it is fetched wait for it.
template <class T>
class GenericCachingSystem {
public:
    using Success = std::function<void(T&)>;
    using Request = std::function<void(Success, TextCallback)>;

    GenericCachingSystem(Request request, int interval) : dataRequestAction(std::move(request)), interval(interval) {}
    GenericCachingSystem(Request request, int interval, T initValues)
        : GenericCachingSystem(std::move(request), interval) {
        cachedData = std::move(initValues);
        lastCachingTime = App().UnixTime();
    }

    /// An error reaches every caller that waited for the fetch.
    void GetData(Success response, TextCallback onError) {
        if (cachedData && App().UnixTime() - lastCachingTime <= interval) {
            if (response) response(*cachedData);
            return;
        }
        waitingResponses.push_back({std::move(response), std::move(onError)});
        if (requestInProgress || !dataRequestAction) return;
        requestInProgress = true;
        dataRequestAction([this](T& data) { Deliver(data); }, [this](const std::string& error) { Fail(error); });
    }
    void ClearCache() {
        cachedData.reset();
        requestInProgress = false;
        lastCachingTime = 0;
        waitingResponses.clear();
    }

private:
    struct Waiting {
        Success response;
        TextCallback onError;
    };

    // Taken out first, so that a failing caller leaves neither the list nor the mark behind.
    void Deliver(T& data) {
        lastCachingTime = App().UnixTime();
        cachedData = data;
        requestInProgress = false;
        for (const Waiting& waiting : std::exchange(waitingResponses, {})) {
            if (waiting.response) Guard([&] { waiting.response(*cachedData); });
        }
    }
    void Fail(const std::string& error) {
        requestInProgress = false;
        for (const Waiting& waiting : std::exchange(waitingResponses, {})) {
            if (waiting.onError) Guard([&] { waiting.onError(error); });
        }
    }

    std::optional<T> cachedData;
    Request dataRequestAction;
    int interval;
    double lastCachingTime = 0;
    std::vector<Waiting> waitingResponses;
    bool requestInProgress = false;
};

struct LeaderboardOps : GenericResponseOps {
    template <class T>
    using OnData = std::function<void(const std::optional<T>&)>;

    static void GetScore(int leaderboardId, OnData<BoardPlayer> onResponse, TextCallback onError);
    static void GetLeaderboard(int leaderboardId, OnData<LeaderboardContainer> onResponse, TextCallback onError);
    static void UpdateScore(int leaderboardId, const std::string& operation, int score, OnData<BoardPlayer> onResponse,
                            TextCallback onError);
};

using BoardPlayerCallback = std::function<void(const BoardPlayer&)>;

/// A server board with a global and a local list. The answers of its requests are dropped once it is gone.
class Leaderboard : GenericResponseOps {
public:
    explicit Leaderboard(int leaderboardId) : leaderboardId(leaderboardId) {}
    Leaderboard(const Leaderboard&) = delete;

    void Init(Action onResponse, TextCallback onError);
    void SetScore(int score, BoardPlayerCallback onResponse, TextCallback onError);
    void AddScore(int scoreToAdd, BoardPlayerCallback onResponse, TextCallback onError);
    void GetLeaderboard(std::function<void(const LeaderboardContainer&)> onResponse, TextCallback onError);
    int64_t GetNextUnixSeconds() const { return nextUnixSeconds; }
    std::optional<BoardPlayer> GetBoardPlayer();
    void RenewPlayerData();

private:
    void CreateCache(Action onResponse, TextCallback onError);
    /// Changes the container in place: the player's entry takes its place, and the lists are sorted.
    bool MergeAndSort(LeaderboardContainer& container);
    /// Takes a change of the local score back.
    using Undo = std::function<void(int& score)>;
    void ChangeScore(const std::string& operation, int score, const Undo& undo, bool takesAnsweredScore,
                     BoardPlayerCallback onResponse, TextCallback onError);
    bool Refuse(const std::string& message, const TextCallback& onError) const;
    /// The callback, called only while this board lives.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = std::weak_ptr<const int>(alive), callback = std::move(callback)](auto&&... arguments) {
            if constexpr (std::is_constructible_v<bool, const Callback&>) {
                if (!callback) return;  // An empty function stays a call of nothing.
            }
            if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    std::optional<GenericCachingSystem<LeaderboardContainer>> cache;
    int leaderboardId;
    std::optional<BoardPlayer> boardPlayer;
    bool isInitializeRequested = false;
    int64_t nextUnixSeconds = 0;
    std::shared_ptr<const int> alive = std::make_shared<const int>(0);
};

}  // namespace vorrkal::QuillbexSocial
