#pragma once

#include "engine/physics/Collider.h"
#include "roads/finish/ChainWall.h"

namespace vorrkal {

/// Bars the road behind a chain wall until that breaks.
class LevelEndCollider : public Component {
public:
    Ref<Collider> boxCollider;
    Ref<ChainWall> chainwall;

    void DisableCollider() { boxCollider->SetEnabled(false); }

private:
    void OnEnable() override {
        breakNotice = chainwall->OnChainBreak.Subscribe(this, [this] { DisableCollider(); });
    }
    void OnDisable() override { breakNotice.End(); }

    Subscription breakNotice;
};

}  // namespace vorrkal
