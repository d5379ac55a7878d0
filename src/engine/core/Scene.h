#pragma once

#include <array>
#include <optional>

#include "engine/core/Subject.h"
#include "engine/core/Template.h"

namespace engine {

/// Every object that exists, and the list of scenes that can be loaded.
class Scene {
public:
    static Scene& Current();
    ~Scene();

    /// Scenes are numbered in the order they are added; the application starts with number 0.
    /// The recipe builds the scene's objects under one root, in the order their creation hooks are to run.
    void Add(std::string name, Recipe recipe);
    /// Loads at the end of the frame; the last request wins. Throws for an unknown scene.
    void Load(std::string_view name);
    void Load(int index);

    /// -1 and empty before the first load.
    int Index() const { return index; }
    const std::string& Name() const;
    /// True while the disable and destroy hooks of an unload, or of the application's end, run.
    bool IsUnloading() const { return isUnloading; }
    /// After a new scene's creation hooks, before its start hooks.
    Subject<> onLoaded;

    const std::vector<Transform*>& Roots() const { return roots; }
    size_t ObjectCount() const { return objects.size(); }

    /// Searches every object in hierarchy order: slow, so keep what you find.
    template <class T>
    T* Find(Inactive inactive = Inactive::Skip) const {
        for (const GameObject* root : SearchRoots(inactive)) {
            if (T* found = root->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const GameObject* root : SearchRoots(inactive)) root->CollectInChildren(inactive, found);
        return found;
    }
    /// The active objects with that tag, in hierarchy order.
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

private:
    friend class Application;
    friend class Component;
    friend class GameObject;
    friend class Template;
    friend class Transform;

    std::vector<GameObject*> SearchRoots(Inactive inactive) const;
    GameObject& NewObject(std::string name, Transform* parent, bool awake);

    void Schedule(Component& component);
    void RunStartHooks();
    void RunHooks(Hook hook);

    void DestroyDoomed();
    void DestroyObjects(const std::vector<Ref<GameObject>>& doomed);
    void Free(GameObject& object);
    static void Retire(const std::vector<Component*>& components);
    void Unload(bool keptObjectsToo);
    void LoadRequested();

    std::vector<Template> scenes;
    int index = -1;
    std::optional<int> requested;
    bool isUnloading = false;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Transform*> roots;
    std::vector<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, 3> scheduled;  ///< By hook: physics step, update, late update.
    std::vector<Ref<GameObject>> doomedObjects;
};

}  // namespace engine
