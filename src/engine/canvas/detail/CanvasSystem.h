#pragma once

#include <vector>

#include "engine/canvas/Rect.h"
#include "engine/canvas/detail/TouchRouter.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutGroup;
class Transform;

/// An active UI object that is drawn or touched, with all that it inherits.
struct CanvasNode {
    const Graphic* graphic = nullptr;
    TouchArea* area = nullptr;
    const TouchArea* enclosingArea = nullptr;  ///< Its own, or the nearest above.
    int sortingOrder = 0;
    float alpha = 1;
    float saturation = 1;
    float press = 0;
    bool blocksRaycasts = true;
    Rect clip;
    Mat4 squash{1};  ///< What pressed buttons add to the world matrix.
};

/// Runs the layouts each frame, and draws the canvases.
class CanvasSystem : public Object {
public:
    static CanvasSystem& Instance();
    static bool IsRoot(const Canvas& canvas);
    CanvasSystem();

    void Add(Canvas& canvas);
    void Add(LayoutGroup& layout);
    /// In drawing order. Visits every active UI object, so it is for frames that draw and fingers that land.
    std::vector<CanvasNode> Flatten() const;

private:
    void LayOut();
    void Draw() const;

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutGroup>> layouts;
    Vec2 laidOutSize;
    TouchRouter router;
};

}  // namespace engine
