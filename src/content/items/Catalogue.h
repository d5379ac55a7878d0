#pragma once

#include "level/data/LevelPrefabList.h"

/// Everything that a level file can place. A family of items has a file of its own with one function, which is
/// named in Catalogue.cpp and adds a line for each template:
///
///     void AddGateItems() {
///         AddItem(200, "gate", BuildGate, {.feature = "gate"});
///     }
///
/// A recipe builds the item at the origin, standing on y = 0, with the balls arriving along +Z.
namespace vorrkal {

inline constexpr float kRoadWidth = 12.5f;
inline constexpr float kNarrowRoadWidth = 7.5f;

struct ItemOptions {
    std::string feature;  ///< The game feature that it shows, if any.
    RunnerLevelItemType type = RunnerLevelItemType::Obstacle;
    float height = 0;  ///< Of its origin above the road.
    /// Follows a level's "move", "spin" and "grow", until an `IBehaviourStopper` on its root says it is used up.
    bool moves = true;
    bool isPoolable = false;
    int preload = 0;
    int fakePhysicsTwinOf = 0;  ///< The id of the item that this one replaces while physics is faked,
    int cartoonTwinOf = 0;      ///< or while cartoon art is on.
};

/// Throws when the id or the name is taken.
void AddItem(int id, std::string name, Recipe recipe, const ItemOptions& options = {});

/// Adds every family.
void FillCatalogue();

}  // namespace vorrkal
