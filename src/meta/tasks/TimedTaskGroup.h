#pragma once

#include <optional>
#include <vector>

#include "engine/time/DateTime.h"
#include "meta/tasks/Task.h"

namespace vorrkal {

/// The tasks and chests of one day or one week. What has been collected is kept in preferences of its own; the stored
/// group holds copies, which replace them when it is loaded. So `Save` must follow every change.
struct TimedTaskGroup {
    static constexpr int kTaskCount = 5, kChestCount = 3;

    /// With new tasks from the stored queue, and nothing collected. It is stored.
    static TimedTaskGroup Create(std::string id, DateTime startTime, int days);
    /// Nothing when none is stored, or what is stored cannot be used.
    static std::optional<TimedTaskGroup> Load(const std::string& id);
    void Save() const;

    std::vector<Task> tasks;  ///< One hard, two medium, two easy.
    DateTime startTime;
    int totalDurationAsDay = 0;
    std::string id;                       ///< Its preference key.
    std::vector<int> chests{15, 30, 50};  ///< The stars at which each opens.

    DateTime EndTime() const { return startTime.AddDays(totalDurationAsDay); }
    bool IsOver(DateTime now) const { return (now - startTime).Days() >= totalDurationAsDay; }

    int CollectedCurrency() const;
    void CurrencyCollected(int amount) const;
    bool IsChestCollected(int index) const;
    bool IsChestClaimable(int index) const;
    void ChestCollected(int index) const;

    void Fields(JsonFields& f);
};

}  // namespace vorrkal
