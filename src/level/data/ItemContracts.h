#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Subject.h"
#include "foundation/Engine.h"

/// What the loader, the revive and the behaviours ask of road items. `IPoolable` is the engine's.
namespace vorrkal {

/// An item with a settings text. The loader gives it once for each placement, after the pose and before any motion.
class ICustomData {
public:
    virtual std::string GetData() const = 0;
    /// The text is empty for an item that the level gives no settings.
    virtual void SetData(const std::string& data) = 0;

protected:
    ~ICustomData() = default;
};

/// An item that can be the restart point of a revive.
class IResettableItem {
public:
    virtual bool CanRevive() const = 0;
    virtual Vec3 GetRevivePoint() const = 0;
    virtual void ResetItem() = 0;
    virtual GameObject& GetGameObject() const = 0;

protected:
    ~IResettableItem() = default;
};

/// An item whose motion ends when it is used up.
class IBehaviourStopper {
public:
    Subject<> OnStopBehaviour;

protected:
    ~IBehaviourStopper() = default;
};

/// The finish of a level: the items of its pinball board are placed under that.
class IBoardFinish {
public:
    virtual Transform& BoardContent() const = 0;

protected:
    ~IBoardFinish() = default;
};

/// A wall that adds balls where balls touch it; the aim line shows as many as one touch adds.
class IMultiplierWall {
public:
    virtual int BallsPerTouch() const = 0;

protected:
    ~IMultiplierWall() = default;
};

/// Marks an item that counts among the balls of its level, as spawn points do.
class ILevelBall {
protected:
    ~ILevelBall() = default;
};

/// The settings text of an item with one number.
struct FloatData {
    float value = 0;
    void Fields(auto& f) { f("value", value); }
};

/// An item with settings and one action.
class CustomItemBase : public Component, public ICustomData {
public:
    void SetData(const std::string&) override {}
    std::string GetData() const override { return {}; }
    virtual void Trigger() {}
};

class TriggerBase : public CustomItemBase {
public:
    Ref<Transform> Target;
    bool isTriggered = false;

    /// An override must call this, so that a pooled trigger can fire again.
    void SetData(const std::string&) override { isTriggered = false; }
};

class LevelEditorItem;
class LevelEditorPreset;

/// An item whose settings name other items, such as a behaviour trigger, a pipe or a locked pinball feature.
/// It is connected once all items of its level, or of its board, have been placed.
class IItemReferrer {
public:
    virtual void RefItems(const std::vector<Lease<LevelEditorItem>>& items,
                          const std::vector<Ref<LevelEditorPreset>>& presets) = 0;

protected:
    ~IItemReferrer() = default;
};

}  // namespace vorrkal
