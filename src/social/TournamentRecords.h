/*
 * Gives the JSON shapes of the tournament API, and a score entry that can be hashed. A record that
 * travels lists its keys in one Fields method, so changing a key there changes the wire format
 * while renaming a member does not. Requests about one run build on a shared base with the run's
 * ids and add their own keys after it. Some answers share one shape through an alias.
 */
#pragma once

#include <functional>

#include "social/Social.h"

namespace vorrkal::QuillbexSocial {

enum class TournamentState { Pending, Running, Completed };

struct TournamentData {
    // The two ids together name one run: cached boards, queued scores and requests go by the pair,
    // so another schedule of the same tournament is a different run.
    int tournamentID = 0, scheduleID = 0;
    int64_t startDateUnix = 0, endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;
    void Fields(JsonFields& f) {
        f("id", tournamentID)("schedule_id", scheduleID)("start_date", startDateUnix)("end_date", endDateUnix);
        f("state", tournamentState);
    }
    // Takes in the ids, both dates and the state, so a shifted end date alone makes two copies
    // differ.
    bool operator==(const TournamentData&) const = default;
};

// Null or missing lists read as empty ones.
struct TournamentsResponse {
    int64_t serverTime = 0;
    std::vector<TournamentData> tournaments;
    void Fields(JsonFields& f) { f("server_time", serverTime)("tournaments", tournaments); }
};

struct TournamentAndScheduleId {
    int tournamentId = 0, scheduleId = 0;
    /// "id" names the tournament as well, and is never written.
    void Fields(JsonFields& f) {
        // "tournament_id" is read second into the same member, so it wins over "id" when an answer
        // holds both.
        if (f.IsReading()) f("id", tournamentId);
        f("tournament_id", tournamentId)("schedule_id", scheduleId);
    }
};

struct MyTournamentsResponse {
    std::vector<TournamentAndScheduleId> myTournamentIds;
    void Fields(JsonFields& f) { f("tournaments", myTournamentIds); }
};

struct MyTournamentResultsResponse {
    std::vector<TournamentData> myTournamentResults;
    void Fields(JsonFields& f) { f("tournaments", myTournamentResults); }
};

struct TournamentBoardResponse {
    std::vector<BoardPlayer> boardPlayers;
    void Fields(JsonFields& f) { f("board_players", boardPlayers); }
};
using TournamentJoinResponse = TournamentBoardResponse;

struct TournamentAddScoreResponse {
    int addedScore = 0;
    void Fields(JsonFields& f) { f("added_score", addedScore); }
};
using TournamentBulkAddScoresResponse = TournamentAddScoreResponse;

struct TournamentFinishResponse {
    void Fields(JsonFields&) {}
};

// Records built on this one call its Fields by name before adding their own keys. Without that
// call the base data and the run's ids would be missing from the body.
struct BaseTournamentRequest : SocialBaseData {
    BaseTournamentRequest(int tournamentId, int scheduleId) : tournamentId(tournamentId), scheduleID(scheduleId) {}
    void Fields(JsonFields& f) {
        SocialBaseData::Fields(f);
        f("tournament_id", tournamentId)("schedule_id", scheduleID);
    }
    int tournamentId, scheduleID;
};
using TournamentRequest = BaseTournamentRequest;
using TournamentFinishRequest = BaseTournamentRequest;
using TournamentRefreshRequest = BaseTournamentRequest;

struct TournamentJoinRequest : BaseTournamentRequest {
    TournamentJoinRequest(int tournamentId, int scheduleId, int segmentId)
        : BaseTournamentRequest(tournamentId, scheduleId), SegmentId(segmentId) {}
    void Fields(JsonFields& f) {
        BaseTournamentRequest::Fields(f);
        f("segment_id", SegmentId);
    }
    int SegmentId;
};

struct TournamentAddScoreRequest : BaseTournamentRequest {
    TournamentAddScoreRequest(int tournamentId, int scheduleId, int scoreToAdd)
        : BaseTournamentRequest(tournamentId, scheduleId), score(scoreToAdd) {}
    void Fields(JsonFields& f) {
        BaseTournamentRequest::Fields(f);
        f("score", score)("online", Online);
    }
    int score;
    // Scores sent one by one go as online; those from the queue travel as PlayerScore entries,
    // with false.
    bool Online = true;
};

struct PlayerScore {
    int Score = 0;
    int64_t Date = 0;
    bool Online = false;
    void Fields(JsonFields& f) { f("score", Score)("date", Date)("online", Online); }
};

struct TournamentAddScoresRequest : BaseTournamentRequest {
    TournamentAddScoresRequest(int tournamentId, int scheduleId, std::vector<PlayerScore> scores)
        : BaseTournamentRequest(tournamentId, scheduleId), PlayerScores(std::move(scores)) {}
    void Fields(JsonFields& f) {
        BaseTournamentRequest::Fields(f);
        f("player_scores", PlayerScores);
    }
    std::vector<PlayerScore> PlayerScores;
};

/// A tournament as the initial configuration writes it: its public members under their own names.
struct TournamentEntry {
    TournamentData tournamentData;
    bool hasJoined = false;
    void Fields(JsonFields& f) { f("TournamentData", tournamentData)("HasJoined", hasJoined); }
};

/// The answer of the initial configuration; null or missing lists read as empty ones.
struct TournamentInitResponse {
    std::vector<TournamentEntry> tournaments, playerTournaments;
    void Fields(JsonFields& f) { f("tournaments", tournaments)("player_tournaments", playerTournaments); }
};

/// The one record of the tournament API that carries no base data.
struct TournamentStatesRequest {
    std::vector<TournamentAndScheduleId> tournamentScheduleIds;
    void Fields(JsonFields& f) { f("tournament_schedule_ids", tournamentScheduleIds); }
};

// Holds the same five values as TournamentData, but the tournament's key is "tournament_id"
// instead of "id", so neither can be read in place of the other.
struct StateInfo {
    int tournamentId = 0, scheduleId = 0;
    int64_t startDateUnix = 0, endDateUnix = 0;
    TournamentState tournamentState = TournamentState::Pending;
    void Fields(JsonFields& f) {
        f("tournament_id", tournamentId)("schedule_id", scheduleId)("start_date", startDateUnix);
        f("end_date", endDateUnix)("state", tournamentState);
    }
};

struct TournamentStatesResponse {
    std::vector<StateInfo> tournamentStates;
    void Fields(JsonFields& f) { f("tournament_states", tournamentStates); }
};

using TournamentResponse = ScoreResponse;

/// One score as a run saw it, online or queued.
struct CachedScoreEntry {
    int Score = 0, TournamentId = 0, ScheduleId = 0;
    int64_t Date = 0;
    bool Online = false;
    bool operator==(const CachedScoreEntry&) const = default;
};

}  // namespace vorrkal::QuillbexSocial

template <>
struct std::hash<vorrkal::QuillbexSocial::CachedScoreEntry> {
    size_t operator()(const vorrkal::QuillbexSocial::CachedScoreEntry& entry) const noexcept {
        size_t seed = 0;
        // The shifts make the order of the values count, so swapping score and tournament id
        // generally gives another hash. The added constant keeps a first value of 0 from leaving
        // the seed at 0.
        const auto combine = [&seed](size_t value) {
            seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
        };
        // Equal entries must hash alike, so only members that operator== compares may go in. A new
        // member joins the defaulted comparison by itself, but has to be added here by hand to
        // spread the hash.
        combine(std::hash<int>()(entry.Score));
        combine(std::hash<int>()(entry.TournamentId));
        combine(std::hash<int>()(entry.ScheduleId));
        combine(std::hash<int64_t>()(entry.Date));
        combine(std::hash<bool>()(entry.Online));
        return seed;
    }
};
