/*
 * Gives the rest of the client a single object for the own profile, other players' profiles and
 * the chosen environment. Social hands its calls to a SocialInternal, which holds the
 * configuration, the local profile and a cache of other profiles by social id. Profiles go out as
 * copies, and outcomes come back through callbacks. The configuration kept here is the one that
 * GenericResponseOps::Environment reads, so it also decides the addresses used by the leaderboard
 * and tournament code.
 */
#pragma once

#include <map>

#include "social/SocialOps.h"

namespace vorrkal::QuillbexSocial {

/// A player's profile.
struct Player {
    // Each text may be absent, which is not the same as empty. The numbers have no such state and
    // read 0 until set.
    std::optional<std::string> playerName, country, socialId, profilePicture, content;
    int status = 0, badge = 0, serverId = 0;

    void Fields(JsonFields& f) {
        f("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture);
        f("content", content)("status", status)("badge", badge)("server_id", serverId);
    }
    /// A missing picture becomes empty text.
    Player Clone() const;
};

/// A player's row on a server board.
struct BoardPlayer {
    std::optional<std::string> playerName, country, socialId, profilePicture;
    int status = 0, badge = 0, score = 0, serverId = 0;

    // The keys match those of Player, except that "score" is listed and "content" is not.
    void Fields(JsonFields& f) {
        f("player_name", playerName)("country", country)("social_id", socialId)("profile_picture", profilePicture);
        f("status", status)("badge", badge)("score", score)("server_id", serverId);
    }
    /// The profile fields; a missing picture becomes empty text.
    void FillBaseData(const Player& player);
    // A plain copy: unlike Player::Clone, it leaves a missing picture missing.
    BoardPlayer Clone() const { return *this; }
};

/// A player's score row in the backend's vocabulary of tournaments and boards; no operation reads it.
struct ScoreResponse {
    int score = 0, status = 0;
    std::optional<std::string> socialId, playerName, profilePicture, teamId, teamName;
    void Fields(JsonFields& f) {
        f("score", score)("status", status)("social_id", socialId)("player_name", playerName);
        f("profile_picture", profilePicture)("team_id", teamId)("team_name", teamName);
    }
};

// Adds nothing of its own, so the body is exactly the SocialBaseData record that the constructor
// fills.
struct PlayerRequest : SocialBaseData {};

// Copies the profile at construction, so later changes to the Player do not reach the request. The
// country, social id and server id of the profile are not taken over.
struct PlayerUpdateRequest : SocialBaseData {
    explicit PlayerUpdateRequest(const Player& player)
        : playerName(player.playerName),
          profilePicture(player.profilePicture),
          content(player.content),
          status(player.status),
          badge(player.badge) {}
    void Fields(JsonFields& f) {
        // Fields here hides the base's version. Without this call the request id and the BaseData
        // record would be missing from the body.
        SocialBaseData::Fields(f);
        f("player_name", playerName)("profile_picture", profilePicture)("content", content)("status", status);
        f("badge", badge);
    }

    std::optional<std::string> playerName, profilePicture, content;
    // No defaults are needed, because the constructor from a Player sets both.
    int status, badge;
};

using PlayerCallback = std::function<void(const std::optional<Player>&)>;

/// Other players' profiles by social id, kept for the life of the process.
class SocialIdPlayerCache : GenericResponseOps {
public:
    /// A cached id answers inside the call, without a request.
    void GetPlayer(const std::string& socialId, PlayerCallback onResponse, TextCallback onFailed, TextCallback onError);
    bool IsPlayerCached(const std::string& socialId, Player& player) const;
    // Replaces the entry of an id that is already known, so the latest profile wins.
    void CachePlayer(const std::string& socialId, const Player& player) { cachedPlayers[socialId] = player; }

private:
    std::map<std::string, Player> cachedPlayers;
};

/// The own player's requests.
struct SocialOps : GenericResponseOps {
    // Mind the order: onError comes before onFailedResponse here and after it in UpdatePlayer.
    static void GetPlayer(std::function<void(const GenericResponse<Player>&)> onResponse, TextCallback onError,
                          HttpClient::Callback onFailedResponse);
    static void UpdatePlayer(const Player& player, std::function<void(const GenericResponse<Player>&)> onResponse,
                             HttpClient::Callback onFailedResponse, TextCallback onError);
};

class SocialInternal : public SocialDataStore {
public:
    // Load and Save put their prefix in front, which makes "SocialDataStorePlayerDataStoreKey".
    // With another key, a profile stored under this one would no longer be found.
    static constexpr const char* PlayerDataStoreKey = "PlayerDataStoreKey";

    void Init(const SocialConfig& config, Action onSuccess, TextCallback onError);
    // The caller gets its own copy, so editing it leaves the local profile alone until
    // UpdatePlayer brings the server's answer.
    Player GetPlayer() { return LocalPlayer().Clone(); }
    void GetPlayer(const std::string& socialId, PlayerCallback onResponse, TextCallback onFailed,
                   TextCallback onError) {
        socialIdPlayerCache.GetPlayer(socialId, std::move(onResponse), std::move(onFailed), std::move(onError));
    }
    /// Only the server's answer changes the local profile.
    void UpdatePlayer(const Player& newPlayer, Action onSuccess, TextCallback onFailed, TextCallback onError);

    const SocialConfig& GetSocialConfig() const { return config; }
    bool IsInitialized() const { return isInitialized; }

private:
    void InitPlayer(Action onSuccess, TextCallback onError);
    void FailInit(const std::string& message, const Action& onSuccess, const TextCallback& onError);
    const Player& LocalPlayer();
    void SetLocalPlayer(const Player& player);

    SocialConfig config;
    SocialIdPlayerCache socialIdPlayerCache;
    bool isInitialized = false;
    bool isPlayerLoaded = false;
    Player player;
};

/// The entry point: its configuration decides the environment of every social request.
class Social {
public:
    static Social& Instance();

    const SocialConfig& GetSocialConfig() const { return internal.GetSocialConfig(); }
    /// Calls `OnInitializeCallback` or `OnInitializeFailedCallback`, as they are when the outcome arrives.
    void Init(const SocialConfig& config);
    Player GetPlayer() { return internal.GetPlayer(); }
    void GetPlayer(const std::string& socialId, PlayerCallback onResponse, TextCallback onFailed,
                   TextCallback onError) {
        internal.GetPlayer(socialId, std::move(onResponse), std::move(onFailed), std::move(onError));
    }
    void UpdatePlayer(const Player& newPlayer, Action onSuccess, TextCallback onFailed, TextCallback onError) {
        internal.UpdatePlayer(newPlayer, std::move(onSuccess), std::move(onFailed), std::move(onError));
    }
    bool IsInitialized() const { return internal.IsInitialized(); }

    // There is one slot for each outcome, so an assignment replaces the earlier handler. Set both
    // before calling Init.
    Action OnInitializeCallback;
    TextCallback OnInitializeFailedCallback;

private:
    SocialInternal internal;
};

}  // namespace vorrkal::QuillbexSocial
