#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A road item that is switched off once the balls have left it far behind.
class ObstacleItem : public Component {
public:
    float percent = 0;  ///< Its distance along the road, in world units; measured when the level has loaded.

    float GetPercent() const { return percent; }
    void SetPercent(float value) { percent = value; }
};

}  // namespace vorrkal
