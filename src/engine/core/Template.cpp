/*
 * Turns recipes into live objects. Both Instantiate overloads and Dormant go through Build, which
 * creates the object, runs the recipe, then parents, places and activates it in that order. Copies
 * of a template share one immutable data block, while dormant copies are cached by name in an
 * application service.
 */
#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct DormantCopies {
    std::unordered_map<std::string, Ref<GameObject>> byName;
};

}  // namespace

struct Template::Data {
    std::string name;
    Recipe recipe;
};

Template::Template(std::string name, Recipe recipe)
    : data(std::make_shared<Data>(Data{std::move(name), std::move(recipe)})) {}

const std::string& Template::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

GameObject& Template::Instantiate(Transform* parent) const { return Build(parent, {}); }

GameObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    return Build(parent, [&](GameObject& object) { object.transform.SetPose(position, rotation); });
}

Template Template::Variant(std::string name, Recipe change) const {
    if (!data) throw std::logic_error("Used an empty template");
    // Capturing the base's data keeps its recipe alive after the base template itself is gone.
    return {std::move(name), [base = data, change = std::move(change)](GameObject& root) {
                base->recipe(root);
                change(root);
            }};
}

GameObject& Template::Dormant() const {
    Ref<GameObject>& copy = App().Service<DormantCopies>().byName[Name()];
    // The flags are set in the placing step because Build clears isDormant before it and calls
    // SetActive after it.
    if (!copy) copy = Build(nullptr, [](GameObject& object) { object.isDormant = object.isKept = true; });
    return *copy;
}

GameObject& Template::Build(Transform* parent, const std::function<void(GameObject&)>& place) const {
    if (!data) throw std::logic_error("Used an empty template");
    GameObject& object = Scene::Current().NewObject(data->name, nullptr, false);
    try {
        data->recipe(object);
    } catch (...) {
        // A recipe that throws leaves no half-built object behind, and the caller still gets the
        // exception.
        object.Destroy();
        throw;
    }
    // Holds activeSelf false during parenting and placing, then restores the recipe's own choice.
    const bool startsActive = std::exchange(object.activeSelf, false);
    object.isDormant = false;
    object.transform.SetParent(parent, false);
    if (place) place(object);
    object.SetActive(startsActive);
    return object;
}

}  // namespace engine
