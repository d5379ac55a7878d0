#pragma once

#include "engine/physics/Collider.h"
#include "engine/text/WorldText.h"
#include "foundation/Engine.h"

namespace vorrkal {

/// Swallows a ball of any type for each of its hit points, then gives way to what it hides.
class FeatureHiddenWall : public Component {
public:
    float Health = 10;
    Ref<GameObject> Content, Feature;
    Ref<engine::Collider> Collider;
    Ref<WorldText> HealthText;
    bool IsFinish = false;  ///< It never opens.
    Subject<> onDamaged, onOpened;

    void TakeDamage(int damage);
    void DisplayHealth();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBallEntered(engine::Collider& other);
    void Open();

    float health = 0;  ///< At the start.
};

}  // namespace vorrkal
