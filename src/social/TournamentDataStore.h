/*
 * Declares the store for tournament data that must outlast a session: the latest server answers, a
 * board per run, and a queue of unsent scores per run. Values pass through Save and Load as JSON
 * text, with the typed setters and getters on top. Load reports failure by returning false, which
 * the getters turn into an empty optional. The methods are const because the object holds no data
 * of its own, yet many of them write to the preference store.
 */
#pragma once

#include "engine/storage/Prefs.h"
#include "social/TournamentRecords.h"

namespace vorrkal::QuillbexSocial {

/// The cached tournament answers and the queues of scores that could not be sent, in the preference store under keys
/// of their own.
class TournamentDataStore {
public:
    // Two entries are equal when score and second both match, which is how RemoveOfflineScores
    // finds sent scores in the queue.
    struct OfflineScore {
        int Score = 0;
        int64_t Timestamp = 0;  ///< Unix seconds when it was queued.
        void Fields(JsonFields& f) { f("Score", Score)("Timestamp", Timestamp); }
        bool operator==(const OfflineScore&) const = default;
    };
    using Run = std::pair<int, int>;  ///< Tournament id, schedule id.

    static TournamentDataStore& Instance();

    // Returns false when nothing is stored, the stored value is JSON null or it doesn't fit T;
    // `value` then keeps what it held.
    template <class T>
    bool Load(const std::string& key, T& value) const;
    // Replaces the earlier value under the key. It does not call Prefs::Save, so a caller that
    // needs the value on disk at once does that itself, as the score queue does.
    template <class T>
    void Save(const std::string& key, const T& value) const {
        Prefs::SetString(key, ToJsonText(value));
    }

    // The lists of tournaments, joined tournaments and results have one fixed key each, so a new
    // answer replaces the last one.
    void SetTournaments(const TournamentsResponse& response) const { Save(kTournaments, response); }
    std::optional<TournamentsResponse> GetTournaments() const { return Get<TournamentsResponse>(kTournaments); }
    void SetMyTournamentsResponse(const MyTournamentsResponse& response) const { Save(kMine, response); }
    std::optional<MyTournamentsResponse> GetMyTournamentsResponse() const { return Get<MyTournamentsResponse>(kMine); }
    void SetMyTournamentResults(const MyTournamentResultsResponse& response) const { Save(kResults, response); }
    std::optional<MyTournamentResultsResponse> GetMyTournamentResults() const {
        return Get<MyTournamentResultsResponse>(kResults);
    }

    static std::string PrepareBoardPrefKey(int tournamentId, int scheduleId);
    void SetTournamentBoardResponse(int tournamentId, int scheduleId, const TournamentBoardResponse& board) const {
        Save(PrepareBoardPrefKey(tournamentId, scheduleId), board);
    }
    // Empty when no readable board is stored for this run; a board of another schedule of the same
    // tournament is not used instead.
    std::optional<TournamentBoardResponse> GetTournamentBoardResponse(int tournamentId, int scheduleId) const {
        return Get<TournamentBoardResponse>(PrepareBoardPrefKey(tournamentId, scheduleId));
    }

    /// Also enters the key into the index.
    std::string GetOfflineScoresKey(int tournamentId, int scheduleId) const;
    // Has the same side effect on the index as GetOfflineScoresKey.
    std::string GetStorageKey(int tournamentId, int scheduleId) const {
        return GetOfflineScoresKey(tournamentId, scheduleId);
    }
    void SaveOfflineScore(int tournamentId, int scheduleId, int score) const;
    std::vector<OfflineScore> GetOfflineScores(int tournamentId, int scheduleId) const;
    /// Removes the first of each of `sent` from the queue, and the queue with its key once it is empty.
    void RemoveOfflineScores(int tournamentId, int scheduleId, const std::vector<OfflineScore>& sent) const;
    void DeleteOfflineScores(int tournamentId, int scheduleId) const;
    // May include runs whose queue is empty, because reading a queue already lists its key.
    std::vector<Run> GetAllOfflineScoreTournaments() const;
    /// Deletes every queue of the index, and its key.
    void CleanupAllOfflineScores() const;

    std::vector<std::string> GetAllKeysFromIndex() const;
    void AddKeyToIndex(const std::string& key) const;
    void RemoveKeyFromIndex(const std::string& key) const;
    void SaveKeyIndex(const std::vector<std::string>& keys) const;
    // Sets the ids only when it returns true; on failure both keep their earlier values.
    static bool ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId);

private:
    static constexpr const char* kTournaments = "TournamentResponseStoreKey";
    static constexpr const char* kMine = "MyTournamentsResponseKey";
    static constexpr const char* kResults = "MyTournamentResultsResponseKey";
    static constexpr const char* kBoard = "TournamentBoardResponseKey";
    // Part of keys already stored on devices. With another prefix, an old key such as
    // "OfflineScores_Tournament_12_3" would split into four parts, fail to parse and be deleted
    // with its scores.
    static constexpr const char* kOfflinePrefix = "OfflineScores_Tournament_";
    // Shares its beginning with the queue keys but not the whole prefix, so it can't be taken for
    // a queue.
    static constexpr const char* kIndex = "OfflineScores_KeyIndex";

    // Needs a T that can be default constructed, because Load fills an existing value.
    template <class T>
    std::optional<T> Get(const std::string& key) const {
        T value;
        return Load(key, value) ? std::optional(value) : std::nullopt;
    }
};

template <class T>
bool TournamentDataStore::Load(const std::string& key, T& value) const {
    const std::optional<Json> json = SocialDataStore::ReadStored(key);
    if (!json || json->IsNull()) return false;
    try {
        // The conversion finishes before the assignment, so an exception from As leaves `value`
        // unchanged.
        value = json->As<T>();
        return true;
    } catch (const std::exception& error) {
        QuillbexLog::LogError("TournamentDataStoreInternalJson", error.what());
        return false;
    }
}

}  // namespace vorrkal::QuillbexSocial
