#pragma once

#include "engine/Core.h"
#include "engine/Ui.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Counts the balls collected in this level: on the left while the league is on, otherwise on the right.
class CollectedBallUI : public Component {
public:
    std::vector<Ref<Text>> texts;
    Ref<RectTransform> rightContent, leftContent;
    Ref<RectTransform> finishTargetContent;  ///< A sibling of those two: where the counter flies at the pinball finish.

    void Initialize();
    void UpdateBallCountText();
    void OnReachedFinish();
    void MoveToDefaultPos(float duration) { MoveTo(defaultPosition, 1, duration); }

private:
    void OnLevelStarted();
    void MoveTo(Vec3 localPosition, float scale, float duration);

    Ref<RectTransform> currentTarget;
    Vec3 defaultPosition;
    bool finishReached = false;
};

}  // namespace vorrkal
