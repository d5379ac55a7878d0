#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

/// Builds an object and sets its components' references. The object is inactive meanwhile, so no hook runs early.
using Recipe = std::function<void(GameObject& root)>;

/// A named recipe; cheap to copy. The name is its identity: templates of one name share a pool and a dormant copy.
class Template {
public:
    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return bool(data); }
    bool operator==(const Template& other) const { return Name() == other.Name(); }
    /// Empty for an empty template. Everything else throws on one.
    const std::string& Name() const;

    /// A new object at the recipe's own local pose. Its creation hooks run inside the call, unless the recipe
    /// switched it off or the parent is inactive.
    GameObject& Instantiate(Transform* parent = nullptr) const;
    /// The same, at a world pose.
    GameObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

    /// A template of another name, whose recipe is this one followed by `change`.
    Template Variant(std::string name, Recipe change) const;

    /// A copy that is never activated, for questions about the template.
    GameObject& Dormant() const;

private:
    friend class Pools;
    /// `place` runs after the recipe and before any hook.
    GameObject& Build(Transform* parent, const std::function<void(GameObject&)>& place) const;

    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace engine
