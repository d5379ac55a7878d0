#pragma once

#include "engine/render/Renderer.h"
#include "level/data/ItemContracts.h"
#include "session/balls/Ball.h"

namespace vorrkal {

/// Every ball that enters burns, sinks and is lost.
class LavaObstacle : public Component {
public:
    Ref<BoxCollider> enterCollider;

protected:
    virtual void Swallow(Ball& ball);

private:
    void OnStart() override;
};

/// The same while the new lava is on, which sets the entry box: size it by its object's scale. The old lava drops the
/// ball and takes it at once.
class Lava : public LavaObstacle {
    void OnCreate() override;
    void Swallow(Ball& ball) override;

    bool isNewLavaActive = false;
};

struct ColorData {
    Color colorValue;
    float intensity = 0;  ///< Each unit doubles the brightness.

    void Fields(auto& f) { f("colorValue", colorValue)("intensity", intensity); }
};

/// Colours a lava surface.
class LavaItem : public Component, public ICustomData {
public:
    ColorData color;
    Ref<MeshRenderer> lavaRenderer;

    std::string GetData() const override;
    void SetData(const std::string& data) override;
    void SetColor();
};

/// Puts the lava strip of a pooled road piece at the height of the lava in use.
class LavaRoadPoolable : public Component, public IPoolable {
public:
    static constexpr float kNewLavaHeight = -0.5f;

    Ref<GameObject> lavaObject;

    void OnSpawn() override { SetLavaPosition(); }
    void SetLavaPosition();

private:
    void OnCreate() override;

    bool isNewLavaActive = false;
};

}  // namespace vorrkal
