#pragma once

#include <span>

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

class LevelEditorItem;
struct PresetPatternData;

/// The object under which a group of items moves as one.
class LevelEditorPreset : public Component {
public:
    std::string Name;
    int64_t PresetID = 0;
    int64_t PresetUID = 0;

    /// Gathers the members, of which there must be one at least, under a new group at the first one's pose, and starts
    /// the group's behaviours. The group's scale multiplies theirs.
    static LevelEditorPreset& CreatePreset(const PresetPatternData& data, std::span<LevelEditorItem* const> members,
                                           Transform& parent);
};

}  // namespace vorrkal
