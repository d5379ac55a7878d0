#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// On the root of a skin's preview model.
class NewShopBall : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<Animator> animator;  ///< Without one, the model stands still.

    void RunIdleAnimation() { Play("Idle"); }
    void RunWinAnimation() { Play("Win"); }
    void RunFailAnimation() { Play("Fail"); }

private:
    void Play(const char* state) {
        if (animator) animator->Play(state);
    }
};

}  // namespace vorrkal
