#pragma once

#include <unordered_map>

#include "engine/physics/detail/Space.h"

namespace engine::physics {

enum class TouchPhase { Enter, Stay, Exit };

/// Two fixtures in contact, or one inside the other's trigger.
struct Touch {
    FixtureId a, b;
    bool isTrigger = false;
    TouchPhase phase = TouchPhase::Enter;
    Vec3 point;
    Vec3 normal;            ///< From b towards a.
    Vec3 relativeVelocity;  ///< Of b as a sees it, before they bounced.
};

/// Remembers who touches whom from step to step, for the pairs that somebody listens to.
class TouchLog {
public:
    /// Of several calls for one pair in a step, the first counts.
    void Note(const Contact& contact, bool isTrigger);
    /// Ends the step and lists its touches, oldest first. A pair that nothing moved lasts without being noted, and
    /// one that has lost a fixture ends without an exit.
    const std::vector<Touch>& Close(const Space& space);

private:
    struct Entry {
        Touch touch;
        bool isNoted = true;
    };

    std::vector<Entry> entries;
    std::unordered_map<uint64_t, size_t> entryOfPair;
    std::vector<Touch> closed;
};

}  // namespace engine::physics
