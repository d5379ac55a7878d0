#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Covers the game's first scene until the ad SDK is ready.
class LoadingPanel : public Component {
public:
    Ref<Animator> animator;  ///< With the state "LoadingCompleteAnim".
    Ref<GameObject> content, loadingContent;

    void Show();
    void Hide();

private:
    void OnCreate() override;
};

}  // namespace vorrkal
