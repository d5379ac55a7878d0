#pragma once

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/events/CollisionRecord.h"

namespace vorrkal {

class BaseScriptableVariable {
public:
    virtual ~BaseScriptableVariable() = default;
    virtual std::any ObjectValue() const = 0;
};

/// A data asset that holds one value for the components linked to it, across scene loads.
template <class T>
class ScriptableVariable : public BaseScriptableVariable {
public:
    T Value{};
    std::any ObjectValue() const override { return Value; }
};

using BoolVariable = ScriptableVariable<bool>;
using IntVariable = ScriptableVariable<int>;
using FloatVariable = ScriptableVariable<float>;
using StringVariable = ScriptableVariable<std::string>;
using ColliderVariable = ScriptableVariable<Ref<Collider>>;
using CollisionVariable = ScriptableVariable<CollisionRecord>;
using TransformVariable = ScriptableVariable<Ref<Transform>>;

/// Stores its own transform in a variable when it is created.
class TransformAssigner : public Component {
public:
    explicit TransformAssigner(TransformVariable& variable) : variable(variable) {}

private:
    void OnCreate() override { variable.Value = transform; }

    TransformVariable& variable;
};

}  // namespace vorrkal
