/*
 * Keeps tournament answers and queues of unsent scores in the preference store. Each tournament
 * run has its own queue key, and since the code finds queues by key, an index entry lists those
 * keys. Asking for a queue's key also enters it into the index, so reading a queue is enough to
 * list it; deleting a queue must take the key out again. GetAllOfflineScoreTournaments goes the
 * other way, turning indexed keys back into ids and dropping those it can't parse.
 */
#include "social/TournamentDataStore.h"

#include "engine/text/Strings.h"

namespace vorrkal::QuillbexSocial {

TournamentDataStore& TournamentDataStore::Instance() { return App().Service<TournamentDataStore>(); }

// Tournament 12 with schedule 3 gives "TournamentBoardResponseKey-12-3", so each run of a
// tournament has its own cached board.
std::string TournamentDataStore::PrepareBoardPrefKey(int tournamentId, int scheduleId) {
    return fmt::format("{}-{}-{}", kBoard, tournamentId, scheduleId);
}

std::string TournamentDataStore::GetOfflineScoresKey(int tournamentId, int scheduleId) const {
    // ParseTournamentKey undoes this format, so the prefix and the underscore between the ids must
    // change in both places together.
    std::string key = fmt::format("{}{}_{}", kOfflinePrefix, tournamentId, scheduleId);
    AddKeyToIndex(key);
    return key;
}

// Reads the whole queue, appends and writes it back. A stored queue that can't be read counts as
// empty and is replaced by one holding just the new score.
void TournamentDataStore::SaveOfflineScore(int tournamentId, int scheduleId, int score) const {
    std::vector<OfflineScore> queue = GetOfflineScores(tournamentId, scheduleId);
    queue.push_back({score, int64_t(App().UnixTime())});
    Save(GetOfflineScoresKey(tournamentId, scheduleId), queue);
    Prefs::Save();  // A queued score must survive a crash.
}

std::vector<TournamentDataStore::OfflineScore> TournamentDataStore::GetOfflineScores(int tournamentId,
                                                                                     int scheduleId) const {
    std::vector<OfflineScore> queue;
    // The result of Load is ignored on purpose: on failure it leaves the queue untouched, hence
    // empty.
    Load(GetOfflineScoresKey(tournamentId, scheduleId), queue);
    return queue;
}

void TournamentDataStore::RemoveOfflineScores(int tournamentId, int scheduleId,
                                              const std::vector<OfflineScore>& sent) const {
    // Read afresh, so scores queued since `sent` was taken stay in the queue.
    std::vector<OfflineScore> queue = GetOfflineScores(tournamentId, scheduleId);
    for (const OfflineScore& score : sent) {
        // Erases one match per sent score, as two equal scores may be queued in the same second.
        // From A, A, B with A sent, A, B remains.
        if (const auto found = std::ranges::find(queue, score); found != queue.end()) queue.erase(found);
    }
    if (queue.empty()) return DeleteOfflineScores(tournamentId, scheduleId);
    Save(GetOfflineScoresKey(tournamentId, scheduleId), queue);
    Prefs::Save();
}

void TournamentDataStore::DeleteOfflineScores(int tournamentId, int scheduleId) const {
    // Building the key puts it back into the index, so the removal below has to come after this
    // line.
    const std::string key = GetOfflineScoresKey(tournamentId, scheduleId);
    Prefs::DeleteKey(key);
    RemoveKeyFromIndex(key);
    Prefs::Save();
}

std::vector<TournamentDataStore::Run> TournamentDataStore::GetAllOfflineScoreTournaments() const {
    std::vector<Run> runs;
    // Walks a copy of the index, which lets the loop remove keys from the stored one.
    for (const std::string& key : GetAllKeysFromIndex()) {
        if (Run run; ParseTournamentKey(key, run.first, run.second)) {
            runs.push_back(run);
        } else {
            // A key that gives no ids could not be matched to a run later, so its value goes
            // together with its index entry.
            Prefs::DeleteKey(key);
            RemoveKeyFromIndex(key);
        }
    }
    return runs;
}

void TournamentDataStore::CleanupAllOfflineScores() const {
    for (const std::string& key : GetAllKeysFromIndex()) {
        if (!key.starts_with(kOfflinePrefix)) continue;
        Prefs::DeleteKey(key);
        RemoveKeyFromIndex(key);
    }
    Prefs::Save();
    QuillbexLog::Log("TOURNAMENT", "Cleaned up all offline tournament scores");
}

// A missing or unreadable index gives an empty list. After an unreadable one, the next key added
// starts a new index that holds only that key.
std::vector<std::string> TournamentDataStore::GetAllKeysFromIndex() const {
    if (!Prefs::HasKey(kIndex)) return {};
    try {
        return Json::Parse(Prefs::GetString(kIndex)).As<std::vector<std::string>>();
    } catch (const std::exception& error) {
        QuillbexLog::LogError("TOURNAMENT", fmt::format("The index of offline scores is unreadable: {}", error.what()));
        return {};
    }
}

void TournamentDataStore::AddKeyToIndex(const std::string& key) const {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    // Keeps each key in the index once and spares a write, which matters because every queue read
    // passes through here.
    if (std::ranges::find(keys, key) != keys.end()) return;
    keys.push_back(key);
    SaveKeyIndex(keys);
}

void TournamentDataStore::RemoveKeyFromIndex(const std::string& key) const {
    std::vector<std::string> keys = GetAllKeysFromIndex();
    // One erase is enough, since AddKeyToIndex does not enter a key twice.
    const auto found = std::ranges::find(keys, key);
    if (found == keys.end()) return;
    keys.erase(found);
    SaveKeyIndex(keys);
}

void TournamentDataStore::SaveKeyIndex(const std::vector<std::string>& keys) const {
    Save(kIndex, keys);
    Prefs::Save();
}

bool TournamentDataStore::ParseTournamentKey(const std::string& key, int& tournamentId, int& scheduleId) {
    // "OfflineScores_Tournament_12_3" becomes "12_3" and then the parts "12" and "3". Any other
    // number of parts is refused without a log entry.
    const std::vector<std::string> parts = Split(ReplaceAll(key, kOfflinePrefix, ""), '_');
    if (parts.size() != 2) return false;
    const auto tournament = ParseLong(parts[0]), schedule = ParseLong(parts[1]);
    // The casts catch ids beyond the range of int: 4294967297 would become 1 as an int, which
    // differs from the parsed value, so the key is refused.
    if (!tournament || !schedule || *tournament != int(*tournament) || *schedule != int(*schedule)) {
        QuillbexLog::LogError("TOURNAMENT",
                              fmt::format("Failed to parse tournament key: {} + not a whole number", key));
        return false;
    }
    tournamentId = int(*tournament);
    scheduleId = int(*schedule);
    return true;
}

}  // namespace vorrkal::QuillbexSocial
