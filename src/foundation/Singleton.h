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

/// A component that is found in the scene or made on demand. The first one wins; later ones destroy their object.
template <class T>
class Singleton : public Component {
public:
    bool DontDestroyLoad = false;

    static T& Instance() {
        if (IsInstanceNull() && !FindInScene()) CreateObject();
        return *InstanceSlot<T>();
    }
    static bool IsInstanceNull() { return !InstanceSlot<T>(); }

    void setDontDestroyOnLoad() {
        DontDestroyLoad = true;
        gameObject.KeepAcrossScenes();
    }

private:
    /// Ends the creation of the one that won.
    virtual void OnAwakeEvent() {}

    void OnCreate() final {
        if (IsInstanceNull()) InstanceSlot<T>() = GetComponent<T>();
        if (InstanceSlot<T>().Get() != this) return gameObject.Destroy();
        if (DontDestroyLoad) setDontDestroyOnLoad();
        OnAwakeEvent();
    }

    static bool FindInScene() {
        T* found = Scene::Current().Find<T>();
        InstanceSlot<T>() = found;
        if (found)
            log::Info("[Singleton] Found instance of '" + FullTypeName(typeid(T)) + "': " + found->gameObject.name);
        return found;
    }

    static void CreateObject() {
        GameObject& object = GameObject::Create("[Singleton] " + FullTypeName(typeid(T)));
        InstanceSlot<T>() = object.Add<T>();
        log::Info("[Singleton] An instance of '" + FullTypeName(typeid(T)) + "' was created: " + object.name);
    }
};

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

/// The built-in data assets of one type, which the content adds at start-up.
template <class T>
struct BuiltInResources {
    static std::vector<std::shared_ptr<T>>& All() { return App().Service<BuiltInResources>().assets; }
    std::vector<std::shared_ptr<T>> assets;
};

/// A data asset of which the built-in resources should hold exactly one.
template <class T>
class SingletonScriptableObject {
public:
    /// Null, with an error line, when there is none.
    static T* Instance() {
        T*& instance = App().Service<Loaded>().instance;
        if (!instance) instance = Load();
        return instance;
    }

private:
    struct Loaded {
        T* instance = nullptr;
    };

    static T* Load() {
        const auto& assets = BuiltInResources<T>::All();
        const std::string type = FullTypeName(typeid(T));
        if (assets.size() > 1) log::Error("You have more than 1 object of type - " + type + ". Choosing first.");
        if (!assets.empty()) return assets.front().get();
        log::Error("Something is wrong. Can't find the object - " + type + ". Make sure it's on the Resources folder.");
        return nullptr;
    }
};

}  // namespace vorrkal
