#pragma once

#include <optional>

#include "engine/canvas/RectTransform.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace vorrkal {

enum class SwipeDetectorDirection { Up, Right, Down, Left };

/// Reports the swipes of the first finger that begin inside an area.
class UISwipeDetector : public Component {
public:
    Subject<SwipeDetectorDirection> OnSwipe;
    Ref<RectTransform> swipeArea;
    float swipeThreshold = 50;  ///< Canvas pixels, which a swipe must exceed.

private:
    void OnUpdate() override;
    void Report(Vec2 movement);

    std::optional<Vec2> swipeStartPos;
};

}  // namespace vorrkal
