#pragma once

#include "engine/core/GameObject.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// A pane that opens and shuts for ever. Each ball that hits a collider in it is reported.
class WindowObstacle : public Component {
public:
    Ref<Transform> windowObject;

private:
    void OnStart() override;
};

}  // namespace vorrkal
