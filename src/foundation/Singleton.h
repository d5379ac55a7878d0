#pragma once

#include "engine/Core.h"
#include "foundation/Engine.h"
#include "foundation/util/TypeName.h"

namespace vorrkal {

/// Where a component keeps its `Instance` for this run; empty again once the component is destroyed.
///
///     static Thrower* Instance() { return InstanceSlot<Thrower>().Get(); }
///     void OnCreate() override { InstanceSlot<Thrower>() = this; }
template <class T>
Ref<T>& InstanceSlot() {
    struct Slot {
        Ref<T> instance;
    };
    return App().Service<Slot>().instance;
}

/// The first `T` fills the slot and is kept across scene loads. A later one destroys its object, and gets false.
template <class T>
bool KeepFirstInstance(T& component) {
    Ref<T>& instance = InstanceSlot<T>();
    if (instance && instance != &component) {
        component.gameObject.Destroy();
        return false;
    }
    instance = component;
    component.gameObject.KeepAcrossScenes();
    return true;
}

/// The `T` in the slot; when there is none, a new one on an object of that name, kept across scene loads.
template <class T>
T& InstanceOrCreate(const std::string& objectName) {
    if (!InstanceSlot<T>()) {
        GameObject& object = GameObject::Create(objectName);
        object.SetActive(false);
        KeepFirstInstance(object.Add<T>());
        object.SetActive(true);
    }
    return *InstanceSlot<T>();
}

/// A component made on first use, on an object of its own that is kept across scene loads.
template <class T>
class LazySingleton : public Component {
public:
    /// It is made at most once, so this is empty after its object has been destroyed.
    static Ref<T> Instance() { return App().Service<Lazy>().instance; }

private:
    struct Lazy {
        Ref<T> instance = App().IsQuitting() ? nullptr : CreateSingleton();
    };

    static T* CreateSingleton() {
        GameObject& object = GameObject::Create(ShortTypeName(typeid(T)) + " (Singleton)");
        object.KeepAcrossScenes();
        return &object.Add<T>();
    }
};

}  // namespace vorrkal
