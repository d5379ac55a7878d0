#pragma once

#include <string>

#include "engine/text/Json.h"
#include "foundation/Engine.h"
#include "foundation/events/TaskType.h"

namespace vorrkal {

enum class TaskDifficulty { Easy, Medium, Hard };

struct Task {
    /// With that difficulty's target and pay, and not collected.
    static Task Create(vorrkal::TaskType type, TaskDifficulty difficulty, std::string collectedKey);

    vorrkal::TaskType TaskType{};
    int Target = 0;
    int CurrencyCount = 0;  ///< The stars that it pays.
    int Current = 0;
    std::string collectedStr;  ///< The preference key of `IsCollected`.

    bool IsComplete() const { return Current >= Target; }
    /// Stops at the target. True when this is what completed it.
    bool Advance(int amount);
    bool IsCollected() const;
    void SetCollected(bool isCollected) const;
    /// Its type's name, in words.
    std::string Description() const;

    void Fields(JsonFields& f);
};

bool IsKnown(TaskType type);

}  // namespace vorrkal
