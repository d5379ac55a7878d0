#pragma once

#include <vector>

#include "meta/tasks/Task.h"

namespace vorrkal {

/// The shuffled deck of task types that both groups draw from, so that every type has its turn.
struct TaskQueue {
    /// Every type whose feature is switched on.
    static TaskQueue Create();
    /// The stored one, or a new one.
    static TaskQueue Load();
    void Save() const;

    /// Refills itself as it runs out. The level-end types are for hard tasks: other picks discard them.
    TaskType Pick(TaskDifficulty difficulty);

    std::vector<TaskType> types;  ///< The next comes first.
};

}  // namespace vorrkal
