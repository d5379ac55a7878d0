#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Stretches its collider to the width that the template gave its model.
class ResizableObstacle : public Component {
public:
    Ref<MeshRenderer> model;
    Ref<BoxCollider> collider;
    float minSize = 1, maxSize = 1;
    float blendShapeWeight = 0;  ///< How far the model is widened, from 0 to 100.

    float Width() const { return Lerp(minSize, maxSize, std::clamp(blendShapeWeight / 100, 0.f, 1.f)); }

private:
    void OnStart() override {
        if (!collider || !model) return;
        const Vec3 scale = collider->transform.LocalScale();
        collider->transform.SetLocalScale({Width(), scale.y, scale.z});
    }
};

}  // namespace vorrkal
