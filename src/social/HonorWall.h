#pragma once

#include "social/SocialOps.h"

namespace vorrkal::QuillbexSocial {

struct Honor {
    int id = 0;
    std::optional<std::string> name, description, socialId, playerName;
    int64_t unlockedAt = 0;
    void Fields(JsonFields& f) {
        f("id", id)("name", name)("description", description)("social_id", socialId)("player_name", playerName);
        f("unlocked_at", unlockedAt);
    }
};
using HonorWallResponse = std::vector<Honor>;

struct HonorWallGrantRequest : SocialBaseData {
    explicit HonorWallGrantRequest(int id) : id(id) {}
    void Fields(JsonFields& f) {
        SocialBaseData::Fields(f);
        f("id", id);
    }
    int id;
};

struct HonorWallGrantResponse {
    void Fields(JsonFields&) {}
};

/// The wall with separate callbacks for HTTP error statuses (`onFailed`) and the other errors.
struct HonorWallInternal : SocialDataStore {
    static void GetHonors(std::function<void(const HonorWallResponse&)> onSuccess, TextCallback onFailed,
                          TextCallback onError);
    static void GrantHonor(int honorId, Action onSuccess, TextCallback onFailed, TextCallback onError);
};

/// Named honors with the player who unlocked them.
struct HonorWall {
    /// An answer without a list gives an empty one.
    static void GetHonors(std::function<void(const HonorWallResponse&)> onSuccess, TextCallback onError) {
        HonorWallInternal::GetHonors(std::move(onSuccess), onError, onError);
    }
    static void GrantHonor(int honorId, Action onSuccess, TextCallback onError) {
        HonorWallInternal::GrantHonor(honorId, std::move(onSuccess), onError, onError);
    }
};

}  // namespace vorrkal::QuillbexSocial
