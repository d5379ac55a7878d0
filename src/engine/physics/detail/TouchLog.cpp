/*
 * Turns the contacts noted in a step into touches that enter, stay or exit. Note files one entry
 * for each pair under a key; Close then settles the phases, lists the touches and marks the
 * surviving entries as not noted, ready for the next step.
 */
#include "engine/physics/detail/TouchLog.h"

namespace engine::physics {
namespace {

// The order of a and b does not matter, but the kind does: serials 3 and 8 put 3 in the upper half
// for a trigger and 8 for a contact.
uint64_t PairKey(const Touch& touch) {
    const auto [low, high] = std::minmax(touch.a.serial, touch.b.serial);
    return touch.isTrigger ? uint64_t(low) << 32 | high : uint64_t(high) << 32 | low;
}

}  // namespace

void TouchLog::Note(const Contact& contact, bool isTrigger) {
    const Fixture &a = *contact.a, &b = *contact.b;
    if (!a.Hears(isTrigger) && !b.Hears(isTrigger)) return;
    Touch touch{FixtureId(a),
                FixtureId(b),
                isTrigger,
                TouchPhase::Enter,
                contact.point,
                contact.normal,
                b.body->velocity - a.body->velocity};
    const auto [known, isNew] = entryOfPair.try_emplace(PairKey(touch), entries.size());
    if (isNew) {
        entries.push_back({touch});
    } else if (Entry& entry = entries[known->second]; !entry.isNoted) {
        touch.phase = TouchPhase::Stay;
        entry = {touch};
    }
}

const std::vector<Touch>& TouchLog::Close(const Space& space) {
    closed.clear();
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        Touch& touch = entries[i].touch;
        const Fixture *a = space.Find(touch.a), *b = space.Find(touch.b);
        if (a && b && !entries[i].isNoted) {
            // Bodies at rest may bring no contacts, so silence ends a touch only if one of the two
            // is active.
            touch.phase = a->body->IsActive() || b->body->IsActive() ? TouchPhase::Exit : TouchPhase::Stay;
        }
        if (a && b) closed.push_back(touch);
        if (!a || !b || touch.phase == TouchPhase::Exit) {
            entryOfPair.erase(PairKey(touch));
            continue;
        }
        // Entries move down over ended ones, so the index filed for the pair has to follow.
        if (kept != i) entryOfPair[PairKey(touch)] = kept;
        entries[kept++] = {touch, false};
    }
    entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.end());
    return closed;
}

}  // namespace engine::physics
