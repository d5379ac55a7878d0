#pragma once

#include "engine/core/Subject.h"
#include "services/analytics/Params.h"

namespace vorrkal {

/// The publisher SDK's front: it stamps records with the common data and queues them for the backend.
/// Without the SDK core it only warns.
struct Quillbex {
    /// Hears every event and transaction that is handed over, with the parameters that are sent.
    static Subject<const std::string&, const Params&>& OnReported();
    /// With the consent status and the publisher's user id.
    static Subject<const std::string&, const std::string&>& OnSettingsViewRequested();

    /// An empty level id stands for that of the level started last.
    static void Event(const std::string& type, int level, const Params& bag = {}, const std::string& levelId = {});
    static void LevelStarted(int level, const std::string& levelId, const Params& bag);
    static void Transaction(const std::string& type, int level, int64_t amount, int64_t finalAmount,
                            const std::string& source);
    static void ShowSettingsView();

    /// Of the level started last.
    static int CurrentLevel();
    /// Forwards the core's own events, and begins the session's counters when it starts. Call it once, early.
    static void Install();
};

}  // namespace vorrkal
