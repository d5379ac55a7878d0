#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Fills a bar as the rig travels towards the finish.
class LevelProgress : public Component {
public:
    Ref<Image> progressBar;

private:
    void OnCreate() override;
    void StartProgressTimer();
    void StopProgressTimer() { timer.End(); }

    Subscription timer;
};

}  // namespace vorrkal
