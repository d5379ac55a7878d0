#pragma once

#include <deque>

#include "engine/Core.h"
#include "foundation/Engine.h"

namespace engine {
class WorldText;
}  // namespace engine

namespace vorrkal {

class UIHudSpawner;

/// One of the spawner's texts. Its object has a CameraBillboard.
class IncomeTextInGame : public Component {
public:
    Ref<WorldText> text;  ///< On its object or under it, so that a look may set it off from the object's place.

    void Initialize(UIHudSpawner& owner);
    void ShowText(const Transform& target, Vec3 offset, std::string message);

private:
    Ref<UIHudSpawner> hudSpawner;
};

/// The pool of texts that float up from whatever earns currency.
class UIHudSpawner : public Component {
public:
    /// Null until it has started.
    static UIHudSpawner* Instance();

    Template incomeTextInGamePrefab;
    int poolAmount = 100;

    /// Shows nothing while every text is in use.
    void SpawnText(const Transform& target, Vec3 offset, std::string message);
    /// "+1.25", one unit above the target.
    void SpawnIncome(const Transform& target, float amount);
    void ReturnQueue(IncomeTextInGame& text);

private:
    void OnStart() override;

    std::deque<Ref<IncomeTextInGame>> incomeTextQueue;
};

}  // namespace vorrkal
