/*
 * Holds the local player's profile and exchanges it with the server. The profile is loaded from
 * the data store on first use, and each profile that the server returns for it replaces both the
 * copy in memory and the stored one. Initialization fetches the profile, but can also succeed on a
 * stored one when the server fails. Profiles of other players go through a separate cache, keyed
 * by social id, which asks the server only for ids it does not hold.
 */
#include "social/Social.h"

#include "services/remote/RemoteKeywords.h"

namespace vorrkal::QuillbexSocial {
namespace {

/// An HTTP error status, as the text of the error body.
HttpClient::Callback AsError(TextCallback onError) { return GenericResponseOps::FailedWithMessage(std::move(onError)); }

}  // namespace

Player Player::Clone() const {
    Player copy = *this;
    // A missing picture becomes an empty string, so in a clone the field always holds a value.
    copy.profilePicture = profilePicture.value_or("");
    return copy;
}

// Copies profile fields only. The score is not among them, which lets Leaderboard renew the
// profile while a score change is under way.
void BoardPlayer::FillBaseData(const Player& player) {
    playerName = player.playerName;
    profilePicture = player.profilePicture.value_or("");
    status = player.status;
    socialId = player.socialId;
    country = player.country;
    badge = player.badge;
    serverId = player.serverId;
}

void SocialIdPlayerCache::GetPlayer(const std::string& socialId, PlayerCallback onResponse, TextCallback onFailed,
                                    TextCallback onError) {
    // A hit is answered before this call returns, so the caller's callback may run earlier than
    // the code after the call.
    if (Player cached; IsPlayerCached(socialId, cached)) {
        if (onResponse) onResponse(cached);
        return;
    }
    // The id becomes part of the URL path, where a value such as a/b would lead to a different
    // path. Such an id gives no URL, and no request is sent.
    const auto url = PathWithSocialId(Endpoints().GetPlayerWithSocialIDEp, socialId);
    if (!url) {
        if (onError) onError("Refused: a social id may not hold /, ?, #, % or be a dot segment");
        return;
    }
    const auto onAnswer = [this, socialId, onResponse](const GenericResponse<Player>& response) {
        if (response.data) CachePlayer(socialId, *response.data);  // An answer without a player caches nothing.
        // The caller is answered even when no player came, so it has to check for an empty value.
        if (onResponse) onResponse(response.data);
    };
    const auto onTransportError = [onError](const std::string& message) {
        QuillbexLog::LogError("Social", message);
        if (onError) onError(message);
    };
    Post<Player>(*url, PrepareBodyJson(PlayerRequest()), onAnswer, onTransportError, 0,
                 FailedWithMessage(std::move(onFailed)));
}

// Writes to the output parameter only on a hit; on a miss the caller's object stays as it was.
bool SocialIdPlayerCache::IsPlayerCached(const std::string& socialId, Player& player) const {
    const auto found = cachedPlayers.find(socialId);
    if (found == cachedPlayers.end()) return false;
    player = found->second;
    return true;
}

void SocialOps::GetPlayer(std::function<void(const GenericResponse<Player>&)> onResponse, TextCallback onError,
                          HttpClient::Callback onFailedResponse) {
    Post<Player>(Endpoints().PlayerEp, PrepareBodyJson(PlayerRequest()), std::move(onResponse), std::move(onError),
                 RemoteKeywords::PlayerTimeout(), std::move(onFailedResponse));
}

void SocialOps::UpdatePlayer(const Player& player, std::function<void(const GenericResponse<Player>&)> onResponse,
                             HttpClient::Callback onFailedResponse, TextCallback onError) {
    Post<Player>(Endpoints().PlayerUp, PrepareBodyJson(PlayerUpdateRequest(player)), std::move(onResponse),
                 std::move(onError), 0, std::move(onFailedResponse));
}

void SocialInternal::Init(const SocialConfig& newConfig, Action onSuccess, TextCallback onError) {
    config = newConfig;
    if (isInitialized) {
        if (onError) onError("Multiple init requested");
        QuillbexLog::LogError("Social", "Multiple init requested");
        return;
    }
    InitPlayer(std::move(onSuccess), std::move(onError));
}

void SocialInternal::InitPlayer(Action onSuccess, TextCallback onError) {
    const auto onAnswer = [this, onSuccess](const GenericResponse<Player>& response) {
        if (response.data) SetLocalPlayer(*response.data);  // Without one, the old profile stays.
        if (onSuccess) onSuccess();
        isInitialized = true;
    };
    const auto onFailure = [this, onSuccess, onError](const std::string& message) {
        QuillbexLog::LogError("Social", message);
        // Stays false even when FailInit reports success from a stored profile, so a later Init is
        // not refused and asks the server again.
        isInitialized = false;
        FailInit(message, onSuccess, onError);
    };
    // The same handler serves transport errors and HTTP error statuses, so both can fall back on
    // the stored profile.
    SocialOps::GetPlayer(onAnswer, onFailure, AsError(onFailure));
}

void SocialInternal::FailInit(const std::string& message, const Action& onSuccess, const TextCallback& onError) {
    const std::optional<std::string>& socialId = LocalPlayer().socialId;
    // A stored profile counts only if it has a social id. The default player that stands for an
    // empty store has to fail here unless it carries one.
    if (socialId && !socialId->empty()) {
        if (onSuccess) onSuccess();  // A profile from an earlier run lets the client work offline.
        return;
    }
    if (onError) onError(message);
    QuillbexLog::LogError("Social", message);
}

void SocialInternal::UpdatePlayer(const Player& newPlayer, Action onSuccess, TextCallback onFailed,
                                  TextCallback onError) {
    const auto onAnswer = [this, onSuccess, onError](const GenericResponse<Player>& response) {
        HandleResponse<Player>(
            &response,
            [&](const std::optional<Player>& answered) {
                // Stores what the server answered, not the profile that was sent. Until then, and
                // after a failure, the local profile is unchanged.
                if (answered) SetLocalPlayer(*answered);
                if (onSuccess) onSuccess();
            },
            onError);
    };
    SocialOps::UpdatePlayer(newPlayer, onAnswer, FailedWithMessage(std::move(onFailed)), std::move(onError));
}

const Player& SocialInternal::LocalPlayer() {
    // A flag of its own tells "not loaded yet" from "loaded, but nothing was stored", so an empty
    // store is read only once.
    if (!isPlayerLoaded) {
        player = Load<Player>(PlayerDataStoreKey).value_or(Player());
        isPlayerLoaded = true;
    }
    return player;
}

void SocialInternal::SetLocalPlayer(const Player& newPlayer) {
    player = newPlayer;
    Save<Player>(PlayerDataStoreKey, player);
    // Marks the copy in memory as current; otherwise the next LocalPlayer call would read the
    // store again.
    isPlayerLoaded = true;
}

Social& Social::Instance() { return App().Service<Social>(); }

void Social::Init(const SocialConfig& config) {
    // Both lambdas look up the callback members when the outcome is known, not now, so one
    // assigned while the request is under way is still called.
    internal.Init(
        config,
        [this] {
            if (OnInitializeCallback) OnInitializeCallback();
        },
        [this](const std::string& message) {
            if (OnInitializeFailedCallback) OnInitializeFailedCallback(message);
        });
}

}  // namespace vorrkal::QuillbexSocial
