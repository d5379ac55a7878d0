#pragma once

#include "engine/text/Json.h"
#include "foundation/Engine.h"
#include "services/remote/RemoteConfig.h"

namespace vorrkal {

/// The backend's switches for the SDK itself.
struct InternalConfig {
    bool ads_disabled = false;
    bool dynamic_events_enabled = false;
    bool reachability_check_enabled = false;  ///< The game does not start while the backend cannot be reached.
    bool update_required = false;             ///< This version may no longer be played.

    void Fields(JsonFields& f) {
        f("ads_disabled", ads_disabled)("dynamic_events_enabled", dynamic_events_enabled);
        f("reachability_check_enabled", reachability_check_enabled)("update_required", update_required);
    }
};

/// The backend's answer to the open request.
struct OpenResponse {
    std::string user_id;
    std::string remote_config_json = RemoteConfig::kEmptyConfiguration;
    std::string hash;  ///< Sent back with the next open request, which the backend may then answer with 204.
    InternalConfig internal_config;
    Json ad_config;  ///< Unchecked, like the next one; null when absent.
    Json dynamic_events;
    bool user_blocked = false;
    bool consent_required = false;
    std::string terms;

    void Fields(JsonFields& f) {
        f("user_id", user_id)("remote_config_json", remote_config_json)("hash", hash);
        f("internal_config", internal_config)("ad_config", ad_config)("dynamic_events", dynamic_events);
        f("user_blocked", user_blocked)("consent_required", consent_required)("terms", terms);
    }
};

}  // namespace vorrkal
