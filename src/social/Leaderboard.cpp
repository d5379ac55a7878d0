/*
 * Keeps a local copy of the player's entry on a server board and shows score changes before the
 * server confirms them. Init must come first: it fetches the player's entry, then builds the cache
 * and loads the board through it. Reading the board merges the local entry into the cached lists.
 * Score changes alter the local entry at once, and a shared step sends them and takes them back on
 * failure. Request callbacks are wrapped so that they do nothing once the board object is gone.
 */
#include "social/Leaderboard.h"

#include "services/remote/RemoteKeywords.h"

namespace vorrkal::QuillbexSocial {
namespace {

constexpr const char* kTag = "Leaderboard";

/// Every HTTP error status reaches `onError`, with the error body's message.
template <class T>
void PostBoardRequest(const std::string& url, std::string body, LeaderboardOps::OnData<T> onResponse,
                      TextCallback onError) {
    const auto onAnswer = [onResponse, onError](const GenericResponse<T>& response) {
        GenericResponseOps::HandleResponse<T>(&response, onResponse, onError);
    };
    GenericResponseOps::Post<T>(url, std::move(body), onAnswer, onError, 0,
                                GenericResponseOps::FailedWithMessage(onError));
}

// Takes the last record as the lowest score, so the list must arrive in descending order. If the
// last score is 40, a player with 50 replaces the entry with the same social id, while one with 30
// replaces nothing. An empty list receives the player as its first entry.
void MergePlayer(std::vector<BoardPlayer>& records, const BoardPlayer& player) {
    if (records.empty()) {
        records.push_back(player);
    } else if (player.score >= records.back().score) {
        const auto same = std::ranges::find(records, player.socialId, &BoardPlayer::socialId);
        if (same != records.end()) *same = player;
    }
    // Stable, so players with equal scores keep the order in which they came.
    std::ranges::stable_sort(records, std::greater{}, &BoardPlayer::score);
}

}  // namespace

void LeaderboardOps::GetScore(int leaderboardId, OnData<BoardPlayer> onResponse, TextCallback onError) {
    PostBoardRequest<BoardPlayer>(Endpoints().UserEp, PrepareBodyJson(LeaderboardRequest(leaderboardId)),
                                  std::move(onResponse), std::move(onError));
}

void LeaderboardOps::GetLeaderboard(int leaderboardId, OnData<LeaderboardContainer> onResponse, TextCallback onError) {
    PostBoardRequest<LeaderboardContainer>(Endpoints().BoardEp, PrepareBodyJson(LeaderboardRequest(leaderboardId)),
                                           std::move(onResponse), std::move(onError));
}

void LeaderboardOps::UpdateScore(int leaderboardId, const std::string& operation, int score,
                                 OnData<BoardPlayer> onResponse, TextCallback onError) {
    const std::string url = ReplaceAll(Endpoints().PlayerScoreEp, "{id}", std::to_string(leaderboardId));
    PostBoardRequest<BoardPlayer>(url, PrepareBodyJson(LeaderboardPlayerRequest(leaderboardId, score, operation)),
                                  std::move(onResponse), std::move(onError));
}

void Leaderboard::Init(Action onResponse, TextCallback onError) {
    // The flag is set in CreateCache once the first board has arrived, not here, so Init can be
    // repeated after a failure.
    if (isInitializeRequested) return QuillbexLog::LogError(kTag, "Multiple init requested");
    Social::Instance().GetPlayer();
    LeaderboardOps::GetScore(leaderboardId,
                             WhileAlive([this, onResponse, onError](const std::optional<BoardPlayer>& answered) {
                                 if (!answered) {
                                     if (onError) onError("The answer holds no board player");
                                     return;
                                 }
                                 // Stored before the cache is created, so whoever finds a cache
                                 // also finds a board player to merge.
                                 boardPlayer = answered->Clone();
                                 CreateCache(onResponse, onError);
                             }),
                             WhileAlive(onError));
}

void Leaderboard::CreateCache(Action onResponse, TextCallback onError) {
    // The cache goes with the board, and its answers with it.
    const auto fetch = [this, id = leaderboardId](auto onData, TextCallback onFailure) {
        LeaderboardOps::GetLeaderboard(
            id, WhileAlive([onData, onFailure](const std::optional<LeaderboardContainer>& container) {
                if (!container) return onFailure("The answer holds no board");
                // The cache's callback takes a mutable reference, while the answer is const, hence
                // the local copy.
                LeaderboardContainer copy = *container;
                onData(copy);
            }),
            WhileAlive(onFailure));
    };
    // A second start during the first fetch waits for that fetch with the first caller.
    if (!cache) cache.emplace(fetch, RemoteKeywords::LeaderboardCacheSeconds());
    cache->GetData(
        [this, onResponse](const LeaderboardContainer& container) {
            QuillbexLog::Log(kTag, "Global Leaderboard cached");
            nextUnixSeconds = container.global.next;
            isInitializeRequested = true;
            // Called after the flag is set, so that GetBoardPlayer already returns a value inside
            // the callback.
            if (onResponse) onResponse();
        },
        [onError](const std::string& error) {
            QuillbexLog::LogError(kTag, error);
            QuillbexLog::LogError("LeaderboardCache", error);
            if (onError) onError(error);
        });
}

void Leaderboard::GetLeaderboard(std::function<void(const LeaderboardContainer&)> onResponse, TextCallback onError) {
    if (!cache) {
        Refuse("Leaderboard caching system is not initialized.", onError);
        return;
    }
    // The container is the cache's own data, not a copy, so the merge stays in it. While the
    // payload is fresh, each call merges the current local score again, and a score change shows
    // up without another fetch.
    cache->GetData(
        [this, onResponse](LeaderboardContainer& container) {
            nextUnixSeconds = container.global.next;
            if (MergeAndSort(container) && onResponse) onResponse(container);
        },
        std::move(onError));
}

bool Leaderboard::MergeAndSort(LeaderboardContainer& container) {
    if (!boardPlayer) {
        QuillbexLog::LogError(kTag, "Board player is not initialized before sorting the leaderboard.");
        return false;
    }
    // Must run before the merges, which look for the player by the social id that is renewed here.
    RenewPlayerData();
    MergePlayer(container.global.records, *boardPlayer);
    MergePlayer(container.local.records, *boardPlayer);
    return true;
}

void Leaderboard::SetScore(int score, BoardPlayerCallback onResponse, TextCallback onError) {
    if (!boardPlayer) return void(Refuse("Board player not initialized!", onError));
    // Only a board without a schedule, whose next reset is 0, takes an absolute score. AddScore
    // has no such limit.
    if (nextUnixSeconds != 0) return void(Refuse("Can not set score to scheduled tournament!", onError));
    const int before = std::exchange(boardPlayer->score, score);
    // A failed set is taken back only while no later change has replaced it.
    const auto undo = [before, score](int& now) {
        // If 40 was set to 70, a failure brings back 40. If an addition of 10 has made it 80
        // meanwhile, 80 stays.
        if (now == score) now = before;
    };
    ChangeScore("set", score, undo, false, std::move(onResponse), std::move(onError));
}

void Leaderboard::AddScore(int scoreToAdd, BoardPlayerCallback onResponse, TextCallback onError) {
    if (!boardPlayer) return void(Refuse("Board player not initialized!", onError));
    boardPlayer->score += scoreToAdd;
    // A failed addition takes back its own amount, and leaves the others that are on their way.
    const auto undo = [scoreToAdd](int& now) { now -= scoreToAdd; };
    // At 100, additions of 5 and 7 show 112. If the first fails, 107 remains, with the second
    // still counted.
    ChangeScore("incr", scoreToAdd, undo, true, std::move(onResponse), std::move(onError));
}

void Leaderboard::ChangeScore(const std::string& operation, int score, const Undo& undo, bool takesAnsweredScore,
                              BoardPlayerCallback onResponse, TextCallback onError) {
    // The capture copies the undo function although the parameter is a reference, because the
    // answer can come after this call has returned. The board player can be dereferenced without a
    // check: both callers made sure of it, and it is never reset.
    const auto onAnswer = [=, this](const std::optional<BoardPlayer>& answered) {
        // An addition needs the total from the server, so an answer without one counts as a
        // failure and is undone. A set already knows its result and accepts an empty answer.
        if (takesAnsweredScore && !answered) {
            undo(boardPlayer->score);
            if (onError) onError("The answer holds no score");
            return;
        }
        if (onResponse) onResponse(boardPlayer->Clone());
        if (takesAnsweredScore) boardPlayer->score = answered->score;
    };
    const auto onFailure = [=, this](const std::string& message) {
        undo(boardPlayer->score);  // The optimistic score did not reach the server.
        if (onError) onError(message);
    };
    LeaderboardOps::UpdateScore(leaderboardId, operation, score, WhileAlive(onAnswer), WhileAlive(onFailure));
}

bool Leaderboard::Refuse(const std::string& message, const TextCallback& onError) const {
    if (onError) onError(message);
    QuillbexLog::LogError(kTag, message);
    return false;
}

void Leaderboard::RenewPlayerData() {
    if (!isInitializeRequested || !boardPlayer) return QuillbexLog::LogError(kTag, "Leaderboard not initialized!");
    // Renews the profile fields but not the score, so a change that is still on its way survives.
    boardPlayer->FillBaseData(Social::Instance().GetPlayer());
}

std::optional<BoardPlayer> Leaderboard::GetBoardPlayer() {
    RenewPlayerData();
    // Empty until Init has succeeded. After that the caller gets a clone, so changing it does not
    // touch the local entry.
    return isInitializeRequested && boardPlayer ? std::optional(boardPlayer->Clone()) : std::nullopt;
}

}  // namespace vorrkal::QuillbexSocial
